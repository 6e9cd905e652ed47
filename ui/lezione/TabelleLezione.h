// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the lesson's tables look and behave: a row chosen at a time, one line
// a row, as wide as the window and no wider (the columns of names share what
// the figures leave, and cut what does not fit), and Tab leaving the table
// in one press while the arrows go through its cells.

#include <initializer_list>

class QTableView;

namespace sim {

/// Sets the table so, after its sorting is set; `elastiche` are the columns that share the width left.
void preparaTabella(QTableView& tabella, std::initializer_list<int> elastiche);

}  // namespace sim
