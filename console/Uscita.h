// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console's standard output. A write that fails (a full disk, a closed
// output) is remembered with its reason, so that the console ends with an
// error instead of a success with part of its output missing.

#include <array>
#include <ostream>
#include <streambuf>

namespace sim {

class TUscitaStandard final : public std::ostream {
public:
    TUscitaStandard() : std::ostream(nullptr) { rdbuf(&buffer_); }
    TUscitaStandard(const TUscitaStandard&) = delete;
    TUscitaStandard& operator=(const TUscitaStandard&) = delete;

    /// Flushes; returns `esito` when everything reached the output, otherwise
    /// writes on `errori` the one message that says why and returns 1.
    int concludi(int esito, std::ostream& errori);

private:
    class TBuffer final : public std::streambuf {
    public:
        TBuffer() { setp(dati_.data(), dati_.data() + dati_.size()); }
        int errore() const { return errore_; }  ///< of the first write that failed, or 0

    protected:
        int_type overflow(int_type c) override;
        int sync() override { return scarica() ? 0 : -1; }

    private:
        bool scarica();

        std::array<char, 8192> dati_;
        int errore_ = 0;
    };

    TBuffer buffer_;
};

}  // namespace sim
