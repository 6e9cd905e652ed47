// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Deposito.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <map>

#include "app/File.h"
#include "model/analisi/Esercizio.h"

namespace sim {

namespace {

// Keeps a lesson as key-value settings rows and a numbered log of operations in one SQLite
// database. The constructor opens the connection and creates the tables, so the other methods can
// assume both exist. The first aggiungi opens a transaction that later ones join, and conferma
// ends it, with inSospeso_ recording that it is open. Reading the settings and then the operations
// in order gives what is needed to rebuild the lesson. Failures leave as ErroreFile carrying the
// database's path.
constexpr const char* formato = "simulazione-lezione 1";

// False means that a closed connection is handed back as it is, not reopened behind the caller's
// back.
QSqlDatabase db(const QString& connessione) { return QSqlDatabase::database(connessione, false); }

// Qt keeps connections in a registry by name, and adding a name already there replaces its
// connection. The counter gives each store its own: lezione-0, then lezione-1.
QString nuovaConnessione() {
    static std::atomic<int> contatore{0};
    return QStringLiteral("lezione-%1").arg(contatore++);
}

QString qs(const std::string& t) { return QString::fromStdString(t); }
std::string ss(const QVariant& v) { return v.toString().toStdString(); }

}  // namespace

TDeposito::TDeposito(const QString& cartella)
    : connessione_(nuovaConnessione()), percorso_(QDir(cartella).filePath(nomeFile)) {
    if (!QDir().mkpath(cartella)) throw ErroreFile::apertura(cartella.toStdString(), "impossibile creare la cartella");
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", connessione_);
    d.setDatabaseName(percorso_);
    if (!d.open()) fallisce(d.lastError().text());
    // One host at a time: the exclusive lock is taken at the first write.
    esegui("PRAGMA locking_mode=EXCLUSIVE");
    esegui("PRAGMA journal_mode=WAL");
    // In WAL mode FULL syncs the log at each commit, so a commit that returned survives a power
    // cut; NORMAL could lose the latest ones.
    esegui("PRAGMA synchronous=FULL");
    esegui("CREATE TABLE IF NOT EXISTS lezione(chiave TEXT PRIMARY KEY, valore TEXT NOT NULL)");
    esegui(
        "CREATE TABLE IF NOT EXISTS operazioni(n INTEGER PRIMARY KEY, tipo INTEGER NOT NULL, giocatore INTEGER,"
        " squadra INTEGER, posto INTEGER, giorno INTEGER, campo TEXT, testo TEXT, nome TEXT, orologio INTEGER)");
    // Prepared once: the host stores every order of every player.
    inserisci_.emplace(d);
    if (!inserisci_->prepare(
            "INSERT INTO operazioni(tipo, giocatore, squadra, posto, giorno, campo, testo, nome, orologio)"
            " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        fallisce(inserisci_->lastError().text());
}

TDeposito::~TDeposito() {
    // The prepared query must go before the connection is removed, since Qt requires that no query
    // still uses it. The handle from db() is a temporary, gone by the end of its own line.
    inserisci_.reset();
    db(connessione_).close();
    QSqlDatabase::removeDatabase(connessione_);
}

void TDeposito::esegui(const QString& sql) const {
    QSqlQuery q(db(connessione_));
    if (!q.exec(sql)) fallisce(q.lastError().text());
}

void TDeposito::fallisce(const QString& perche) const {
    // SQLite reports a held database with a text containing "locked"; other texts pass through
    // unchanged.
    const QString motivo = perche.contains("locked") ? "la lezione è già aperta da un altro programma" : perche;
    throw ErroreFile::apertura(percorso_.toStdString(), motivo.toStdString());
}

std::optional<TImpostazioniLezione> TDeposito::impostazioni() const {
    QSqlQuery q(db(connessione_));
    if (!q.exec("SELECT chiave, valore FROM lezione")) fallisce(q.lastError().text());
    std::map<QString, QString> v;
    while (q.next()) v[q.value(0).toString()] = q.value(1).toString();
    if (v.empty()) return std::nullopt;
    if (v["formato"] != formato)
        throw ErroreFile::apertura(percorso_.toStdString(), "non è una lezione di questa versione");
    TImpostazioniLezione i;
    i.esercizio = leggiEsercizio(v["esercizio"].toStdString());
    i.dimensioneSquadra = v["squadra"].toInt();
    i.vista = v["vista"] == "all" ? VistaLezione::Tutta : VistaLezione::Propria;
    i.ritmo = v["ritmo"] == "insieme" ? RitmoLezione::Insieme : RitmoLezione::Libero;
    i.timer = v["timer"].toInt();
    i.codice = v["codice"].toStdString();
    // A lesson kept before there was a cap on its players has none.
    i.posti = v.contains("posti") ? v["posti"].toInt() : 0;
    return i;
}

void TDeposito::salvaImpostazioni(const TImpostazioniLezione& i) {
    QSqlDatabase d = db(connessione_);
    if (!d.transaction()) fallisce(d.lastError().text());
    const std::pair<const char*, QString> righe[] = {
        {"formato", formato},
        {"esercizio", qs(scriviEsercizio(i.esercizio))},
        {"squadra", QString::number(i.dimensioneSquadra)},
        {"vista", i.vista == VistaLezione::Tutta ? "all" : "own"},
        {"ritmo", i.ritmo == RitmoLezione::Insieme ? "insieme" : "libero"},
        {"timer", QString::number(i.timer)},
        {"codice", qs(i.codice)},
        {"posti", QString::number(i.posti)},
    };
    QSqlQuery q(d);
    q.prepare("INSERT OR REPLACE INTO lezione(chiave, valore) VALUES(?, ?)");
    for (const auto& [chiave, valore] : righe) {
        q.addBindValue(chiave);
        q.addBindValue(valore);
        if (!q.exec()) {
            d.rollback();
            fallisce(q.lastError().text());
        }
    }
    if (!d.commit()) fallisce(d.lastError().text());
}

void TDeposito::aggiungi(const TOperazioneLezione& op) {
    QSqlDatabase d = db(connessione_);
    // Only the first operation of a batch begins a transaction. If the insert below fails, the
    // transaction stays open and inSospeso_ stays true until conferma.
    if (!inSospeso_ && !d.transaction())
        throw ErroreFile::salvataggio(percorso_.toStdString(), d.lastError().text().toStdString());
    inSospeso_ = true;
    QSqlQuery& q = *inserisci_;
    // Values bind by position, so this order must match the columns in the prepared INSERT. The
    // column n is left out: SQLite numbers the row itself.
    q.addBindValue(static_cast<int>(op.tipo));
    q.addBindValue(static_cast<qlonglong>(op.giocatore));
    q.addBindValue(static_cast<qlonglong>(op.squadra));
    q.addBindValue(static_cast<qlonglong>(op.posto));
    q.addBindValue(static_cast<qlonglong>(op.giorno));
    q.addBindValue(qs(op.campo));
    q.addBindValue(qs(op.testo));
    q.addBindValue(qs(op.nome));
    q.addBindValue(static_cast<qlonglong>(op.orologio));
    const bool fatto = q.exec();
    // Read before finish, which can clear the query's last error.
    const QString perche = fatto ? QString() : q.lastError().text();
    q.finish();  // the statement is kept, not left running
    if (!fatto) throw ErroreFile::salvataggio(percorso_.toStdString(), perche.toStdString());
}

void TDeposito::conferma() {
    if (!inSospeso_) return;
    // Cleared before the outcome is known: after a failure the rollback ends the transaction, and
    // the next aggiungi must begin a new one.
    inSospeso_ = false;
    QSqlDatabase d = db(connessione_);
    if (d.commit()) return;
    const std::string perche = d.lastError().text().toStdString();
    d.rollback();
    throw ErroreFile::salvataggio(percorso_.toStdString(), perche);
}

void TDeposito::annulla() {
    if (!inSospeso_) return;
    inSospeso_ = false;
    db(connessione_).rollback();
}

std::vector<TOperazioneLezione> TDeposito::operazioni() const {
    QSqlQuery q(db(connessione_));
    q.setForwardOnly(true);
    if (!q.exec(
            "SELECT tipo, giocatore, squadra, posto, giorno, campo, testo, nome, orologio FROM operazioni ORDER BY n"))
        fallisce(q.lastError().text());
    std::vector<TOperazioneLezione> ops;
    while (q.next()) {
        const int tipo = q.value(0).toInt();
        if (tipo < 0 || tipo > static_cast<int>(ultimaOperazioneLezione))
            throw ErroreFile::apertura(percorso_.toStdString(), "un'operazione sconosciuta");
        ops.push_back({static_cast<TipoOperazioneLezione>(tipo), q.value(1).toLongLong(), q.value(2).toLongLong(),
                       q.value(3).toLongLong(), q.value(4).toLongLong(), ss(q.value(5)), ss(q.value(6)), ss(q.value(7)),
                       static_cast<std::uint32_t>(q.value(8).toLongLong())});
    }
    return ops;
}

}  // namespace sim
