// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TTesto: the text of one quantity or parameter, exactly as written. Besides
// the text it remembers whether it was written since the run's journal last
// looked, so that the journal records what each operation wrote for the cost
// of a flag, without keeping and comparing a copy of every text; and the
// number it last read as, until it is written again, so that a text read
// every day is parsed once however long it is (Numeri.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

class TTesto {
public:
    TTesto() = default;
    TTesto(const char* testo) : testo_(testo) {}  // NOLINT: a text is written as a literal
    TTesto(const TTesto&) = default;
    TTesto(TTesto&&) = default;

    /// Every assignment is a write, even of the same text.
    TTesto& operator=(const TTesto& altro) { return *this = std::string_view(altro.testo_); }
    TTesto& operator=(TTesto&& altro) { return *this = std::move(altro.testo_); }
    TTesto& operator=(std::string&& testo) {
        testo_ = std::move(testo);
        segnaScrittura();
        return *this;
    }
    TTesto& operator=(const std::string& testo) { return *this = std::string_view(testo); }
    TTesto& operator=(std::string_view testo) {
        testo_.assign(testo);
        segnaScrittura();
        return *this;
    }
    TTesto& operator=(const char* testo) { return *this = std::string_view(testo); }

    const std::string& str() const { return testo_; }
    operator const std::string&() const { return testo_; }  // NOLINT: a text reads as a string
    operator std::string_view() const { return testo_; }    // NOLINT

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

    friend bool operator==(const TTesto& a, std::string_view b) { return a.testo_ == b; }
    friend std::string operator+(const TTesto& a, const TTesto& b) { return a.testo_ + b.testo_; }
    friend std::string operator+(const TTesto& a, const char* b) { return a.testo_ + b; }
    friend std::string operator+(std::string a, const TTesto& b) { return a += b.testo_; }

private:
    void segnaScrittura() {
        scritto_ = true;
        letture_ = 0;
        ++scritture_;
    }

    static inline std::uint64_t scritture_ = 0;  // the user-interface thread is the only one
    static constexpr std::uint8_t interoNoto = 1, importoNoto = 2;

    std::string testo_;
    bool scritto_ = false;
    mutable std::uint8_t letture_ = 0;  ///< which of the two reads below are known
    mutable std::int32_t intero_ = 0;
    mutable std::int64_t importo_ = 0;
};

}  // namespace sim
