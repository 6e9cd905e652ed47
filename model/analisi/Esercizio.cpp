// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Esercizio.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <iterator>
#include <optional>
#include <vector>

#include "Numeri.h"

namespace sim {

namespace {

/// The values of an exercise: the parameters, then the generator's state.
bool diEsercizio(const TVoce& v) { return v.tipo == TipoVoce::Parametro || v.tipo == TipoVoce::Seme; }

TEsercizio leggiRigaEsercizio(std::string_view riga, std::size_t numero) {
    TLettoreRiga r(riga, numero);
    if (r.verbo() != "esercizio") r.errore("la seconda riga deve essere l'esercizio (esercizio)");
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
    TEsercizio e;
    e.parametri = valori.parametri;
    e.seme = valori.generatore.Seme;
    return e;
}

/// "presentazione titolo=\"...\" istruzioni=\"...\"", either text left out
/// when empty.
TPresentazione leggiPresentazione(std::string_view riga, std::size_t numero) {
    TLettoreRiga r(riga, numero);
    if (r.verbo() != "presentazione") r.errore("dopo l'esercizio può venire solo la sua presentazione (presentazione)");
    TPresentazione p;
    bool titolo = false, istruzioni = false;
    while (auto e = r.prossimo()) {
        const bool diTitolo = e->chiave == "titolo";
        if (!diTitolo && e->chiave != "istruzioni")
            r.errore(std::string(e->chiave) + " non fa parte della presentazione");
        if (!e->virgolettato) r.errore(std::string(e->chiave) + " deve essere un testo tra virgolette");
        bool& visto = diTitolo ? titolo : istruzioni;
        if (visto) r.errore(std::string(e->chiave) + " compare due volte");
        visto = true;
        (diTitolo ? p.titolo : p.istruzioni) = std::move(*e).prendiValore();
    }
    return p;
}

}  // namespace

std::string scriviEsercizio(const TEsercizio& esercizio) {
    std::string out = intestazione(formatoEsercizio) + "esercizio";
    for (const TCampoParametro& c : campiParametri)
        scriviVoce(out, voci()[*cercaVoce(c.nome)], esercizio.parametri.*c.testo, 0);
    scriviVoce(out, voci()[*cercaVoce("Seme")], {}, esercizio.seme);
    out += "\n";
    const TPresentazione& p = esercizio.presentazione;
    if (p.vuota()) return out;
    out += "presentazione titolo=";
    scriviTesto(out, p.titolo);
    out += " istruzioni=";
    scriviTesto(out, p.istruzioni);
    return out + "\n";
}

TEsercizio leggiEsercizio(std::string_view testo) {
    const TRigheFile file = righeDi(testo, formatoEsercizio, false);
    const auto& righe = file.righe;
    if (righe.empty()) {
        throw ErroreFormato(2, "manca la riga dell'esercizio: il file è troncato", ErroreFormato::Tipo::Troncato);
    }
    // Version 1 has the exercise alone; version 2 may add its presentation.
    const std::size_t ammesse = file.versione >= 2 ? 2 : 1;
    if (righe.size() > ammesse) throw ErroreFormato(righe[ammesse].first, "righe in più dopo l'esercizio");
    TEsercizio e = leggiRigaEsercizio(righe[0].second, righe[0].first);
    if (righe.size() == 2) e.presentazione = leggiPresentazione(righe[1].second, righe[1].first);
    return e;
}

namespace {

/// How the run reads a parameter's text; a parameter may be read in
/// several ways, in several places.
enum Lettura : unsigned {
    ComeIntero = 1,   ///< LeggiIntero
    ComeImporto = 2,  ///< LeggiImporto
    ComeModo = 4,     ///< compared with "casuali"
};

struct TLetture {
    CampoParametro campo;
    unsigned letture;
};

/// Where the model reads each parameter. The transport times and initial
/// stocks are copied into the run, whose copies are read both ways.
constexpr TLetture lettureParametri[] = {
    {&TParametri::durata, ComeIntero | ComeImporto},  // the automatic run; the advisor's time checks
    {&TParametri::R_pezzo, ComeImporto},
    {&TParametri::anno, ComeIntero | ComeImporto},        // the holding costs; the order quantities
    {&TParametri::venditemax, ComeIntero | ComeImporto},  // the draws; the order quantities
    {&TParametri::TipoVendite, ComeModo},
    {&TParametri::C_ordine_M, ComeImporto},
    {&TParametri::C_pezzo_M, ComeImporto},
    {&TParametri::C_scorte_M, ComeImporto},
    {&TParametri::C_ordine_N, ComeImporto},
    {&TParametri::C_pezzo_N, ComeImporto},
    {&TParametri::C_scorte_N, ComeImporto},
    {&TParametri::Viaggio_M, ComeIntero | ComeImporto},
    {&TParametri::viaggio_N, ComeIntero | ComeImporto},
    {&TParametri::Pos_M, ComeIntero | ComeImporto},
    {&TParametri::Pos_N1, ComeIntero | ComeImporto},
    {&TParametri::Pos_N2, ComeIntero | ComeImporto},
    {&TParametri::Pos_N3, ComeIntero | ComeImporto},
    {&TParametri::ScortaSicurezza, ComeImporto},
    {&TParametri::riduzione, ComeImporto},
    {&TParametri::moltiplicatore, ComeIntero},
};
static_assert(std::size(lettureParametri) == campiParametri.size());

unsigned lettureDi(CampoParametro campo) {
    for (const TLetture& l : lettureParametri) {
        if (l.campo == campo) return l.letture;
    }
    return ComeIntero | ComeImporto;  // not reached: every parameter is listed
}

/// " nome=valore", or the text quoted when it is no such value.
template <class Valore>
void scriviLettura(std::string& out, std::string_view nome, const std::optional<Valore>& valore,
                   std::string_view testo) {
    out.append(" ").append(nome).append("=");
    if (valore) {
        out += std::to_string(*valore);
    } else {
        scriviTesto(out, testo);
    }
}

constexpr std::string_view crockford = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

}  // namespace

std::string letturaParametro(CampoParametro campo, std::string_view testo) {
    const unsigned letture = lettureDi(campo);
    std::string out;
    if (letture & ComeIntero) scriviLettura(out, "intero", interoSeValido(testo), testo);
    if (letture & ComeImporto) {
        const auto importo = importoSeValido(testo);
        scriviLettura(out, "importo", importo ? std::optional(importo->conteggio) : std::nullopt, testo);
    }
    if (letture & ComeModo) out += testo == "casuali" ? " modo=casuali" : " modo=fisse";
    return out;
}

std::string formaCanonica(const TParametri& parametri, std::uint32_t seme) {
    std::string out = "esercizio 1\n";
    for (const TCampoParametro& c : campiParametri) {
        out.append(c.nome).append(letturaParametro(c.testo, parametri.*c.testo)).append("\n");
    }
    return out + "Seme=" + std::to_string(seme) + "\n";
}

TImpronta improntaDi(const TEsercizio& esercizio) {
    return {sha256(formaCanonica(esercizio.parametri, esercizio.seme))};
}

std::string testoImpronta(const TImpronta& impronta) {
    std::uint64_t alti = 0;  // the first 64 bits, of which the 60 highest are shown
    for (std::size_t i = 0; i < 8; ++i) alti = alti << 8 | impronta.digest[i];
    std::string t = "ES-";
    for (int cifra = 11; cifra >= 0; --cifra) t += crockford[(alti >> (4 + 5 * cifra)) & 0x1F];
    return t;
}

std::string impronta(const TEsercizio& esercizio) { return testoImpronta(improntaDi(esercizio)); }

std::string improntaDiFormatoVecchio(const TEsercizio& esercizio) {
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

bool sembraImprontaVecchia(std::string_view testo) {
    const auto esadecimale = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    return testo.size() == 11 && testo.starts_with("ES-") && std::all_of(testo.begin() + 3, testo.end(), esadecimale);
}

}  // namespace sim
