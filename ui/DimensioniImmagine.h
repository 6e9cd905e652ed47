// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog that asks the size of a picture to export, in pixels: the
// size on the screen proposed, a few common sizes offered.

#include <QSize>
#include <optional>

class QWidget;

namespace sim {

/// The width and height chosen over `sopra`, `proposta` at first; none
/// when the dialog was cancelled.
std::optional<QSize> chiediDimensioni(QWidget* sopra, QSize proposta);

}  // namespace sim
