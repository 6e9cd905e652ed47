// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arena.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace sim {

// The copy has the same blocks, so that every offset names the same byte.
TArena::TArena(const TArena& altra) : massimo_(altra.massimo_) {
    for (const TBlocco& b : altra.blocchi_) {
        const std::size_t usati = &b == &altra.blocchi_.back() ? altra.fine_ - b.inizio : b.usati;
        auto dati = std::make_unique_for_overwrite<char[]>(b.capacita);
        if (usati > 0) std::memcpy(dati.get(), b.dati.get(), usati);
        aggiungiBlocco(std::move(dati), b.capacita);
        blocchi_.back().usati = b.usati;
    }
    aperto_ = fine_ = altra.fine_;
    riprendiUltimo();
}

TArena& TArena::operator=(const TArena& altra) {
    if (this != &altra) *this = TArena(altra);
    return *this;
}

TArena::TArena(TArena&& altra) noexcept
    : blocchi_(std::exchange(altra.blocchi_, {})),
      finestre_(std::exchange(altra.finestre_, {})),
      ultimo_(std::exchange(altra.ultimo_, nullptr)),
      inizioUltimo_(std::exchange(altra.inizioUltimo_, 0)),
      limite_(std::exchange(altra.limite_, 0)),
      aperto_(std::exchange(altra.aperto_, 0)),
      fine_(std::exchange(altra.fine_, 0)),
      tenuti_(std::exchange(altra.tenuti_, 0)),
      massimo_(altra.massimo_) {}

TArena& TArena::operator=(TArena&& altra) noexcept {
    if (this == &altra) return *this;
    blocchi_ = std::exchange(altra.blocchi_, {});
    finestre_ = std::exchange(altra.finestre_, {});
    ultimo_ = std::exchange(altra.ultimo_, nullptr);
    inizioUltimo_ = std::exchange(altra.inizioUltimo_, 0);
    limite_ = std::exchange(altra.limite_, 0);
    aperto_ = std::exchange(altra.aperto_, 0);
    fine_ = std::exchange(altra.fine_, 0);
    tenuti_ = std::exchange(altra.tenuti_, 0);
    massimo_ = altra.massimo_;
    return *this;
}

char* TArena::spostaAperto(std::size_t n) {
    const std::size_t aperti = fine_ - aperto_;
    const std::size_t inizio = inizioNuovoBlocco();
    if (n > massimo_ || aperti > massimo_ - n || inizio > massimo_ - aperti - n) throw std::length_error("TArena");
    const std::size_t serve = aperti + n;
    // A piece larger than a block gets room to grow as much again, so that
    // one written in many parts moves only a few times.
    const std::size_t arrotondato = (2 * serve + finestra - 1) & ~(finestra - 1);
    const std::size_t capacita = std::min(serve <= finestra ? finestra : arrotondato, massimo_ - inizio);
    auto dati = std::make_unique_for_overwrite<char[]>(capacita);
    if (aperti > 0) std::memcpy(dati.get(), ultimo_ + (aperto_ - inizioUltimo_), aperti);
    if (!blocchi_.empty()) blocchi_.back().usati = aperto_ - inizioUltimo_;
    aggiungiBlocco(std::move(dati), capacita);
    aperto_ = inizio;
    fine_ = inizio + serve;
    riprendiUltimo();
    return ultimo_ + aperti;
}

namespace {

/// Room in v for n more, made as push_back would make it: twice as much.
template <class V>
void faiPosto(V& v, std::size_t n) {
    if (v.capacity() - v.size() < n) v.reserve(std::max(v.size() + n, 2 * v.capacity()));
}

}  // namespace

void TArena::aggiungiBlocco(std::unique_ptr<char[]> dati, std::size_t capacita) {
    const std::size_t finestre = (capacita + finestra - 1) >> bitFinestra;
    // Both lists have their room before either changes: a failure leaves them as they were.
    faiPosto(blocchi_, 1);
    faiPosto(finestre_, finestre);
    const std::size_t inizio = inizioNuovoBlocco();
    for (std::size_t f = 0; f < finestre; ++f) finestre_.push_back(dati.get() + (f << bitFinestra));
    blocchi_.push_back({std::move(dati), inizio, capacita, 0});
    tenuti_ += capacita;
}

void TArena::togliUltimoBlocco() {
    tenuti_ -= blocchi_.back().capacita;
    finestre_.resize(blocchi_.back().inizio >> bitFinestra);
    blocchi_.pop_back();
}

void TArena::taglia(std::size_t n) {
    fine_ = std::min(n, fine_);
    while (!blocchi_.empty() && blocchi_.back().inizio >= fine_) togliUltimoBlocco();
    // Past the end of a block made compact, the next piece starts a new one.
    fine_ = blocchi_.empty() ? 0 : std::min(fine_, blocchi_.back().inizio + blocchi_.back().capacita);
    aperto_ = fine_;
    riprendiUltimo();
}

void TArena::compatta() {
    taglia(fine_);  // a last block that holds nothing goes
    if (!blocchi_.empty() && fine_ - inizioUltimo_ < blocchi_.back().capacita) {
        const std::size_t usati = fine_ - inizioUltimo_;
        auto dati = std::make_unique_for_overwrite<char[]>(usati);
        std::memcpy(dati.get(), ultimo_, usati);
        togliUltimoBlocco();
        aggiungiBlocco(std::move(dati), usati);
    }
    blocchi_.shrink_to_fit();
    finestre_.shrink_to_fit();
    riprendiUltimo();
}

void TArena::riprendiUltimo() {
    if (blocchi_.empty()) {
        ultimo_ = nullptr;
        inizioUltimo_ = limite_ = 0;
        return;
    }
    const TBlocco& b = blocchi_.back();
    ultimo_ = b.dati.get();
    inizioUltimo_ = b.inizio;
    limite_ = b.inizio + b.capacita;
}

}  // namespace sim
