// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Esercizio.h"

#include <cstdio>
#include <deque>
#include <vector>

namespace sim {

namespace {

/// The values of an exercise: the parameters, then the generator's state.
bool diEsercizio(const TVoce& v) { return v.tipo == TipoVoce::Parametro || v.tipo == TipoVoce::Seme; }

}  // namespace

std::string scriviEsercizio(const TEsercizio& esercizio) {
    std::string out = intestazione(formatoEsercizio) + "esercizio";
    for (const TCampoParametro& c : campiParametri)
        scriviVoce(out, voci()[*cercaVoce(c.nome)], esercizio.parametri.*c.testo, 0);
    scriviVoce(out, voci()[*cercaVoce("Seme")], {}, esercizio.seme);
    return out + "\n";
}

TEsercizio leggiEsercizio(std::string_view testo) {
    const auto righe = righeDi(testo, formatoEsercizio, false).righe;
    if (righe.empty()) {
        throw ErroreFormato(2, "manca la riga dell'esercizio: il file è troncato", ErroreFormato::Tipo::Troncato);
    }
    if (righe.size() > 1) throw ErroreFormato(righe[1].first, "righe in più dopo l'esercizio");
    const auto& [numero, riga] = righe.front();
    TLettoreRiga r(riga, numero);
    if (r.verbo() != "esercizio") r.errore("la seconda riga deve essere l'esercizio (esercizio)");
    TEsercizio e;
    TSimulazione valori;  // where the values read land, to be taken from it
    std::vector<bool> visto(voci().size());
    std::deque<std::string> testi;
    while (auto elemento = r.prossimo()) {
        const TModifica m = leggiVoce(r, std::move(*elemento), testi);
        const TVoce& v = voci()[m.voce];
        if (!diEsercizio(v)) r.errore(std::string(v.nome) + " non fa parte di un esercizio");
        if (visto[m.voce]) r.errore(std::string(v.nome) + " compare due volte");
        visto[m.voce] = true;
        applicaModifica(valori, m);
    }
    for (std::size_t i = 0; i < visto.size(); ++i) {
        if (diEsercizio(voci()[i]) && !visto[i]) r.errore("manca " + std::string(voci()[i].nome));
    }
    e.parametri = valori.parametri;
    e.seme = valori.generatore.Seme;
    return e;
}

std::string impronta(const TEsercizio& esercizio) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    const auto byte = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    const auto mescola = [&](std::string_view t) {
        for (const char c : t) byte(static_cast<unsigned char>(c));
        for (std::size_t n = t.size(), i = 0; i < 8; ++i, n >>= 8) byte(static_cast<unsigned char>(n));  // texts apart
    };
    for (const TCampoParametro& c : campiParametri) mescola(esercizio.parametri.*c.testo);
    mescola(std::to_string(esercizio.seme));
    char cifre[12];
    std::snprintf(cifre, sizeof cifre, "ES-%08X", static_cast<unsigned>(h >> 32));
    return cifre;
}

}  // namespace sim
