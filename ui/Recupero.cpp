// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recupero.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sim {

namespace {

// Lists the recovery copies in a table and lets the user pick one to recover or discard. Row r
// stands for copie_[r], and mostraCopie() rebuilds the rows after each removal to keep the two in
// step. Deleting is left to the scarta_ callback, and the list shrinks only when that reports
// success. The caller runs exec() first and then reads scelta(), which gives null unless the
// dialog was accepted.
QTableWidgetItem* cella(const std::string& testo, Qt::Alignment allineamento) {
    auto* c = new QTableWidgetItem(QString::fromStdString(testo));
    c->setTextAlignment(allineamento | Qt::AlignVCenter);
    return c;
}

}  // namespace

TFinestraRecupero::TFinestraRecupero(QWidget* padre, std::vector<TCopiaRecupero> copie,
                                     std::function<bool(const TCopiaRecupero&)> scarta, const QString& rinvia)
    : QDialog(padre), copie_(std::move(copie)), scarta_(std::move(scarta)) {
    setObjectName(QStringLiteral("Recupero"));
    setWindowTitle(QStringLiteral("Recupera corsa"));
    auto* strati = new QVBoxLayout(this);
    // The text is chosen once, here. It need not change later, because discarding the last copy
    // closes the window.
    auto* spiegazione = new QLabel(
        copie_.empty()
            ? QStringLiteral("Non c'è nessuna corsa da recuperare.")
            : QStringLiteral("Corse rimaste senza salvare quando il programma si è chiuso in modo anomalo, dalla più "
                             "recente. Ognuna torna com'era dopo l'ultimo giorno registrato."),
        this);
    spiegazione->setWordWrap(true);
    strati->addWidget(spiegazione);

    tabella_ = new QTableWidget(0, 3, this);
    tabella_->setObjectName(QStringLiteral("corse"));
    tabella_->setHorizontalHeaderLabels(
        {QStringLiteral("Ultima copia"), QStringLiteral("Giorno"), QStringLiteral("Profitto")});
    tabella_->verticalHeader()->hide();
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Must follow the call for all the columns, which would overwrite it; the other two share the
    // width that is left.
    tabella_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    strati->addWidget(tabella_);

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* recupera = pulsanti->addButton(QStringLiteral("Recupera"), QDialogButtonBox::AcceptRole);
    QPushButton* scartaPulsante = pulsanti->addButton(QStringLiteral("Scarta..."), QDialogButtonBox::DestructiveRole);
    pulsanti->addButton(rinvia, QDialogButtonBox::RejectRole);
    strati->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A button with the destructive role emits neither accepted nor rejected, so it needs a
    // connection of its own.
    connect(scartaPulsante, &QPushButton::clicked, this, [this] { scartaScelta(); });
    const auto scelta = [this, recupera, scartaPulsante] {
        const bool c = !tabella_->selectedItems().isEmpty();
        recupera->setEnabled(c);
        scartaPulsante->setEnabled(c);
    };
    connect(tabella_, &QTableWidget::itemSelectionChanged, this, scelta);
    connect(tabella_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    mostraCopie();
    // Called by hand as well, because an empty list selects nothing and emits no signal: without
    // this the two buttons would stay enabled.
    scelta();
    resize(480, 320);
}

void TFinestraRecupero::mostraCopie() {
    tabella_->setRowCount(static_cast<int>(copie_.size()));
    // The row number serves as the index into copie_, so the table must not be sorted by itself.
    // setItem() takes ownership of each cell and deletes the one it replaces.
    for (int r = 0; r < tabella_->rowCount(); ++r) {
        const TCopiaRecupero& c = copie_[static_cast<std::size_t>(r)];
        tabella_->setItem(r, 0, cella(c.quando, Qt::AlignLeft));
        tabella_->setItem(r, 1, cella(c.giorni, Qt::AlignRight));
        tabella_->setItem(r, 2, cella(c.profitto + " \u20AC", Qt::AlignRight));
    }
    tabella_->setVisible(!copie_.empty());
    if (!copie_.empty()) tabella_->selectRow(0);
}

void TFinestraRecupero::scartaScelta() {
    const int riga = tabella_->currentRow();
    if (riga < 0 || riga >= static_cast<int>(copie_.size())) return;
    const TCopiaRecupero& c = copie_[static_cast<std::size_t>(riga)];
    QMessageBox domanda(QMessageBox::Warning, QStringLiteral("Scarta corsa"),
                        QStringLiteral("Scartare la corsa arrivata al giorno %1, salvata il %2?")
                            .arg(QString::fromStdString(c.giorni), QString::fromStdString(c.quando)),
                        QMessageBox::Yes | QMessageBox::No, this);
    domanda.setInformativeText(QStringLiteral("Non si potrà più recuperare."));
    domanda.button(QMessageBox::Yes)->setText(QStringLiteral("Scarta"));
    domanda.button(QMessageBox::No)->setText(QStringLiteral("Annulla"));
    // Enter therefore keeps the run; discarding takes a deliberate choice.
    domanda.setDefaultButton(QMessageBox::No);
    // c refers to an element of copie_, so the callback has to run before the erase below.
    if (domanda.exec() != QMessageBox::Yes || !scarta_(c)) return;
    copie_.erase(copie_.begin() + riga);
    // With nothing left to choose the dialog ends as rejected, and scelta() gives null.
    if (copie_.empty()) return reject();
    mostraCopie();
}

const TCopiaRecupero* TFinestraRecupero::scelta() const {
    const int riga = tabella_->currentRow();
    // The result is checked because the first row is selected from the start: after a cancel there
    // is still a current row. The pointer returned holds as long as the dialog lives and its list
    // does not change.
    if (result() != Accepted || riga < 0 || riga >= static_cast<int>(copie_.size())) return nullptr;
    return &copie_[static_cast<std::size_t>(riga)];
}

}  // namespace sim
