// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lesson's tests share: an exercise, the lesson's settings, and a
// lesson driven as a host drives it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/lezione/Lezione.h"

namespace sim {

inline TEsercizio esercizioDiProva(std::string durata = "200", std::string vendite = "fisse") {
    TEsercizio e;
    e.parametri.durata = std::move(durata);
    e.parametri.TipoVendite = std::move(vendite);
    e.seme = 12345;
    return e;
}

inline TImpostazioniLezione impostazioni(int dimensione, RitmoLezione ritmo = RitmoLezione::Libero,
                                         VistaLezione vista = VistaLezione::Propria,
                                         TEsercizio e = esercizioDiProva()) {
    return {std::move(e), dimensione, vista, ritmo, 0, "K7Q2XZ"};
}

/// A lesson driven as a host drives it: every operation checked, then applied.
struct Lezione {
    TLezione lezione;
    std::vector<TOperazioneLezione> fatte;
    std::uint32_t orologio = 1;
    std::function<void()> dopoOgniOperazione;  ///< what a host does after each: tell who follows

    explicit Lezione(TImpostazioniLezione i) : lezione(std::move(i)) {}

    std::optional<std::string> fa(TOperazioneLezione op) {
        op.orologio = orologio++;
        if (auto r = lezione.rifiuto(op)) return r;
        lezione.applica(op);
        fatte.push_back(std::move(op));
        if (dopoOgniOperazione) dopoOgniOperazione();
        return std::nullopt;
    }
    std::size_t unisciti(std::string nome) {
        const std::string token = "t" + std::to_string(lezione.giocatori().size());
        EXPECT_EQ(fa({.tipo = TipoOperazioneLezione::Unisciti, .testo = token, .nome = std::move(nome)}), std::nullopt);
        return lezione.giocatori().size() - 1;
    }
    std::optional<std::string> ordina(std::size_t g, std::string campo, std::string testo, std::int64_t giorno = -1) {
        if (giorno < 0) giorno = lezione.squadra(lezione.giocatori()[g].squadra).giorno() + 1;
        return fa({.tipo = TipoOperazioneLezione::Ordine,
                   .giocatore = static_cast<std::int64_t>(g),
                   .giorno = giorno,
                   .campo = std::move(campo),
                   .testo = std::move(testo)});
    }
    void semplice(TipoOperazioneLezione t) { EXPECT_EQ(fa({.tipo = t}), std::nullopt); }
    const TSquadra& squadra(std::size_t i) const { return lezione.squadra(i); }
};

}  // namespace sim
