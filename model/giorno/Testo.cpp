// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testo.h"

namespace sim {

void TTesto::tieniLungo(std::string&& t) {
    lungo_ = std::move(t);
    blocco_[0] = static_cast<char>(segnoLungo);
}

}  // namespace sim
