// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Riepilogo.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Collocazione.h"
#include "Controlli.h"

namespace sim {

// Shows a finished run's results in a read-only table under a heading, with buttons below. The
// constructor builds the empty window once and mostra refills and raises it for each run. The
// buttons for the progress and the comparison only emit signals, so the code connected to them
// does the work. Closing merely hides the window, which is not set to delete itself, so mostra can
// open it again.
TRiepilogo::TRiepilogo(QWidget* principale)
    : QWidget(principale, Qt::Window),
      titolo_(new QLabel(this)),
      tabella_(new QTableWidget(0, 3, this)),
      confronta_(new QPushButton(QStringLiteral("&Confronta con il consigliere"), this)) {
    setObjectName(QStringLiteral("Riepilogo"));
    setWindowTitle(QStringLiteral("Corsa finita"));
    titolo_->setObjectName(QStringLiteral("titolo"));
    titolo_->setFont(carattere({16}));
    tabella_->setObjectName(QStringLiteral("riepilogo"));
    tabella_->setAccessibleName(QStringLiteral("Risultati della corsa"));
    tabella_->setHorizontalHeaderLabels({QString(), QStringLiteral("La tua corsa"), QStringLiteral("Consigliere")});
    tabella_->verticalHeader()->hide();
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab moves on to the buttons instead of going from cell to cell.
    tabella_->setTabKeyNavigation(false);
    tabella_->verticalHeader()->setDefaultSectionSize(tabella_->fontMetrics().height() + 6);
    // The names take the width left over, while the two columns of figures are as wide as their
    // contents.
    tabella_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 3; ++c) tabella_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);

    auto* pulsanti = new QDialogButtonBox(this);
    auto* andamento = pulsanti->addButton(QStringLiteral("&Andamento"), QDialogButtonBox::ActionRole);
    pulsanti->addButton(confronta_, QDialogButtonBox::ActionRole);
    pulsanti->addButton(QStringLiteral("C&hiudi"), QDialogButtonBox::RejectRole);  // Italian without Qt's translation
    connect(andamento, &QPushButton::clicked, this, &TRiepilogo::richiestaAndamento);
    connect(confronta_, &QPushButton::clicked, this, &TRiepilogo::richiestaConfronto);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QWidget::close);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* strati = new QVBoxLayout(this);
    strati->addWidget(titolo_);
    strati->addWidget(tabella_);
    strati->addWidget(pulsanti);
}

void TRiepilogo::mostra(const QString& giorno, const std::vector<TRigaRiepilogo>& righe, bool confrontabile) {
    titolo_->setText(QStringLiteral("La corsa è finita al giorno %1.").arg(giorno));
    tabella_->setRowCount(static_cast<int>(righe.size()));
    bool consigliere = false;
    for (int r = 0; r < tabella_->rowCount(); ++r) {
        const TRigaRiepilogo& riga = righe[static_cast<std::size_t>(r)];
        int c = 0;
        for (const std::string* testo : {&riga.nome, &riga.corsa, &riga.consigliere}) {
            auto* cella = new QTableWidgetItem(QString::fromStdString(*testo));
            cella->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // The table owns the cell and deletes the one it replaces, so refilling it leaks
            // nothing.
            tabella_->setItem(r, c++, cella);
        }
        // One advisor's figure in any row is enough to show the third column; with all of them
        // empty it is hidden.
        consigliere = consigliere || !riga.consigliere.empty();
    }
    tabella_->setColumnHidden(2, !consigliere);
    confronta_->setVisible(confrontabile);
    // Placed only when it is not open: a window already on the screen stays where the user moved
    // it.
    if (!isVisible()) collocaAccanto(this, parentWidget(), {460, 300});
    show();
    raise();
    activateWindow();
}

}  // namespace sim
