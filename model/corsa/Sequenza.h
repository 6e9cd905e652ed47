// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSequenza: values added at the end and cut back, kept in blocks of a fixed
// count: what a std::vector does for the journal's events, except that
// adding one never moves those held, however long the run, so that the
// cost of recording a day is the same on its first day and its millionth.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace sim {

template <class T, std::size_t perBlocco>
class TSequenza {
    static_assert((perBlocco & (perBlocco - 1)) == 0, "a power of two, so that an index splits at once");

public:
    TSequenza() = default;
    TSequenza(const TSequenza& altra) { *this = altra; }
    TSequenza& operator=(const TSequenza& altra) {
        if (this == &altra) return *this;
        clear();
        for (std::size_t i = 0; i < altra.size(); ++i) push_back(altra[i]);
        return *this;
    }
    /// The sequence moved from is left empty, and grows again as a new one does.
    TSequenza(TSequenza&& altra) noexcept
        : blocchi_(std::move(altra.blocchi_)), quanti_(std::exchange(altra.quanti_, 0)) {}
    TSequenza& operator=(TSequenza&& altra) noexcept {
        blocchi_ = std::move(altra.blocchi_);
        quanti_ = std::exchange(altra.quanti_, 0);
        return *this;
    }

    std::size_t size() const { return quanti_; }
    const T& operator[](std::size_t i) const { return blocchi_[i / perBlocco][i % perBlocco]; }

    void push_back(const T& valore) {
        if (quanti_ == blocchi_.size() * perBlocco) blocchi_.push_back(std::make_unique<T[]>(perBlocco));
        blocchi_[quanti_ / perBlocco][quanti_ % perBlocco] = valore;
        ++quanti_;
    }
    /// Keeps the first n; the room of the others stays for what comes next.
    void tronca(std::size_t n) { quanti_ = std::min(n, quanti_); }
    void clear() { quanti_ = 0; }
    /// Gives back the blocks that hold nothing.
    void compatta() {
        blocchi_.resize((quanti_ + perBlocco - 1) / perBlocco);
        blocchi_.shrink_to_fit();
    }
    /// Bytes held.
    std::size_t memoria() const {
        return blocchi_.size() * perBlocco * sizeof(T) + blocchi_.capacity() * sizeof(std::unique_ptr<T[]>);
    }

private:
    std::vector<std::unique_ptr<T[]>> blocchi_;
    std::size_t quanti_ = 0;
};

}  // namespace sim
