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

// Every replaceable form without an alignment: the C++ library's own
// array and nothrow forms would call the plain ones, but a sanitizer's
// runtime replaces them with its own, which then meet our delete.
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

void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }

void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return ::operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { ::operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { ::operator delete(p); }
