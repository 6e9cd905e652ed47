// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Allocazioni.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace sim {

namespace {

// The bytes a block takes, as the C library counts them, so that a block is
// counted alike when it is made and when it is freed.
std::atomic<std::size_t> inUso{0}, massimo{0};
std::atomic<std::size_t> piuGrandeAmmessa{std::numeric_limits<std::size_t>::max()};

void conta(void* p) {
    const std::size_t ora =
        inUso.fetch_add(::malloc_usable_size(p), std::memory_order_relaxed) + ::malloc_usable_size(p);
    std::size_t m = massimo.load(std::memory_order_relaxed);
    while (ora > m && !massimo.compare_exchange_weak(m, ora, std::memory_order_relaxed)) {
    }
}

}  // namespace

TPiccoDiMemoria::TPiccoDiMemoria() : iniziale_(inUso.load()) { massimo.store(iniziale_); }

std::size_t TPiccoDiMemoria::byte() const { return massimo.load() - iniziale_; }

TRifiutoAllocazioni::TRifiutoAllocazioni(std::size_t oltre) { piuGrandeAmmessa.store(oltre); }

TRifiutoAllocazioni::~TRifiutoAllocazioni() { piuGrandeAmmessa.store(std::numeric_limits<std::size_t>::max()); }

}  // namespace sim

// The replaceable forms that the others (arrays, nothrow) call, and the sized
// delete, which the compiler calls itself.
void* operator new(std::size_t n) {
    if (n > sim::piuGrandeAmmessa.load(std::memory_order_relaxed)) throw std::bad_alloc();
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    sim::conta(p);
    return p;
}

void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    sim::inUso.fetch_sub(::malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
