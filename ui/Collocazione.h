// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window of its own opens: beside the main window and within the
// screen, so that the two are seen together as far as the screen allows.

#include <QSize>

class QWidget;

namespace sim {

/// Sizes `finestra` to `dimensione`, cut to nine tenths of the screen, and
/// places it beside `principale`: on its right when there is room, on its
/// left when there is room there, otherwise on the side with more room,
/// within the screen, narrowed down to its least width so as to cover as
/// little of `principale` as it can. Without `principale`, at the screen's
/// top left corner.
void collocaAccanto(QWidget* finestra, const QWidget* principale, QSize dimensione);

}  // namespace sim
