// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegiaLezione.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "FinestraLezione.h"
#include "NuovaLezione.h"
#include "app/FileEsercizio.h"
#include "aula/Aula.h"
#include "aula/Deposito.h"
#include "aula/Indirizzo.h"
#include "ui/Dialoghi.h"

namespace sim {

namespace {

// What the program remembers of lessons: the one open now (until its window
// closes normally: still there at start-up, it was left by a crash), where
// it listened, and the teacher's last choice.
const QString chiaveAperta = QStringLiteral("lezione/aperta");
// apri writes the address and port once listening has succeeded; sceltaRicordata and offriAllAvvio
// read them back.
const QString chiaveIndirizzo = QStringLiteral("lezione/indirizzo");
const QString chiavePorta = QStringLiteral("lezione/porta");
const QString chiaveScelta = QStringLiteral("lezione/scelta/");

void ricordaScelta(const TSceltaLezione& s) {
    QSettings i = impostazioni();
    i.setValue(chiaveScelta + "esercizio", s.fileEsercizio.value_or(QString()));
    i.setValue(chiaveScelta + "squadra", s.dimensioneSquadra);
    i.setValue(chiaveScelta + "vista", static_cast<int>(s.vista));
    i.setValue(chiaveScelta + "ritmo", static_cast<int>(s.ritmo));
    i.setValue(chiaveScelta + "timer", s.timer);
    i.setValue(chiaveScelta + "posti", s.posti);
}

std::optional<TSceltaLezione> sceltaRicordata() {
    QSettings i = impostazioni();
    if (!i.contains(chiaveScelta + "squadra")) return std::nullopt;
    TSceltaLezione s;
    if (const QString f = i.value(chiaveScelta + "esercizio").toString(); !f.isEmpty()) s.fileEsercizio = f;
    s.dimensioneSquadra = i.value(chiaveScelta + "squadra", 4).toInt();
    s.vista = i.value(chiaveScelta + "vista").toInt() == 1 ? VistaLezione::Tutta : VistaLezione::Propria;
    s.ritmo = i.value(chiaveScelta + "ritmo").toInt() == 1 ? RitmoLezione::Insieme : RitmoLezione::Libero;
    s.timer = std::clamp(i.value(chiaveScelta + "timer").toInt(), 0, 3600);
    s.posti = std::clamp(i.value(chiaveScelta + "posti", TImpostazioniLezione::postiPerDifetto).toInt(), 1,
                         static_cast<int>(TLezione::limiteGiocatori));
    s.indirizzo = QHostAddress(i.value(chiaveIndirizzo).toString());
    s.porta = static_cast<quint16>(i.value(chiavePorta, 8470).toUInt());
    return s;
}

/// A folder of its own for a new lesson, named by the time it starts.
QString cartellaProposta() {
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documenti).filePath(QStringLiteral("Lezioni/lezione-%1")
                                        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm"))));
}

/// The folder keeps a lesson that no other program hosts and that is not over.
bool lezioneDaContinuare(const QString& cartella) {
    if (!QFileInfo::exists(QDir(cartella).filePath(QString::fromLatin1(TDeposito::nomeFile)))) return false;
    try {
        // Local to this block, so it is destroyed before apri builds a TAula on the same folder.
        const TDeposito deposito(cartella);
        const std::vector<TOperazioneLezione> operazioni = deposito.operazioni();
        // One Termina anywhere among the operations means the lesson is over; with no operations
        // at all it can still go on.
        return std::none_of(operazioni.begin(), operazioni.end(),
                            [](const TOperazioneLezione& op) { return op.tipo == TipoOperazioneLezione::Termina; });
    } catch (const std::exception&) {
        return false;  // held by another program, or unreadable: nothing to offer
    }
}

/// Runs what the teacher asked for: an error is shown over `sopra`, never
/// thrown into the event loop.
template <class Azione>
void protetto(QWidget* sopra, const QString& titolo, Azione&& azione) {
    try {
        azione();
    } catch (const std::exception& e) {
        QMessageBox::warning(sopra, titolo, QString::fromStdString(e.what()));
    }
}

}  // namespace

TRegiaLezione::TRegiaLezione(QWidget* principale, std::function<TEsercizio()> esercizioAttuale)
    : principale_(principale), esercizioAttuale_(std::move(esercizioAttuale)) {}

// The QPointer turns null if the window has already been destroyed elsewhere, and deleting null
// does nothing.
TRegiaLezione::~TRegiaLezione() { delete finestra_.data(); }

// nuova and riprendi call this first, since finestra_ can follow only one window.
bool TRegiaLezione::giaAperta() {
    if (!finestra_) return false;
    finestra_->showNormal();
    finestra_->raise();
    finestra_->activateWindow();
    return true;
}

void TRegiaLezione::nuova() {
    protetto(principale_, QStringLiteral("Nuova lezione"), [this] {
        if (giaAperta()) return;
        TNuovaLezione dialogo(principale_, cartellaProposta(), sceltaRicordata());
        if (dialogo.exec() != QDialog::Accepted) return;
        const TSceltaLezione s = dialogo.scelta();
        TImpostazioniLezione i;
        i.esercizio = s.fileEsercizio ? apriFileEsercizio(locale(*s.fileEsercizio)) : esercizioAttuale_();
        i.dimensioneSquadra = s.dimensioneSquadra;
        i.vista = s.vista;
        i.ritmo = s.ritmo;
        i.timer = s.timer;
        i.posti = s.posti;
        ricordaScelta(s);
        if (!QDir().mkpath(s.cartella)) {
            QMessageBox::warning(
                principale_, QStringLiteral("Nuova lezione"),
                QStringLiteral("Impossibile creare la cartella %1.").arg(QDir::toNativeSeparators(s.cartella)));
            return;
        }
        apri(s.cartella, i, s.indirizzo, s.porta);
    });
}

void TRegiaLezione::riprendi() {
    protetto(principale_, QStringLiteral("Riprendi lezione"), [this] {
        if (giaAperta()) return;
        const QString cartella = QFileDialog::getExistingDirectory(principale_, QStringLiteral("Riprendi lezione"),
                                                                   ultimaCartella(QStringLiteral("cartellaLezioni")));
        if (cartella.isEmpty()) return;
        const std::optional<TSceltaLezione> s = sceltaRicordata();
        // Passing nullopt makes apri take up the lesson kept in the folder instead of starting
        // one. Without a remembered choice it listens on every interface, port 8470.
        apri(cartella, std::nullopt, s ? s->indirizzo : QHostAddress(QHostAddress::Any), s ? s->porta : 8470);
    });
}

void TRegiaLezione::offriAllAvvio() {
    protetto(principale_, QStringLiteral("Lezione rimasta aperta"), [this] {
        // The flag is set before any other check, so a refusal or an error also counts as the one
        // offer.
        if (std::exchange(offerta_, true)) return;  // the main window is shown again: once is enough
        const QString cartella = impostazioni().value(chiaveAperta).toString();
        // The key is empty after a normal close; with a window already open, it names the lesson
        // running now.
        if (cartella.isEmpty() || finestra_) return;
        if (!lezioneDaContinuare(cartella)) {
            impostazioni().remove(chiaveAperta);
            return;
        }
        QMessageBox domanda(
            QMessageBox::Question, QStringLiteral("Lezione rimasta aperta"),
            QStringLiteral("La lezione in %1 è rimasta aperta: il programma non si è chiuso normalmente. "
                           "Riprenderla ora? Gli studenti rientrano da soli, ciascuno al suo posto.")
                .arg(QDir::toNativeSeparators(cartella)),
            QMessageBox::NoButton, principale_);
        QPushButton* riprendi = domanda.addButton(QStringLiteral("Riprendi"), QMessageBox::AcceptRole);
        domanda.addButton(QStringLiteral("Più tardi"), QMessageBox::RejectRole);
        QPushButton* dimentica = domanda.addButton(QStringLiteral("Non chiederlo più"), QMessageBox::DestructiveRole);
        domanda.setDefaultButton(riprendi);
        domanda.exec();
        // "Più tardi", or closing the box, keeps the key, so the next start asks again.
        if (domanda.clickedButton() == dimentica) impostazioni().remove(chiaveAperta);
        if (domanda.clickedButton() != riprendi) return;
        const QSettings i = impostazioni();
        // The same address and port as before, so that the students' pages find the host where
        // they left it.
        apri(cartella, std::nullopt, QHostAddress(i.value(chiaveIndirizzo).toString()),
             static_cast<quint16>(i.value(chiavePorta, 8470).toUInt()));
    });
}

// Works in a fixed order: open the folder, listen, remember, show the window. A failure in the
// first two steps returns false with the settings untouched, and the TAula, if made, is destroyed
// on return. It doesn't check for an open window, so the caller must make sure there is none, or
// finestra_ would lose track of it.
bool TRegiaLezione::apri(const QString& cartella, const std::optional<TImpostazioniLezione>& nuova,
                         const QHostAddress& indirizzo, quint16 porta) {
    const QString titolo = nuova ? QStringLiteral("Nuova lezione") : QStringLiteral("Riprendi lezione");
    std::unique_ptr<TAula> aula;
    try {
        aula = std::make_unique<TAula>(cartella, nuova);
    } catch (const std::exception& e) {
        QMessageBox::warning(principale_, titolo, QString::fromStdString(e.what()));
        return false;
    }
    const QHostAddress ascolto = indirizzo.isNull() ? QHostAddress(QHostAddress::Any) : indirizzo;
    // Returns the port actually taken, or 0 on failure; that port, not the requested one, is what
    // gets stored and shown.
    const quint16 presa = aula->ascolta(ascolto, porta);
    if (presa == 0) {
        QMessageBox::warning(principale_, titolo,
                             QStringLiteral("Impossibile ricevere gli studenti sulla porta %1 di %2: la usa un altro "
                                            "programma, o l'indirizzo non è di questo computer. Scegli un'altra porta "
                                            "o chiudi il programma che la usa.")
                                 .arg(porta)
                                 .arg(ascolto.toString()));
        return false;
    }
    QSettings i = impostazioni();
    i.setValue(chiaveAperta, cartella);
    i.setValue(chiaveIndirizzo, ascolto.toString());
    i.setValue(chiavePorta, presa);
    i.sync();  // a crash a moment later still finds it
    ricordaCartella(QStringLiteral("cartellaLezioni"), cartella);
    // The window takes over the TAula, so from here on the hosting lasts as long as the window
    // keeps it.
    finestra_ = new TFinestraLezione(std::move(aula), indirizzoDellAula(ascolto, presa), principale_);
    connect(finestra_, &TFinestraLezione::chiusa, this, &TRegiaLezione::chiusa);
    finestra_->show();
    return true;
}

void TRegiaLezione::chiusa() {
    impostazioni().remove(chiaveAperta);
    // This runs inside a signal of the window, so deleting it at once would destroy an object
    // whose code is still running.
    if (finestra_) finestra_->deleteLater();
}

bool TRegiaLezione::puoChiudere() {
    if (!finestra_) return true;
    // A refusal leaves the window and the settings as they are, and the program must stay open.
    if (!finestra_->puoChiudere()) return false;
    // Done here as well as in chiusa, because this path deletes the window directly and doesn't
    // count on its signal; a key left behind would make the next start offer the lesson as if
    // after a crash.
    impostazioni().remove(chiaveAperta);
    // Deleted at once, since deleteLater needs an event loop, and the program may be about to
    // leave it.
    delete finestra_.data();
    return true;
}

}  // namespace sim
