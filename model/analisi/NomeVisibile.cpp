// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NomeVisibile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Utf8.h"

namespace sim {

namespace {

/// The scripts whose letters are told apart: those of Europe's names, where
/// a letter of one passes for a letter of another, and the rest together
/// (a Japanese name mixes three scripts of its own).
enum class Scrittura { Nessuna, Latina, Greca, Cirillica, Armena, Ebraica, Araba, Altra };

struct TIntervallo {
    char32_t da, a;
    Scrittura scrittura;
};

constexpr TIntervallo scritture[] = {
    {U'A', U'Z', Scrittura::Latina},        {U'a', U'z', Scrittura::Latina},
    {0x00C0, 0x00D6, Scrittura::Latina},    {0x00D8, 0x00F6, Scrittura::Latina},
    {0x00F8, 0x024F, Scrittura::Latina},    {0x1E00, 0x1EFF, Scrittura::Latina},
    {0x2C60, 0x2C7F, Scrittura::Latina},    {0xA720, 0xA7FF, Scrittura::Latina},
    {0xFF21, 0xFF3A, Scrittura::Latina},    {0xFF41, 0xFF5A, Scrittura::Latina},
    {0x0370, 0x03FF, Scrittura::Greca},     {0x1F00, 0x1FFF, Scrittura::Greca},
    {0x0400, 0x052F, Scrittura::Cirillica}, {0x1C80, 0x1C8F, Scrittura::Cirillica},
    {0x2DE0, 0x2DFF, Scrittura::Cirillica}, {0xA640, 0xA69F, Scrittura::Cirillica},
    {0x0531, 0x058F, Scrittura::Armena},    {0x0591, 0x05FF, Scrittura::Ebraica},
    {0x0600, 0x06FF, Scrittura::Araba},     {0x0750, 0x077F, Scrittura::Araba},
    {0x08A0, 0x08FF, Scrittura::Araba},
};

/// What shows as nothing, or as a blank, or turns the text's direction.
using TIntervalli = std::initializer_list<std::pair<char32_t, char32_t>>;

constexpr TIntervalli invisibili{
    {0x0000, 0x001F}, {0x007F, 0x00A0}, {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

/// Digits, signs, marks and symbols: of no script.
constexpr TIntervalli comuni{
    {0x0000, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x02B0, 0x036F}, {0x2000, 0x2BFF},
    {0x3000, 0x303F}, {0xFF00, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65},
};

bool tra(char32_t c, TIntervalli intervalli) {
    return std::any_of(intervalli.begin(), intervalli.end(),
                       [c](const auto& i) { return c >= i.first && c <= i.second; });
}

bool invisibile(char32_t c) { return tra(c, invisibili); }

Scrittura scritturaDi(char32_t c) {
    for (const TIntervallo& i : scritture) {
        if (c >= i.da && c <= i.a) return i.scrittura;
    }
    return tra(c, comuni) ? Scrittura::Nessuna : Scrittura::Altra;
}

/// One character of the name: its bytes and what it is.
struct TCarattere {
    std::string_view byte;
    char32_t codice = 0;
    bool valido = true;
    Scrittura scrittura = Scrittura::Nessuna;
};

std::vector<TCarattere> caratteri(std::string_view nome) {
    std::vector<TCarattere> c;
    for (std::size_t i = 0; i < nome.size();) {
        TCarattere x;
        const std::size_t n = sequenzaUtf8(nome.substr(i), &x.codice);
        x.valido = n > 0;
        x.byte = nome.substr(i, x.valido ? n : 1);
        if (x.valido && !invisibile(x.codice)) x.scrittura = scritturaDi(x.codice);
        c.push_back(x);
        i += x.byte.size();
    }
    return c;
}

/// The script most letters of a word are in; of two as many, the one met first.
Scrittura propria(const std::vector<TCarattere>& c, std::size_t da, std::size_t a) {
    std::array<std::size_t, 8> quante{};
    Scrittura migliore = Scrittura::Nessuna;
    for (std::size_t i = da; i < a; ++i) {
        const auto s = static_cast<std::size_t>(c[i].scrittura);
        if (++quante[s] > quante[static_cast<std::size_t>(migliore)]) migliore = c[i].scrittura;
    }
    return migliore;
}

void scriviCodice(std::string& out, const TCarattere& c) {
    char t[16];
    if (c.valido) {
        std::snprintf(t, sizeof t, "<U+%04X>", static_cast<unsigned>(c.codice));
    } else {
        std::snprintf(t, sizeof t, "<%02X>", static_cast<unsigned char>(c.byte[0]));
    }
    out += t;
}

}  // namespace

TNomeVisibile nomeVisibile(std::string_view nome) {
    const std::vector<TCarattere> c = caratteri(nome);
    TNomeVisibile v;
    for (std::size_t i = 0; i < c.size();) {
        // A word: letters with the marks and signs among them, up to what
        // parts words in a file's name.
        std::size_t fine = i;
        while (fine < c.size() && c[fine].scrittura != Scrittura::Nessuna) ++fine;
        const Scrittura sua = propria(c, i, fine);
        for (std::size_t k = i; k < std::max(fine, i + 1); ++k) {
            const bool nascosto = !c[k].valido || (c[k].scrittura == Scrittura::Nessuna && invisibile(c[k].codice));
            const bool estraneo = k < fine && c[k].scrittura != sua;
            if (nascosto || estraneo) {
                scriviCodice(v.testo, c[k]);
                v.ambiguo = true;
            } else {
                v.testo.append(c[k].byte);
            }
        }
        i = std::max(fine, i + 1);
    }
    return v;
}

}  // namespace sim
