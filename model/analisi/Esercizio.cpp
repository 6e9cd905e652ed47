// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Esercizio.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "Numeri.h"
#include "RigaCambio.h"

namespace sim {

namespace {

/// The values of an exercise: the parameters, then the generator's state.
bool diEsercizio(const TVoce& v) { return v.tipo == TipoVoce::Parametro || v.tipo == TipoVoce::Seme; }

// The values may come in any order, but each parameter and the Seme must appear exactly once: a
// repeat is refused as it is met, a missing one by the loop at the end. The presentation is left
// empty here, for leggiEsercizio to fill.
TEsercizio leggiRigaEsercizio(std::string_view riga, std::size_t numero) {
    TLettoreRiga r(riga, numero);
    if (r.verbo() != "esercizio") r.errore("la seconda riga deve essere l'esercizio (esercizio)");
    TSimulazione valori;  // where the values read land, to be taken from it
    std::vector<bool> visto(voci().size());
    std::deque<std::string> testi;
    while (auto elemento = r.prossimo()) {
        const TModifica m = leggiVoce(r, std::move(*elemento), testi);
        const TVoce& v = voci()[m.voce];
        // Checked before the value is applied, so an order field or a display value in the line is
        // refused instead of quietly dropped.
        if (!diEsercizio(v)) r.errore(std::string(v.nome) + " non fa parte di un esercizio");
        if (visto[m.voce]) r.errore(std::string(v.nome) + " compare due volte");
        visto[m.voce] = true;
        applicaModifica(valori, m);
    }
    // Without this pass a missing parameter would keep the text that a new TSimulazione starts
    // with, and the exercise would differ from what the teacher wrote.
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
    const int versione = esercizio.calendario.vuoto() ? 2 : formatoEsercizio.versione;
    std::string out = intestazione(formatoEsercizio, versione) + "esercizio";
    for (const TCampoParametro& c : campiParametri)
        scriviVoce(out, voci()[*cercaVoce(c.nome)], esercizio.parametri.*c.testo, 0);
    scriviVoce(out, voci()[*cercaVoce("Seme")], {}, esercizio.seme);
    out += "\n";
    for (const TCambio& c : esercizio.calendario.cambi()) scriviCambio(out, c);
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
    // Version 1 has the exercise alone; version 2 may add its presentation,
    // version 3 its changes before that.
    TEsercizio e = leggiRigaEsercizio(righe[0].second, righe[0].first);
    std::size_t i = 1;
    std::vector<TCambio> cambi;
    for (; file.versione >= 3 && i < righe.size(); ++i) {
        TLettoreRiga r(righe[i].second, righe[i].first);
        if (r.verbo() != verboCalendario) break;
        cambi.push_back(leggiCambio(r, cambi));
    }
    e.calendario = TCalendario(std::move(cambi));
    if (file.versione >= 2 && i < righe.size()) {
        e.presentazione = leggiPresentazione(righe[i].second, righe[i].first);
        ++i;
    }
    if (i == righe.size()) return e;
    if (file.versione >= 3 && TLettoreRiga(righe[i].second, righe[i].first).verbo() == verboCalendario) {
        throw ErroreFormato(righe[i].first, "i cambi programmati stanno prima della presentazione");
    }
    throw ErroreFormato(righe[i].first, "righe in più dopo l'esercizio");
}

void impostaEsercizio(TSimulazione& sim, const TEsercizio& esercizio) {
    sim.parametri = esercizio.parametri;
    sim.generatore.Seme = esercizio.seme;
    sim.calendario = esercizio.calendario;
}

bool domandaCasuale(const TEsercizio& esercizio) {
    const auto casuali = [](std::string_view modo) { return modo == "casuali"; };  // as the step reads it
    return casuali(esercizio.parametri.TipoVendite) ||
           std::ranges::any_of(esercizio.calendario.cambi(), [&](const TCambio& c) {
               return c.campoProgrammabile().parametro == &TParametri::TipoVendite && casuali(c.testo);
           });
}

std::vector<std::string> cambiAnnunciati(const TCalendario& calendario) {
    std::vector<std::string> frasi;
    for (const TCambio& c : calendario.cambi()) {
        if (c.annuncio == Annuncio::Istruzioni)
            frasi.push_back("Dal giorno " + std::to_string(c.giorno) + " " + c.frase() + ".");
    }
    return frasi;
}

std::string istruzioniDaLeggere(const std::string& istruzioni, const TCalendario& calendario) {
    const std::vector<std::string> annunciati = cambiAnnunciati(calendario);
    std::string out = istruzioni;
    if (!annunciati.empty() && !out.empty()) out += out.ends_with('\n') ? "\n" : "\n\n";
    for (const std::string& frase : annunciati) out += frase + "\n";
    return out;
}

std::string annuncioDelGiorno(const TCalendario& calendario, std::int32_t giorno) {
    std::string frase;
    for (const TCambio& c : calendario.del(giorno)) {
        if (c.annuncio != Annuncio::Giorno) continue;
        frase += frase.empty() ? "Da oggi " : "; ";
        frase += c.frase();
    }
    return frase.empty() ? frase : frase + ".";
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

namespace {

/// A change's text as the run reads it: a parameter as that parameter is
/// read, a transport time of the run as both a count and an amount.
std::string letturaCambio(const TCambio& c) {
    const TCampoProgrammabile& campo = c.campoProgrammabile();
    if (campo.parametro) return letturaParametro(campo.parametro, c.testo);
    return letturaParametro(&TParametri::Viaggio_M, c.testo);  // read as the run reads its copy
}

}  // namespace

std::string formaCanonica(const TParametri& parametri, std::uint32_t seme, const TCalendario& calendario) {
    std::string out = calendario.vuoto() ? "esercizio 1\n" : "esercizio 2\n";
    for (const TCampoParametro& c : campiParametri) {
        out.append(c.nome).append(letturaParametro(c.testo, parametri.*c.testo)).append("\n");
    }
    out += "Seme=" + std::to_string(seme) + "\n";
    // The changes of one day are of different fields and play the same in
    // any order: the form takes them in the order of the fields.
    std::vector<const TCambio*> cambi;
    for (const TCambio& c : calendario.cambi()) cambi.push_back(&c);
    std::ranges::stable_sort(cambi, {}, [](const TCambio* c) { return std::pair(c->giorno, c->campo); });
    for (const TCambio* c : cambi) {
        out.append("cambio ").append(std::to_string(c->giorno)).append(" ").append(c->campoProgrammabile().nome);
        out.append(letturaCambio(*c)).append("\n");
    }
    return out;
}

TImpronta improntaDi(const TEsercizio& esercizio) {
    return {sha256(formaCanonica(esercizio.parametri, esercizio.seme, esercizio.calendario))};
}

TImpronta improntaSenzaCalendario(const TEsercizio& esercizio) {
    return {sha256(formaCanonica(esercizio.parametri, esercizio.seme))};
}

namespace {

/// Whether two changes must fall on the same day to be the same.
enum class QualeGiorno { Stesso, Qualunque };

/// The same change as the run reads it, on the same day or on any.
bool stessoCambio(const TCambio& a, const TCambio& b, QualeGiorno giorno) {
    return a.campo == b.campo && letturaCambio(a) == letturaCambio(b) &&
           (giorno == QualeGiorno::Qualunque || a.giorno == b.giorno);
}

}  // namespace

std::string differenzaDiCalendario(const TCalendario& esercizio, const TCalendario& corsa) {
    const auto trova = [](const TCalendario& in, const TCambio& c, QualeGiorno giorno) {
        return std::ranges::find_if(in.cambi(), [&](const TCambio& x) { return stessoCambio(c, x, giorno); });
    };
    for (const TCambio& c : esercizio.cambi()) {
        if (trova(corsa, c, QualeGiorno::Stesso) != corsa.cambi().end()) continue;
        const auto altrove = trova(corsa, c, QualeGiorno::Qualunque);
        if (altrove == corsa.cambi().end())
            return "senza il cambio " + c.breve() + " del giorno " + std::to_string(c.giorno);
        return "il cambio " + c.breve() + " al giorno " + std::to_string(altrove->giorno) + ", non al " +
               std::to_string(c.giorno);
    }
    for (const TCambio& c : corsa.cambi()) {
        if (trova(esercizio, c, QualeGiorno::Stesso) == esercizio.cambi().end())
            return "un cambio in più al giorno " + std::to_string(c.giorno) + ": " + c.breve();
    }
    return "altri cambi";  // the same changes would have given the same fingerprint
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
