// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's allocations, counted and refused at will: a program linked
// with Allocazioni.cpp has its operator new and delete replaced by ones that
// keep the bytes in use, and the most in use since a mark, so that a
// measurement can tell the peak memory an operation needs; and that fail
// large allocations on demand, so that a test can show what happens when
// memory runs out.

#include <cstddef>

namespace sim {

/// The peak of the bytes in use from its construction on, above what was in
/// use then.
class TPiccoDiMemoria {
public:
    TPiccoDiMemoria();
    std::size_t byte() const;

private:
    std::size_t iniziale_;
};

/// While it lives, every allocation of more than `oltre` bytes fails with
/// std::bad_alloc.
class TRifiutoAllocazioni {
public:
    explicit TRifiutoAllocazioni(std::size_t oltre);
    ~TRifiutoAllocazioni();
    TRifiutoAllocazioni(const TRifiutoAllocazioni&) = delete;
    TRifiutoAllocazioni& operator=(const TRifiutoAllocazioni&) = delete;
};

}  // namespace sim
