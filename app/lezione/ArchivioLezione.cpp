// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivioLezione.h"

#include <unordered_map>
#include <vector>

#include "GiocatoriLezione.h"
#include "app/Classe.h"
#include "app/File.h"
#include "app/FileCorsa.h"
#include "model/analisi/Esercizio.h"

namespace sim {

namespace {

std::string numeroDellaSquadra(std::size_t squadra) {
    std::string numero = std::to_string(squadra + 1);
    if (numero.size() < 3) numero.insert(0, 3 - numero.size(), '0');
    return numero;
}

const char* const chiHaGiocatoCosa =
    "Giocatori: chi ha avuto un posto nella squadra. Magazzino, Negozio 1, Negozio 2, Negozio 3: chi ha giocato il "
    "ruolo e per quanti giorni; «consigliere» i giorni in cui il ruolo non aveva un giocatore o il suo giocatore era "
    "assente. Giorni del consigliere conta i giorni in cui tutti e quattro gli ordini erano del consigliere.";

/// The class table of the teams' files in `cartella`, named from it, each
/// team's row with its players.
TClasse classeConGiocatori(const TLezione& lezione, const std::string& cartella, const std::vector<std::string>& file) {
    TSceltaClasse scelta = sceltaDi(lezione.impostazioni().esercizio, OrigineCorse::Lezione);
    scelta.cartellaDeiNomi = cartella;
    TClasse classe = risultatiClasse(file, scelta);
    classe.intestazione.emplace_back(chiHaGiocatoCosa);
    classe.colonneAggiunte.emplace_back("Giocatori");
    for (const TRuolo& r : ruoli) classe.colonneAggiunte.emplace_back(r.parola);
    std::unordered_map<std::string, std::size_t> squadre;
    for (std::size_t i = 0; i < file.size(); ++i) squadre.emplace(file[i], i);
    for (TRisultato& riga : classe.righe) {
        const std::size_t s = squadre.at(riga.percorso);
        riga.aggiunte.push_back(nomiDellaSquadra(lezione, s));
        for (const TRuolo& r : ruoli) riga.aggiunte.push_back(chiHaGiocato(lezione, s, r));
    }
    return classe;
}

}  // namespace

std::string fileDellaSquadra(std::size_t squadra) { return "squadra-" + numeroDellaSquadra(squadra) + ".simcorsa"; }

std::string fileGiocatoriDellaSquadra(std::size_t squadra) {
    return "squadra-" + numeroDellaSquadra(squadra) + ".giocatori.txt";
}

void salvaLezione(const TLezione& lezione, const std::string& cartella) {
    std::vector<std::string> file;
    for (std::size_t i = 0; i < lezione.squadre(); ++i) {
        file.push_back(cartella + "/" + fileDellaSquadra(i));
        salvaFileCorsa(file.back(), lezione.squadra(i).corsa().giornale());
        scriviFileAtomico(cartella + "/" + fileGiocatoriDellaSquadra(i), giocatoriDellaSquadra(lezione, i));
    }
    scriviFileAtomico(cartella + "/risultati.csv", risultatiCsv(classeConGiocatori(lezione, cartella, file)));
    scriviFileAtomico(cartella + "/giocatori.csv", giocatoriCsv(lezione));
}

}  // namespace sim
