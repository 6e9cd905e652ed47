// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTesto: the text of one quantity or parameter, exactly as written. Besides
// the text it keeps the number of its last write among all the writes of the
// program, so that whoever follows the run (its journal, a replay) can tell
// the texts written since it last looked from a mark of its own, for the cost
// of a comparison, without keeping and comparing a copy of every text; and
// the number it last read as, until it is written again, so that a text read
// every day is parsed once however long it is (Numeri.h).
//
// The numbers come from one sequence for the whole program, and only a write
// draws one: a mark tells which texts were written after it, whichever run
// they belong to. A journal keeps marks of its own and looks only at its own
// run's texts, so it records exactly that run's writes, however many other
// runs write in between (the lesson's host plays one run for every team, an
// operation of each in turn). A copy of a text keeps its number: a run copied
// whole has the same writes to record as the original.
//
// Nearly every text is short: one of up to 14 bytes is kept in the object
// itself, in a block of 16 bytes laid out as the run's journal records a
// text, its place among the run's quantities, its length, its bytes, so that
// the journal records it with one copy (Giornale.cpp); a longer one is kept
// on the heap, in bytes that its copies share and that are never written
// over (a write takes new ones), so that a run copied (a replay from a
// snapshot, the advisor's trial of a day) does not copy a long text again.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sim {

class TTesto {
public:
    /// The longest text kept in the block.
    static constexpr std::size_t massimoBreve = 14;
    /// The block's length byte for a text kept on the heap: a bit that no
    /// short text's length has.
    static constexpr unsigned char segnoLungo = 0x10;
    static_assert(segnoLungo > massimoBreve && (segnoLungo & massimoBreve) == 0);
    static constexpr std::size_t byteBlocco = 2 + massimoBreve;

    TTesto() = default;
    /// `posto`: the text's place among the run's quantities (Stato.h).
    TTesto(const char* testo, std::uint8_t posto = 0) {  // NOLINT: a text is written as a literal
        blocco_[0] = static_cast<char>(posto);
        tieni(std::string_view(testo));
    }
    /// A copy has the same text and keeps its writes. A long text moved
    /// from is left empty, its buffer gone with the move.
    TTesto(const TTesto&) = default;
    TTesto(TTesto&& altro) noexcept : TTesto(std::as_const(altro)) { altro.lasciaLungo(); }

    /// Every assignment is a write, even of the same text; the place stays.
    TTesto& operator=(const TTesto& altro) {
        if (altro.breve()) return *this = altro.str();
        return condividi(altro);
    }
    TTesto& operator=(TTesto&& altro) {
        if (altro.breve()) return *this = altro.str();
        condividi(altro);
        if (&altro != this) altro.lasciaLungo();
        return *this;
    }
    TTesto& operator=(std::string_view testo) {
        tieni(testo);
        segnaScrittura();
        return *this;
    }
    TTesto& operator=(const std::string& testo) { return *this = std::string_view(testo); }
    TTesto& operator=(const char* testo) { return *this = std::string_view(testo); }

    std::string_view str() const {
        return breve() ? std::string_view(blocco_.data() + 2, static_cast<unsigned char>(blocco_[1]))
                       : lunga_;
    }
    operator std::string_view() const { return str(); }  // NOLINT: a text reads as a string

    /// Kept in the block: at most massimoBreve bytes.
    bool breve() const { return static_cast<unsigned char>(blocco_[1]) <= massimoBreve; }
    /// The place given at construction, kept through every write.
    std::uint8_t posto() const { return static_cast<std::uint8_t>(blocco_[0]); }
    /// The block: the place, the length of a short text, its bytes, then
    /// bytes that mean nothing; for a long text the place, segnoLungo, then
    /// bytes that mean nothing.
    const std::array<char, byteBlocco>& blocco() const { return blocco_; }

    /// Writes of any text so far, in the whole program: a mark, from which
    /// on every text written is scrittoDopo it.
    static std::uint64_t scritture() { return scritture_; }
    /// Written after the mark `momento`, a value of scritture(); a copy
    /// keeps the original's writes.
    bool scrittoDopo(std::uint64_t momento) const { return scrittura_ > momento; }

    /// The text's value as a count or as an amount (in ten-thousandths), when
    /// it was read as one since it was last written.
    std::optional<std::int32_t> interoLetto() const {
        return (letture_ & interoNoto) ? std::optional<std::int32_t>(intero_) : std::nullopt;
    }
    std::optional<std::int64_t> importoLetto() const {
        return (letture_ & importoNoto) ? std::optional<std::int64_t>(importo_) : std::nullopt;
    }
    void ricordaIntero(std::int32_t n) const {
        intero_ = n;
        letture_ |= interoNoto;
    }
    void ricordaImporto(std::int64_t conteggio) const {
        importo_ = conteggio;
        letture_ |= importoNoto;
    }

    friend bool operator==(const TTesto& a, std::string_view b) { return a.str() == b; }
    friend std::string operator+(const TTesto& a, const TTesto& b) { return std::string(a.str()).append(b.str()); }
    friend std::string operator+(const TTesto& a, const char* b) { return std::string(a.str()).append(b); }
    friend std::string operator+(std::string a, const TTesto& b) { return a.append(b.str()); }

private:
    void tieni(std::string_view t) {
        if (t.size() > massimoBreve) return tieniLungo(t);
        const bool eraLungo = !breve();
        blocco_[1] = static_cast<char>(t.size());
        std::copy(t.begin(), t.end(), blocco_.begin() + 2);
        if (!eraLungo) return;
        lungo_.reset();  // its bytes go, unless a copy still has them
        lunga_ = {};
    }
    void tieniLungo(std::string_view t);
    /// A write of another's long text: its bytes, shared.
    TTesto& condividi(const TTesto& altro) {
        lungo_ = altro.lungo_;
        lunga_ = altro.lunga_;
        blocco_[1] = static_cast<char>(segnoLungo);
        segnaScrittura();
        return *this;
    }
    /// A long text moved from: empty, and no buffer.
    void lasciaLungo() {
        if (breve()) return;
        lungo_.reset();
        lunga_ = {};
        blocco_[1] = 0;
    }

    void segnaScrittura() {
        letture_ = 0;
        scrittura_ = ++scritture_;
    }

    static inline std::uint64_t scritture_ = 0;  // the user-interface thread is the only one
    static constexpr std::uint8_t interoNoto = 1, importoNoto = 2;

    std::array<char, byteBlocco> blocco_{};
    std::uint64_t scrittura_ = 0;  ///< scritture() just after the last write; 0 for none
    mutable std::int64_t importo_ = 0;
    mutable std::int32_t intero_ = 0;
    mutable std::uint8_t letture_ = 0;  ///< which of the two reads above are known
    /// The bytes of a text longer than massimoBreve, shared with its copies
    /// and never written over, and the text in them; none otherwise.
    std::shared_ptr<const char[]> lungo_;
    std::string_view lunga_;
};

}  // namespace sim
