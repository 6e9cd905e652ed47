// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClasseIntestazione.h"

#include <algorithm>

namespace sim {

namespace {

const char* const cheCosaDice =
    "«verificata»: il file è intero, ogni giorno coincide con la sua ripetizione e la corsa è stata giocata su "
    "questo esercizio solo con ciò che le finestre del programma permettono. Non può dimostrare che lo studente "
    "non abbia provato l'esercizio prima, né chi l'abbia giocata.";

const char* const inAula =
    "«giocata in aula»: il programma del docente ha giocato ogni giorno della corsa durante la lezione, con gli "
    "ordini arrivati dalle pagine degli studenti. Le squadre sono in classifica ai giorni che la lezione ha "
    "raggiunto.";

const char* const soloComplete =
    "In classifica solo le corse giocate fino alla durata dell'esercizio; le altre sono elencate sotto "
    "(«incompleta», «oltre la durata»). Le corse con gli stessi ordini negli stessi giorni sono «stessa partita».";

const char* const conteggi =
    "Giorni annullati: quelli che il file registra (un file modificato può tacerli). Giorni del consigliere: i "
    "giorni giocati con gli ordini che il consigliere proponeva.";

const char* const casuali =
    "In modo «casuali» la domanda viene dall'orologio del computer dello studente e non si può verificare: quelle "
    "corse hanno una classifica a parte, per differenza dal profitto del consigliere sulla stessa domanda.";

const char* const perValutare =
    "Per un esercizio da valutare: il modo «fisse», o una lezione in aula, dove il programma del docente gioca "
    "ogni corsa.";

}  // namespace

std::vector<std::string> intestazioneClasse(const std::vector<TVoceClasse>& voci, const TSceltaClasse& scelta) {
    const bool lezione = scelta.origine == OrigineCorse::Lezione;
    std::vector<std::string> righe{lezione ? inAula : cheCosaDice};
    if (!lezione) righe.emplace_back(soloComplete);
    righe.emplace_back(conteggi);
    if (std::any_of(voci.begin(), voci.end(), [](const TVoceClasse& v) { return v.casuali; }))
        righe.emplace_back(casuali);
    if (scelta.esercizio) {
        righe.push_back("In classifica solo l'esercizio " + testoImpronta(*scelta.esercizio) +
                        "; le corse degli altri sono «altro esercizio».");
    } else if (scelta.improntaVecchia) {
        righe.push_back("In classifica solo l'esercizio dall'impronta di formato vecchio " + *scelta.improntaVecchia +
                        ", che un file falsificato può avere: le sue corse lo dicono nelle note.");
    }
    if (!lezione) righe.emplace_back(perValutare);
    return righe;
}

}  // namespace sim
