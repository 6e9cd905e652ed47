// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScritturaFrame.h"

namespace sim {

namespace {

/// The second byte, with the mask bit, and the extended length, in the shortest form.
void scriviLunghezza(std::string& frame, std::size_t n, const std::optional<TMascheraWs>& maschera) {
    const int bit = maschera ? 0x80 : 0;
    if (n <= massimoControlloWs) {
        frame += static_cast<char>(bit | static_cast<int>(n));
        return;
    }
    const int byte = n <= 0xFFFF ? 2 : 8;
    frame += static_cast<char>(bit | (byte == 2 ? 126 : 127));
    for (int i = byte - 1; i >= 0; --i) frame += static_cast<char>((static_cast<std::uint64_t>(n) >> (8 * i)) & 0xFF);
}

/// The longest start of `t` of at most `massimo` bytes that ends between two UTF-8 sequences.
std::string_view taglia(std::string_view t, std::size_t massimo) {
    if (t.size() <= massimo) return t;
    std::size_t n = massimo;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    return t.substr(0, n);
}

}  // namespace

std::string scriviFrame(CodiceWs codice, std::string_view dati, const std::optional<TMascheraWs>& maschera) {
    std::string frame;
    frame.reserve(14 + dati.size());
    frame += static_cast<char>(0x80 | static_cast<std::uint8_t>(codice));
    scriviLunghezza(frame, dati.size(), maschera);
    if (!maschera) return frame.append(dati);
    frame.append(reinterpret_cast<const char*>(maschera->data()), maschera->size());
    const std::size_t inizio = frame.size();
    frame.append(dati);
    applicaMaschera(frame.data() + inizio, dati.size(), *maschera);
    return frame;
}

std::string scriviChiusura(std::uint16_t codice, std::string_view motivo, const std::optional<TMascheraWs>& maschera) {
    if (codice == chiusuraSenzaCodice) return scriviFrame(CodiceWs::Chiusura, {}, maschera);
    std::string corpo{static_cast<char>(codice >> 8), static_cast<char>(codice & 0xFF)};
    corpo.append(taglia(motivo, massimoControlloWs - corpo.size()));
    return scriviFrame(CodiceWs::Chiusura, corpo, maschera);
}

}  // namespace sim
