// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TArena: the journal's bytes, written in place as pieces (an event's
// bytes), each kept whole in one place. The bytes grow in blocks of a fixed
// size and never move once their piece is closed, so that recording costs
// the same however much the arena already holds: no copy of what it holds,
// no new buffer twice the size of the old. A piece that does not fit in
// what is left of its block moves, with the bytes written of it so far, to
// a new block; one larger than a block gets a block of its own.
//
// Offsets name the bytes: a block starts at a multiple of `finestra`, so that
// an offset finds its byte with a shift and an index. The arena never holds
// more than the most it was given: a piece that would pass it is refused.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace sim {

class TArena {
public:
    /// Where a closed piece's bytes are.
    struct TTratto {
        std::size_t inizio = 0, fine = 0;
    };

    /// At most `massimo` bytes, room lost at the ends of blocks included.
    explicit TArena(std::size_t massimo) : massimo_(massimo) {}
    TArena(const TArena& altra);
    TArena& operator=(const TArena& altra);
    /// The arena moved from is left empty, with no block, and grows again
    /// as a new one does.
    TArena(TArena&& altra) noexcept;
    TArena& operator=(TArena&& altra) noexcept;

    /// Where the next piece would start, after the piece being written.
    std::size_t size() const { return fine_; }
    /// Bytes held by the blocks.
    std::size_t capacity() const { return tenuti_; }
    /// The bytes of a closed piece, or of a part of one.
    std::string_view vista(std::size_t inizio, std::size_t fine) const {
        if (inizio == fine) return {};
        return {finestre_[inizio >> bitFinestra] + (inizio & (finestra - 1)), fine - inizio};
    }

    /// Room for n more bytes at the end of the piece being written, for the
    /// caller to write before it asks again: asking again may move the piece.
    /// Throws std::length_error, changing nothing, when the piece would pass
    /// the most.
    char* estendi(std::size_t n) {
        if (n > limite_ - fine_) return spostaAperto(n);
        char* p = ultimo_ + (fine_ - inizioUltimo_);
        fine_ += n;
        return p;
    }
    /// Gives back the last n bytes of the piece being written.
    void accorcia(std::size_t n) { fine_ -= n; }
    /// The piece being written is whole: where it is; the next starts after.
    TTratto chiudi() {
        const TTratto t{aperto_, fine_};
        aperto_ = fine_;
        return t;
    }
    /// Forgets the piece being written.
    void scarta() { fine_ = aperto_; }
    /// Keeps the pieces closed before n, the start of a piece or size(); the
    /// blocks after them go.
    void taglia(std::size_t n);
    /// Keeps no room beyond the bytes it holds.
    void compatta();

private:
    static constexpr unsigned bitFinestra = 15;
    static constexpr std::size_t finestra = std::size_t{1} << bitFinestra;

    struct TBlocco {
        std::unique_ptr<char[]> dati;
        std::size_t inizio, capacita;
        std::size_t usati;  ///< the bytes of its pieces, once a later block follows
    };

    /// The piece being written, with n more bytes, in a new block.
    char* spostaAperto(std::size_t n);
    /// Appends a block of `capacita` bytes at the next multiple of finestra.
    void aggiungiBlocco(std::unique_ptr<char[]> dati, std::size_t capacita);
    void togliUltimoBlocco();
    /// The last block's place, after it changed.
    void riprendiUltimo();
    std::size_t inizioNuovoBlocco() const { return finestre_.size() << bitFinestra; }

    std::vector<TBlocco> blocchi_;  ///< by offset
    std::vector<char*> finestre_;   ///< the address of every finestra-th byte that a block holds
    char* ultimo_ = nullptr;        ///< the last block's bytes,
    std::size_t inizioUltimo_ = 0;  ///< the offset of its first,
    std::size_t limite_ = 0;        ///< and the offset after its last
    std::size_t aperto_ = 0;        ///< the piece being written starts here,
    std::size_t fine_ = 0;          ///< and ends here, within the last block
    std::size_t tenuti_ = 0;
    std::size_t massimo_;
};

}  // namespace sim
