// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testo.h"

#include <algorithm>
#include <utility>

namespace sim {

void TTesto::tieniLungo(std::string_view t) {
    // New bytes, whatever it held: the old ones may be a copy's, and t may
    // be part of them.
    std::shared_ptr<char[]> byte = std::make_shared_for_overwrite<char[]>(t.size());
    std::copy(t.begin(), t.end(), byte.get());
    lunga_ = {byte.get(), t.size()};
    lungo_ = std::move(byte);
    blocco_[1] = static_cast<char>(segnoLungo);
}

}  // namespace sim
