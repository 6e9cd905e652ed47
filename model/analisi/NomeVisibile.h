// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file's name as a teacher must see it to tell it from another: the
// characters that do not show, or that show as others do, made visible.
// Controls, zero-width and bidirectional marks (U+202E turns what follows
// round), spaces other than the blank, and within a word the letters of a
// script other than the word's own (a Cyrillic "о" in "Rоssi") are written
// as "<U+202E>"; a byte that is not UTF-8 as "<FF>".

#include <string>
#include <string_view>

namespace sim {

struct TNomeVisibile {
    std::string testo;     ///< valid UTF-8
    bool ambiguo = false;  ///< something in it was made visible
};

TNomeVisibile nomeVisibile(std::string_view nome);

}  // namespace sim
