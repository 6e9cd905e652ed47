// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TArena: bytes that grow at their end and can be cut back, written in
// place: what a std::string does for the journal, without zero filling or a
// check per appended piece on the path that records every day. It never
// holds more than the most it was given: a request past that is refused.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace sim {

class TArena {
public:
    /// At most `massimo` bytes.
    explicit TArena(std::size_t massimo) : massimo_(massimo) {}
    TArena(const TArena& altra) : massimo_(altra.massimo_) { *this = altra; }
    TArena& operator=(const TArena& altra) {
        if (this == &altra) return *this;
        usati_ = 0;
        massimo_ = altra.massimo_;
        if (altra.usati_ > 0) std::memcpy(estendi(altra.usati_), altra.dati_.get(), altra.usati_);  // none: no buffer
        return *this;
    }
    /// The arena moved from is left empty, with no buffer, and grows again
    /// as a new one does.
    TArena(TArena&& altra) noexcept
        : dati_(std::move(altra.dati_)),
          usati_(std::exchange(altra.usati_, 0)),
          capacita_(std::exchange(altra.capacita_, 0)),
          massimo_(altra.massimo_) {}
    TArena& operator=(TArena&& altra) noexcept {
        dati_ = std::move(altra.dati_);
        usati_ = std::exchange(altra.usati_, 0);
        capacita_ = std::exchange(altra.capacita_, 0);
        massimo_ = altra.massimo_;
        return *this;
    }

    std::size_t size() const { return usati_; }
    std::size_t capacity() const { return capacita_; }
    std::string_view vista() const { return {dati_.get(), usati_}; }

    /// Room for n more bytes at the end, for the caller to write; throws
    /// std::length_error, changing nothing, when it would pass the most.
    char* estendi(std::size_t n) {
        if (capacita_ - usati_ < n) cresci(n);
        char* p = dati_.get() + usati_;
        usati_ += n;
        return p;
    }
    /// Keeps the first n bytes.
    void taglia(std::size_t n) { usati_ = std::min(n, usati_); }
    /// Gives back the last n bytes of those just taken with estendi.
    void accorcia(std::size_t n) { usati_ -= n; }
    /// Keeps no room beyond the bytes it holds.
    void compatta() {
        if (usati_ == 0) {
            dati_.reset();
            capacita_ = 0;
        } else if (capacita_ > usati_) {
            rialloca(usati_);
        }
    }

private:
    // The capacity never passes the most, so that the check on the path
    // that does not grow is enough.
    void cresci(std::size_t n) {
        if (n > massimo_ - usati_) throw std::length_error("TArena");
        rialloca(std::min(std::max({capacita_ * 2, usati_ + n, std::size_t{4096}}), massimo_));
    }

    void rialloca(std::size_t capacita) {
        auto altri = std::make_unique_for_overwrite<char[]>(capacita);
        if (usati_ > 0) std::memcpy(altri.get(), dati_.get(), usati_);
        dati_ = std::move(altri);
        capacita_ = capacita;
    }

    std::unique_ptr<char[]> dati_;
    std::size_t usati_ = 0, capacita_ = 0;
    std::size_t massimo_;
};

}  // namespace sim
