// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testo.h"

namespace sim {

void TTesto::tieniLungo(std::string_view t) {
    lungo_.assign(t);
    blocco_[1] = static_cast<char>(segnoLungo);
}

}  // namespace sim
