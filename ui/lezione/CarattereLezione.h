// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The type of the lesson's windows, read from the back of a classroom: a
// wide family whose bold is drawn at every size (the other windows' type has
// its bold only in small sizes).

#include <QFont>

namespace sim {

/// The lesson's type at that height, in pixels.
inline QFont carattereDaLontano(int pixel) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel);
    return f;
}

}  // namespace sim
