// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClasseVoce.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <variant>

#include "FileCorsa.h"
#include "model/analisi/Confronto.h"
#include "model/analisi/Esame.h"
#include "model/analisi/GiorniDelConsigliere.h"
#include "model/analisi/Indicatori.h"
#include "model/analisi/Misura.h"
#include "model/analisi/NomeVisibile.h"
#include "model/giorno/Passo.h"

namespace sim {

namespace {

std::string testo(const std::optional<Currency>& c) { return c ? TestoImporto(*c) : ""; }

/// A file's name as the table shows it: from `cartella` when it is in it.
TNomeVisibile nomeDelFile(const std::string& percorso, const std::string& cartella) {
    if (cartella.empty()) return nomeVisibile(percorso);
    const std::filesystem::path relativo = std::filesystem::path(percorso).lexically_relative(cartella);
    const bool dentro = !relativo.empty() && *relativo.begin() != "..";
    return nomeVisibile(dentro ? relativo.string() : percorso);
}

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

std::string stato(const TFallo& f) {
    const std::string giorno = f.giorno ? " al giorno " + TestoIntero(*f.giorno) : "";
    switch (f.tipo) {
        case TFallo::Tipo::Alterata: return "alterata" + giorno;
        case TFallo::Tipo::FuoriMisura: return "non ammessa: " + f.cosa + giorno + ", fuori misura";
        case TFallo::Tipo::NonAmmessa: break;
    }
    return "non ammessa: " + f.cosa + giorno;
}

/// The first fault: the earlier of the two, the examination's on the same day.
std::optional<TFallo> primo(const std::optional<TFallo>& esame, const std::optional<TFallo>& misura) {
    if (!esame || !misura) return esame ? esame : misura;
    return misura->giorno.value_or(0) < esame->giorno.value_or(0) ? misura : esame;
}

/// The days the exercise plans: its length when it is a count, at most the
/// day limit, as the windows end a run.
std::int32_t giorniPrevisti(const TEsercizio& e) {
    const auto durata = interoSeValido(e.parametri.durata);
    return durata ? std::min(*durata, ultimoGiorno) : ultimoGiorno;
}

/// What the exercise is, as the table needs it; the parameters themselves,
/// which may be long, are let go.
struct TEsercizioDellaCorsa {
    TImpronta impronta;
    std::string improntaVecchia;
    std::int32_t giorni = 0;
    bool casuali = false;
    TImpronta senzaCalendario;
    TCalendario calendario;
};

TEsercizioDellaCorsa esercizioDi(const TEsercizio& e) {
    return {improntaDi(e),
            improntaDiFormatoVecchio(e),
            giorniPrevisti(e),
            domandaCasuale(e),
            improntaSenzaCalendario(e),
            e.calendario};
}

/// The figures of a run read and checked, from its ledger and the advisor's
/// run: its profit is the profit of what its days booked.
void cifre(TVoceClasse& v, const TCorsaLetta& corsa) {
    TRisultato& r = v.r;
    const TImporti importi = importiDelRegistro(corsa.giorni);
    v.profitto = profittoDi(importi);
    r.profitto = testo(v.profitto);
    const TIndicatori i = calcolaIndicatori(corsa.giorni);
    r.livelloServizio = i.livelloServizioTotale ? testoDecimale(*i.livelloServizioTotale * 100, 1) : "";
    r.vendutePerse = std::to_string(i.venditePerseTotali);
    r.acquisti = testo(importi.acquisti);
    r.ordini = testo(importi.ordini);
    r.mantenimento = testo(importi.mantenimento);
    const std::optional<Currency> consigliere = profittoDelConsigliere(corsa.giornale);
    r.profittoConsigliere = testo(consigliere);
    v.differenza = differenzaEsatta(v.profitto, consigliere);
    r.differenza = testo(v.differenza);
}

/// Where a run that broke no rule goes: another exercise's, one not played
/// to its length, or the ranking.
void classifica(TVoceClasse& v, const TEsercizioDellaCorsa& e, const TSceltaClasse& scelta) {
    const bool vecchia = scelta.improntaVecchia.has_value();
    // The fingerprints of earlier versions knew no schedule: a run with one is not of such an exercise.
    const bool scelto = vecchia ? e.calendario.vuoto() && *scelta.improntaVecchia == e.improntaVecchia
                                : !scelta.esercizio || *scelta.esercizio == e.impronta;
    if (vecchia && scelto) v.note.push_back("impronta di formato vecchio");
    const std::string giorni = std::to_string(v.giorni) + " giorni su " + std::to_string(e.giorni);
    if (!scelto && !vecchia && scelta.senzaCalendario == e.senzaCalendario) {
        // The exercise's parameters and state, played with other changes.
        v.gruppo = GruppoClasse::NonAmmessa;
        v.r.stato = "non ammessa: " + differenzaDiCalendario(scelta.calendario, e.calendario);
    } else if (!scelto) {
        v.gruppo = GruppoClasse::AltroEsercizio;
        v.r.stato = "altro esercizio";
    } else if (scelta.origine == OrigineCorse::Lezione) {
        // The lesson chose the length: its teams are ranked at the days it reached.
        v.gruppo = GruppoClasse::Classificata;
        v.r.stato = "giocata in aula";
        if (v.giorni < e.giorni) v.note.push_back(giorni + ": la lezione è finita prima");
    } else if (v.giorni != e.giorni) {
        v.gruppo = GruppoClasse::Incompleta;
        v.r.stato = (v.giorni < e.giorni ? "incompleta: " : "oltre la durata: ") + giorni;
    } else {
        v.gruppo = GruppoClasse::Classificata;
        v.r.stato = "verificata";
    }
}

void letta(TVoceClasse& v, TCorsaLetta corsa, const TSceltaClasse& scelta) {
    {
        // The run as it ends is not needed, and its texts may be long: they go now.
        [[maybe_unused]] const TIstantanea fine = std::move(corsa.fine);
    }
    // What the examination tells, taken before the replays below: the
    // parameters of its exercise may be long too.
    std::optional<TFallo> fallo;
    std::optional<TEsercizioDellaCorsa> esercizio;
    {
        const TEsame esame = esamina(corsa.giornale);
        v.giorni = esame.giorni;
        v.r.giorni = TestoIntero(esame.giorni);
        v.r.annullamenti = TestoIntero(esame.annullamenti);
        fallo = esame.fallo;
        if (esame.esercizio) esercizio = esercizioDi(*esame.esercizio);
    }
    TMisura misura;
    TGiorniDelConsigliere consigliere;
    ripassa(corsa.giornale, {&misura, &consigliere});
    cifre(v, corsa);
    v.r.giorniConsigliere = TestoIntero(consigliere.giorni());
    if (esercizio) {
        v.esercizio = esercizio->impronta;
        v.casuali = esercizio->casuali && scelta.origine == OrigineCorse::Consegne;
        v.r.esercizio = testoImpronta(esercizio->impronta);
        v.partita.emplace(corsa.giorni);
    }
    if (v.casuali) v.note.push_back("domanda non verificabile (modo casuali)");
    fallo = primo(fallo, misura.fallo());
    if (fallo) {
        v.gruppo = fallo->tipo == TFallo::Tipo::Alterata ? GruppoClasse::Difettosa : GruppoClasse::NonAmmessa;
        v.r.stato = stato(*fallo);
    } else {
        classifica(v, *esercizio, scelta);  // a run never confirmed has a fault
    }
    if (corsa.versione < 2) v.note.push_back("formato " + std::to_string(corsa.versione) + ", senza riga di fine");
}

}  // namespace

TVoceClasse voceDellaClasse(const TVoceElenco& voce, const TSceltaClasse& scelta) {
    TVoceClasse v;
    v.r.percorso = voce.percorso;
    const TNomeVisibile nome = nomeDelFile(voce.percorso, scelta.cartellaDeiNomi);
    v.r.file = nome.testo;
    if (nome.ambiguo) v.note.push_back("nome con caratteri ambigui");
    if (!voce.errore.empty()) {
        v.r.stato = "illeggibile: " + voce.errore;
    } else if (voce.stessoFileDi) {
        v.r.stato = "stesso file di " + nomeDelFile(*voce.stessoFileDi, scelta.cartellaDeiNomi).testo;
    } else if (auto esito = leggiFileCorsa(voce.percorso); auto* corsa = std::get_if<TCorsaLetta>(&esito)) {
        letta(v, std::move(*corsa), scelta);
    } else {
        v.r.stato = stato(std::get<TDifettoCorsa>(esito));
    }
    return v;
}

}  // namespace sim
