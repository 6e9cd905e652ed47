// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabellaCambi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "model/giorno/Numeri.h"
#include "model/giorno/Passo.h"

namespace sim {

namespace {

enum Colonna { ColGiorno, ColCampo, ColTesto, ColAnnuncio };

/// How the students learn of a change, as the table offers it.
const std::pair<Annuncio, const char*> annunci[] = {
    {Annuncio::Nessuno, "Non annunciato"},
    {Annuncio::Istruzioni, "Nelle istruzioni"},
    {Annuncio::Giorno, "Il giorno stesso"},
};

std::uint8_t campo(std::string_view nome) { return *campoProgrammabile(nome); }

/// A parameter's count as the exercise has it, or `altrimenti`.
std::int32_t conteggio(const TTesto& testo, std::int32_t altrimenti) {
    return interoSeValido(testo).value_or(altrimenti);
}

}  // namespace

TTabellaCambi::TTabellaCambi(const TParametri& parametri, QWidget* padre)
    : QWidget(padre),
      parametri_(parametri),
      tabella_(new QTableWidget(0, 4, this)),
      giornoModelli_(new QSpinBox(this)) {
    setObjectName(QStringLiteral("cambi"));
    tabella_->setObjectName(QStringLiteral("tabellaCambi"));
    tabella_->setHorizontalHeaderLabels({QStringLiteral("Giorno"), QStringLiteral("Campo"),
                                         QStringLiteral("Nuovo valore"), QStringLiteral("Annuncio")});
    // The field takes what the day, the value and the announcement leave, each as wide as its choices.
    tabella_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabella_->horizontalHeader()->setSectionResizeMode(ColCampo, QHeaderView::Stretch);
    tabella_->verticalHeader()->hide();
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setAccessibleName(QStringLiteral("Cambi durante la corsa"));

    auto* aggiungi = new QPushButton(QStringLiteral("&Aggiungi un cambio"), this);
    auto* togli = new QPushButton(QStringLiteral("To&gli il cambio"), this);
    connect(aggiungi, &QPushButton::clicked, this, [this] {
        aggiungiRiga({giornoModelli_->value(), campo("Dati.venditemax"), std::string(parametri_.venditemax.str())});
    });
    connect(togli, &QPushButton::clicked, this, [this] {
        if (tabella_->currentRow() >= 0) tabella_->removeRow(tabella_->currentRow());
    });

    giornoModelli_->setObjectName(QStringLiteral("giornoModelli"));
    giornoModelli_->setRange(1, ultimoGiorno);
    giornoModelli_->setValue(40);
    auto* dal = new QLabel(QStringLiteral("Dal gio&rno:"), this);
    dal->setBuddy(giornoModelli_);
    const auto modello = [this](const char* nome, const QString& testo, Modello m) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(QLatin1String(nome));
        connect(b, &QPushButton::clicked, this, [this, m] { aggiungiModello(m, giornoModelli_->value()); });
        return b;
    };
    auto* modelli = new QHBoxLayout;
    modelli->addWidget(dal);
    modelli->addWidget(giornoModelli_);
    modelli->addWidget(modello("gradino", QStringLiteral("Gradino della &domanda"), Modello::GradinoDomanda));
    modelli->addWidget(modello("settimana", QStringLiteral("Settimana di domanda a&lta"), Modello::SettimanaAlta));
    modelli->addWidget(modello("viaggio", QStringLiteral("&Viaggio più lungo"), Modello::ViaggioLungo));
    modelli->addStretch();
    auto* righe = new QHBoxLayout;
    righe->addWidget(aggiungi);
    righe->addWidget(togli);
    righe->addStretch();

    auto* strati = new QVBoxLayout(this);
    strati->setContentsMargins(0, 0, 0, 0);
    strati->addLayout(modelli);
    strati->addWidget(tabella_);
    strati->addLayout(righe);
}

void TTabellaCambi::mostra(const TCalendario& calendario) {
    tabella_->setRowCount(0);
    for (const TCambio& c : calendario.cambi()) aggiungiRiga(c);
}

void TTabellaCambi::aggiungiModello(Modello modello, int giorno) {
    const std::int32_t domanda = conteggio(parametri_.venditemax, 4);
    // In 64 bits: twice the largest count is no count.
    const std::string alta = std::to_string(domanda > 0 ? 2 * std::int64_t{domanda} : 8);
    switch (modello) {
        case Modello::GradinoDomanda: aggiungiRiga({giorno, campo("Dati.venditemax"), alta}); break;
        case Modello::SettimanaAlta:
            aggiungiRiga({giorno, campo("Dati.venditemax"), alta});
            if (giorno + 7 <= ultimoGiorno) {
                aggiungiRiga({giorno + 7, campo("Dati.venditemax"), std::string(parametri_.venditemax.str())});
            }
            break;
        case Modello::ViaggioLungo: {
            // The run's transport time is the one confirmed: the parameter's.
            const std::int32_t viaggio = conteggio(parametri_.Viaggio_M, 14);
            aggiungiRiga({giorno, campo("MenuGEN.Viaggio_M"), std::to_string(std::int64_t{viaggio} + 7)});
            break;
        }
    }
}

void TTabellaCambi::aggiungiRiga(const TCambio& cambio) {
    const int riga = tabella_->rowCount();
    tabella_->insertRow(riga);
    auto* giorno = new QSpinBox;
    giorno->setRange(1, ultimoGiorno);
    giorno->setValue(cambio.giorno);
    giorno->setAccessibleName(QStringLiteral("Giorno del cambio"));
    auto* campi = new QComboBox;
    for (const TCampoProgrammabile& c : campiProgrammabili) {
        campi->addItem(QString::fromUtf8(c.etichetta.data(), static_cast<qsizetype>(c.etichetta.size())));
        campi->setItemData(campi->count() - 1, QString::fromUtf8(c.nome.data(), static_cast<qsizetype>(c.nome.size())),
                           Qt::ToolTipRole);
    }
    campi->setCurrentIndex(cambio.campo);
    campi->setAccessibleName(QStringLiteral("Campo che cambia"));
    auto* testo = new QLineEdit(QString::fromStdString(cambio.testo));
    testo->setAccessibleName(QStringLiteral("Nuovo valore"));
    auto* annuncio = new QComboBox;
    for (const auto& [a, nome] : annunci) annuncio->addItem(QString::fromUtf8(nome));
    annuncio->setCurrentIndex(static_cast<int>(cambio.annuncio));
    annuncio->setAccessibleName(QStringLiteral("Come lo sanno gli studenti"));
    tabella_->setCellWidget(riga, ColGiorno, giorno);
    tabella_->setCellWidget(riga, ColCampo, campi);
    tabella_->setCellWidget(riga, ColTesto, testo);
    tabella_->setCellWidget(riga, ColAnnuncio, annuncio);
    tabella_->setCurrentCell(riga, ColGiorno);
}

TCambio TTabellaCambi::cambioDellaRiga(int riga) const {
    TCambio c;
    c.giorno = static_cast<QSpinBox*>(tabella_->cellWidget(riga, ColGiorno))->value();
    c.campo = static_cast<std::uint8_t>(static_cast<QComboBox*>(tabella_->cellWidget(riga, ColCampo))->currentIndex());
    c.testo = static_cast<QLineEdit*>(tabella_->cellWidget(riga, ColTesto))->text().toStdString();
    c.annuncio = annunci[static_cast<QComboBox*>(tabella_->cellWidget(riga, ColAnnuncio))->currentIndex()].first;
    return c;
}

TCalendario TTabellaCambi::calendario() const {
    std::vector<TCambio> cambi;
    for (int r = 0; r < tabella_->rowCount(); ++r) cambi.push_back(cambioDellaRiga(r));
    return TCalendario(std::move(cambi));
}

QString TTabellaCambi::errore() const {
    std::vector<TCambio> finora;
    for (int r = 0; r < tabella_->rowCount(); ++r) {
        const TCambio c = cambioDellaRiga(r);
        if (const auto motivo = motivoRifiutoCambio(finora, c.giorno, c.campoProgrammabile().nome)) {
            return QStringLiteral("Riga %1: %2.").arg(r + 1).arg(QString::fromStdString(*motivo));
        }
        finora.push_back(c);
    }
    return {};
}

}  // namespace sim
