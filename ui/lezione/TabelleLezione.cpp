// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabelleLezione.h"

#include <QHeaderView>
#include <QTableView>

namespace sim {

void preparaTabella(QTableView& tabella, std::initializer_list<int> elastiche) {
    tabella.verticalHeader()->hide();
    tabella.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabella.setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella.setSelectionMode(QAbstractItemView::SingleSelection);
    tabella.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella.setWordWrap(false);
    tabella.setTextElideMode(Qt::ElideRight);
    tabella.setTabKeyNavigation(false);
    tabella.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* intestazione = tabella.horizontalHeader();
    intestazione->setStretchLastSection(false);
    // The arrow of the column sorted by would take its room in every heading: the rows' order tells it.
    intestazione->setSortIndicatorShown(false);
    intestazione->setSectionResizeMode(QHeaderView::ResizeToContents);
    intestazione->setMinimumSectionSize(intestazione->fontMetrics().averageCharWidth() * 4);
    for (int c : elastiche) intestazione->setSectionResizeMode(c, QHeaderView::Stretch);
}

}  // namespace sim
