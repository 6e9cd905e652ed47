// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Classe.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <variant>

#include "ElencoCorse.h"
#include "FileCorsa.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Csv.h"
#include "model/analisi/Esame.h"
#include "model/analisi/Indicatori.h"
#include "model/analisi/Registro.h"

namespace sim {

namespace {

/// The parts of the table, in their order.
enum class Gruppo { Verificata, AltroEsercizio, NonAmmessa, Difettosa };

// A row while the table is being built. The days and the profit are kept as numbers beside their
// texts in r, because primaDi and posiziona compare values: as texts, "9" would sort after "10".
// The default group is the one difettosa relies on.
struct TRiga {
    TRisultato r;
    Gruppo gruppo = Gruppo::Difettosa;
    std::optional<Currency> profitto;
    std::int32_t giorni = 0;
    std::optional<std::uint64_t> gioco;  ///< what was played, for a run with an exercise: equal runs, equal value
};

// An amount that is missing becomes an empty cell, not a zero.
std::string testo(const std::optional<Currency>& c) { return c ? TestoImporto(*c) : ""; }

// The cases cover the kinds one by one with no default branch; the empty text at the end is
// reached only by a value outside them.
std::string stato(const TDifettoCorsa& d) {
    using T = TDifettoCorsa::Tipo;
    switch (d.tipo) {
        case T::Illeggibile: return "illeggibile: " + d.motivo;
        case T::Vuoto: return "vuoto";
        case T::NonDiCorsa: return "non è un file di corsa";
        case T::Recente: return "di una versione più recente";
        case T::Troncato: return "troncata";
        case T::Malformato: return "malformata: " + d.motivo;
        case T::Alterato: return d.giorno.empty() ? "alterata" : "alterata al giorno " + d.giorno;
    }
    return {};
}

std::string nonAmmessa(const TFallo& f) {
    return "non ammessa: " + f.cosa + (f.giorno ? " al giorno " + TestoIntero(*f.giorno) : "");
}

/// What a run's row tells beside its figures: an old format, a length other
/// than the planned one.
std::string note(const TCorsaLetta& corsa, const TEsame& esame) {
    std::vector<std::string> n;
    if (corsa.versione < 2) n.push_back("formato " + std::to_string(corsa.versione) + ", senza riga di fine");
    if (esame.esercizio) {
        // A planned length that does not read as a whole number gives no note, since there is
        // nothing to compare the days with.
        const auto durata = interoSeValido(esame.esercizio->parametri.durata);
        if (durata && *durata != esame.giorni)
            n.push_back(std::to_string(esame.giorni) + " giorni su " + TestoIntero(*durata));
    }
    std::string t;
    for (const std::string& x : n) t += (t.empty() ? "" : "; ") + x;
    return t;
}

/// The figures of a run read and checked, from its ledger and the advisor's:
/// its profit is the profit of what its days booked.
void cifre(TRisultato& r, const TCorsaLetta& corsa, const std::optional<Currency>& profitto) {
    // The profit comes from the caller, which also keeps it as a number for the sorting, so the
    // text shown and the order of the rows rest on the same value.
    r.profitto = testo(profitto);
    const TIndicatori i = calcolaIndicatori(corsa.giorni);
    r.livelloServizio = i.livelloServizioTotale ? testoDecimale(*i.livelloServizioTotale * 100, 1) : "";
    r.vendutePerse = std::to_string(i.venditePerseTotali);
    const TImporti importi = importiDelRegistro(corsa.giorni);
    r.acquisti = testo(importi.acquisti);
    r.ordini = testo(importi.ordini);
    r.mantenimento = testo(importi.mantenimento);
    // The advisor's ledger is derived from this run's own journal, then goes through the same two
    // functions as the student's, so that the two profits are comparable.
    const std::optional<Currency> pc = profittoDi(importiDelRegistro(registroDelConsigliere(corsa.giornale)));
    r.profittoConsigliere = testo(pc);
    r.differenza = testo(differenzaEsatta(profitto, pc));
}

// Fills the row first and chooses its group last, because the choice needs the exercise's
// fingerprint. The figures are written for every run that could be read, even one that will not be
// ranked.
TRiga letta(const std::string& file, const TCorsaLetta& corsa, const std::optional<std::string>& scelto) {
    TRiga v;
    v.r.file = file;
    v.profitto = profittoDi(importiDelRegistro(corsa.giorni));
    cifre(v.r, corsa, v.profitto);
    const TEsame esame = esamina(corsa.giornale);
    v.giorni = esame.giorni;
    v.r.giorni = TestoIntero(esame.giorni);
    v.r.annullamenti = TestoIntero(esame.annullamenti);
    v.r.giorniConsigliere = TestoIntero(esame.giorniConsigliere);
    v.r.note = note(corsa, esame);
    // Without an exercise the fingerprint stays empty and gioco stays unset, so segnaUguali passes
    // over the run.
    if (esame.esercizio) {
        v.r.esercizio = impronta(*esame.esercizio);
        v.gioco = esame.impronta;
    }
    // The order of the tests matters: a run that is not admitted says so even when it also belongs
    // to another exercise than the chosen one.
    if (esame.fallo) {
        v.gruppo = Gruppo::NonAmmessa;
        v.r.stato = nonAmmessa(*esame.fallo);
    } else if (scelto && *scelto != v.r.esercizio) {
        v.gruppo = Gruppo::AltroEsercizio;
        v.r.stato = "altro esercizio";
    } else {
        v.gruppo = Gruppo::Verificata;
        v.r.stato = "verificata";
    }
    return v;
}

TRiga difettosa(const std::string& file, std::string stato) {
    TRiga v;
    v.r.file = file;
    v.r.stato = std::move(stato);
    return v;
}

// A folder that could not be listed arrives with its reason and is not opened as a file. Otherwise
// the reading yields either a run or a defect, and both become a row, so one bad entry does not
// stop the table.
TRiga voce(const TVoceElenco& e, const std::optional<std::string>& scelto) {
    if (!e.errore.empty()) return difettosa(e.percorso, "illeggibile: " + e.errore);
    const auto esito = leggiFileCorsa(e.percorso);
    if (const auto* corsa = std::get_if<TCorsaLetta>(&esito)) return letta(e.percorso, *corsa, scelto);
    return difettosa(e.percorso, stato(std::get<TDifettoCorsa>(esito)));
}

/// Verified runs by exercise, then the longest first, then best profit; the
/// rest by name.
bool primaDi(const TRiga& a, const TRiga& b) {
    // Relies on the order in which Gruppo declares its values: moving one there moves its part of
    // the table.
    if (a.gruppo != b.gruppo) return a.gruppo < b.gruppo;
    if (a.gruppo == Gruppo::Verificata) {
        if (a.r.esercizio != b.r.esercizio) return a.r.esercizio < b.r.esercizio;
        if (a.giorni != b.giorni) return a.giorni > b.giorni;
        // A missing profit counts as the lowest amount, so it goes after the others of its
        // exercise and length.
        const Currency minimo{INT64_MIN};
        if (a.profitto != b.profitto) return a.profitto.value_or(minimo) > b.profitto.value_or(minimo);
    }
    return a.r.file < b.r.file;
}

/// Ranks within each exercise and length; equal profits share a rank.
void posiziona(std::vector<TRiga>& voci) {
    std::size_t primo = 0;  // the first of the current group
    for (std::size_t i = 0; i < voci.size() && voci[i].gruppo == Gruppo::Verificata; ++i) {
        const bool stessoGruppo =
            i > 0 && voci[i - 1].r.esercizio == voci[i].r.esercizio && voci[i - 1].giorni == voci[i].giorni;
        if (!stessoGruppo) primo = i;
        // Two missing profits also compare equal, and share a rank.
        const bool pari = stessoGruppo && voci[i - 1].profitto == voci[i].profitto;
        voci[i].r.posizione = pari ? voci[i - 1].r.posizione : std::to_string(i - primo + 1);
    }
}

/// Runs of one exercise played alike name one another.
void segnaUguali(std::vector<TRiga>& voci) {
    std::map<std::pair<std::string, std::uint64_t>, std::vector<std::size_t>> giochi;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (voci[i].gioco) giochi[{voci[i].r.esercizio, *voci[i].gioco}].push_back(i);
    }
    for (const auto& [gioco, uguali] : giochi) {
        for (const std::size_t i : uguali) {
            // A run that is alone has no other to name, and index 1 below would not exist.
            if (uguali.size() < 2) break;
            // The first row names the second and the rest name the first: with rows 2, 5 and 7
            // alike, 2 names 5, while 5 and 7 name 2.
            const std::size_t altro = uguali[i == uguali.front() ? 1 : 0];
            std::string& n = voci[i].r.note;
            n = "uguale a " + voci[altro].r.file + (n.empty() ? "" : "; " + n);
        }
    }
}

}  // namespace

// Every entry is read before the sorting, since ranks and equal runs depend on the whole set.
// Repeated paths are not merged: a file listed twice gives two rows.
std::vector<TRisultato> risultatiClasse(const std::vector<std::string>& percorsi,
                                        const std::optional<std::string>& esercizio) {
    std::vector<TRiga> voci;
    for (const TVoceElenco& e : elencaCorse(percorsi)) voci.push_back(voce(e, esercizio));
    std::stable_sort(voci.begin(), voci.end(), primaDi);
    posiziona(voci);
    segnaUguali(voci);
    std::vector<TRisultato> risultati;
    // Only the texts leave this function; the group and the numbers used for ordering are dropped
    // with the rows.
    for (TRiga& v : voci) risultati.push_back(std::move(v.r));
    return risultati;
}

std::string risultatiCsv(const std::vector<TRisultato>& risultati, FormatoCsv formato) {
    using R = TRisultato;
    // Inside this function these names hide the functions above, testo among them.
    constexpr auto testo = TCellaCsv::Tipo::Testo, numero = TCellaCsv::Tipo::Numero;
    struct Colonna {
        std::string_view titolo;
        std::string R::*campo;
        TCellaCsv::Tipo tipo;
    };
    // The one place that ties a title, a field and a cell type together: header and rows both
    // follow it, so a column is added or moved here alone.
    static constexpr Colonna colonne[] = {
        {"File", &R::file, testo},
        {"Esercizio", &R::esercizio, testo},
        {"Posizione", &R::posizione, numero},
        {"Giorni", &R::giorni, numero},
        {"Profitto", &R::profitto, numero},
        {"Livello di servizio (%)", &R::livelloServizio, numero},
        {"Vendite perse", &R::vendutePerse, numero},
        {"Costo acquisto", &R::acquisti, numero},
        {"Costo ordini", &R::ordini, numero},
        {"Costo mantenimento", &R::mantenimento, numero},
        {"Profitto del consigliere", &R::profittoConsigliere, numero},
        {"Differenza", &R::differenza, numero},
        {"Giorni annullati", &R::annullamenti, numero},
        {"Giorni del consigliere", &R::giorniConsigliere, numero},
        {"Stato", &R::stato, testo},
        {"Note", &R::note, testo},
    };
    std::string out;
    std::vector<TCellaCsv> celle;
    // Titles are text even above numeric columns. This also gives celle one cell per column, which
    // the rows below overwrite by index.
    for (const Colonna& c : colonne) celle.push_back({testo, c.titolo});
    rigaCsv(out, celle, formato);
    for (const TRisultato& r : risultati) {
        for (std::size_t c = 0; c < std::size(colonne); ++c) celle[c] = {colonne[c].tipo, r.*colonne[c].campo};
        rigaCsv(out, celle, formato);
    }
    return out;
}

}  // namespace sim
