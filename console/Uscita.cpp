// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uscita.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "app/File.h"

namespace sim {

// Text gathers in a fixed buffer that overflow and sync both empty through scarica, which keeps
// the first write error. concludi flushes before it reads that error, since the last write may be
// the one that fails.
int TUscitaStandard::concludi(int esito, std::ostream& errori) {
    flush();
    if (buffer_.errore() == 0) return esito;
    errori << "simulazione-console: Impossibile scrivere sullo standard output: " << motivoDiSistema(buffer_.errore())
           << ".\n";
    return 1;
}

TUscitaStandard::TBuffer::int_type TUscitaStandard::TBuffer::overflow(int_type c) {
    if (!scarica()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    // When c is eof there is no character to store, and returning c itself would report a failure.
    return traits_type::not_eof(c);
}

bool TUscitaStandard::TBuffer::scarica() {
    if (errore_ != 0) return false;  // what follows a lost part is not written either
    if (!scriviTutto(STDOUT_FILENO, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())))) {
        errore_ = errno;
        return false;
    }
    // Reached only after a complete write.
    setp(dati_.data(), dati_.data() + dati_.size());
    return true;
}

}  // namespace sim
