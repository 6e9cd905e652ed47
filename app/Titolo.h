// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sim {

/// The program's title, caption of its message boxes: the executable's
/// name without folder, cut at its first ".", with a capital first letter
/// and the rest in lower case ("simulazione" gives "Simulazione").
inline std::string titoloProgramma(std::string_view eseguibile) {
    const std::size_t barra = eseguibile.find_last_of('/');
    std::string_view nome = barra == std::string_view::npos ? eseguibile : eseguibile.substr(barra + 1);
    nome = nome.substr(0, nome.find('.'));
    std::string titolo(nome);
    for (std::size_t i = 0; i < titolo.size(); ++i) {
        const char c = titolo[i];
        if (i == 0 && c >= 'a' && c <= 'z') titolo[i] = static_cast<char>(c - 'a' + 'A');
        if (i > 0 && c >= 'A' && c <= 'Z') titolo[i] = static_cast<char>(c - 'A' + 'a');
    }
    return titolo;
}

}  // namespace sim
