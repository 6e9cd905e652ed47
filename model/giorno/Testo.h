// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTesto: the text of one quantity or parameter, exactly as written. Besides
// the text it remembers whether it was written since the run's journal last
// looked, so that the journal records what each operation wrote for the cost
// of a flag, without keeping and comparing a copy of every text; and the
// number it last read as, until it is written again, so that a text read
// every day is parsed once however long it is (Numeri.h).
//
// Nearly every text is short: one of up to 15 bytes is kept in the object
// itself, in a block of 16 bytes that starts with its length, which the
// journal copies whole (Giornale.cpp); a longer one is kept on the heap.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sim {

class TTesto {
public:
    /// The longest text kept in the block.
    static constexpr std::size_t massimoBreve = 15;
    /// The block's first byte for a text kept on the heap.
    static constexpr unsigned char segnoLungo = massimoBreve + 1;
    static constexpr std::size_t byteBlocco = 1 + massimoBreve;

    TTesto() = default;
    TTesto(const char* testo) { tieni(std::string_view(testo)); }  // NOLINT: a text is written as a literal
    TTesto(const TTesto&) = default;
    TTesto(TTesto&&) = default;

    /// Every assignment is a write, even of the same text.
    TTesto& operator=(const TTesto& altro) { return *this = altro.str(); }
    TTesto& operator=(TTesto&& altro) { return *this = altro.str(); }
    TTesto& operator=(std::string&& testo) {
        if (testo.size() <= massimoBreve) {
            tieniBreve(testo);
        } else {
            tieniLungo(std::move(testo));  // a long text keeps its buffer
        }
        segnaScrittura();
        return *this;
    }
    TTesto& operator=(const std::string& testo) { return *this = std::string_view(testo); }
    TTesto& operator=(std::string_view testo) {
        tieni(testo);
        segnaScrittura();
        return *this;
    }
    TTesto& operator=(const char* testo) { return *this = std::string_view(testo); }

    std::string_view str() const {
        return breve() ? std::string_view(blocco_.data() + 1, static_cast<unsigned char>(blocco_[0])) : lungo_;
    }
    operator std::string_view() const { return str(); }  // NOLINT: a text reads as a string

    /// Kept in the block: at most massimoBreve bytes.
    bool breve() const { return static_cast<unsigned char>(blocco_[0]) <= massimoBreve; }
    /// The block: the length of a short text, its bytes, then bytes that
    /// mean nothing; for a long text segnoLungo, then bytes that mean nothing.
    const std::array<char, byteBlocco>& blocco() const { return blocco_; }

    /// Writes of any text so far, in the whole program: when it has not moved
    /// since a journal last looked, no text was written meanwhile.
    static std::uint64_t scritture() { return scritture_; }

    /// Written since the last call of dimenticaScrittura.
    bool scritto() const { return scritto_; }
    void dimenticaScrittura() { scritto_ = false; }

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
        if (t.size() <= massimoBreve) {
            tieniBreve(t);
        } else {
            tieniLungo(std::string(t));
        }
    }
    void tieniBreve(std::string_view t) {
        blocco_[0] = static_cast<char>(t.size());
        std::copy(t.begin(), t.end(), blocco_.begin() + 1);
        if (!lungo_.empty()) std::string().swap(lungo_);  // a long text before: its buffer goes
    }
    void tieniLungo(std::string&& t);

    void segnaScrittura() {
        scritto_ = true;
        letture_ = 0;
        ++scritture_;
    }

    static inline std::uint64_t scritture_ = 0;  // the user-interface thread is the only one
    static constexpr std::uint8_t interoNoto = 1, importoNoto = 2;

    std::array<char, byteBlocco> blocco_{};
    bool scritto_ = false;
    mutable std::uint8_t letture_ = 0;  ///< which of the two reads below are known
    mutable std::int32_t intero_ = 0;
    mutable std::int64_t importo_ = 0;
    std::string lungo_;  ///< a text longer than massimoBreve; empty otherwise
};

}  // namespace sim
