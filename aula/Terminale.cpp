// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Terminale.h"

#include <unistd.h>

#include <iostream>
#include <map>

#include "app/lezione/Ruoli.h"
#include "app/lezione/VistaGiocatore.h"
#include "model/analisi/Csv.h"
#include "model/giorno/Numeri.h"

namespace sim {

namespace {

using Tipo = TipoOperazioneLezione;

// Runs the teacher's typed commands inside Qt's event loop. The notifier calls leggi when standard
// input has something to read; leggi cuts it into lines and esegui runs each one. "stato" prints
// the table of teams, while the words in this map go to TAula::comando, which may answer with a
// refusal to print. An accepted command prints nothing here, and an accepted "fine" emits finita.
const std::map<std::string, Tipo, std::less<>> comandi = {
    {"inizia", Tipo::Inizia}, {"pausa", Tipo::Pausa},  {"riprendi", Tipo::Riprendi},
    {"giorno", Tipo::Giorno}, {"fine", Tipo::Termina},
};

std::string giocatoriDi(const TLezione& l, std::size_t squadra) {
    std::string nomi;
    for (const auto& g : l.titolari(squadra)) {
        // A role may have no holder; skipping it before the comma is added keeps the list free of
        // gaps.
        if (!g) continue;
        if (!nomi.empty()) nomi += ", ";
        nomi += l.giocatori()[*g].nome;
    }
    return nomi;
}

std::string attesi(const TLezione& l, std::size_t squadra) {
    std::string campi;
    for (std::string_view c : campiDi(l.attesi(squadra))) campi += (campi.empty() ? "" : " ") + std::string(c);
    return campi;
}

}  // namespace

TTerminale::TTerminale(TAula& aula, QObject* genitore)
    : QObject(genitore), aula_(aula), notifica_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&notifica_, &QSocketNotifier::activated, this, &TTerminale::leggi);
}

void TTerminale::leggi() {
    char buffer[4096];
    // One read for each activation: the notifier has said there is input, so this does not block
    // the loop, and whatever is left activates it again.
    const ssize_t letti = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // Covers both end of input and a read error. Left enabled, the notifier would keep firing at
    // end of input.
    if (letti <= 0) {
        notifica_.setEnabled(false);  // the input ended: the lesson goes on without it
        return;
    }
    resto_.append(buffer, static_cast<std::size_t>(letti));
    // A command runs only once its newline has come; the rest waits in resto_. If "pau" arrives
    // first and "sa\ngiorno\n" later, the second call runs pausa and then giorno.
    for (std::size_t fine; (fine = resto_.find('\n')) != std::string::npos;) {
        std::string riga = resto_.substr(0, fine);
        resto_.erase(0, fine + 1);
        // Lines ended by CR LF would otherwise match no command.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        esegui(riga);
    }
}

void TTerminale::esegui(const std::string& riga) {
    if (riga.empty()) return;
    if (riga == "stato") {
        std::cout << stato(aula_) << std::flush;
        return;
    }
    const auto c = comandi.find(riga);
    if (c == comandi.end()) {
        std::cout << "rifiutato: comando sconosciuto: " << riga << std::endl;
        return;
    }
    // A value here is the reason for the refusal; an empty result means the command was carried
    // out.
    if (auto rifiuto = aula_.comando({.tipo = c->second})) {
        std::cout << "rifiutato: " << *rifiuto << std::endl;
        return;
    }
    // Comes after the refusal check, since the program quits on this signal: a refused "fine" must
    // leave the lesson running.
    if (c->second == Tipo::Termina) emit finita();
}

std::string TTerminale::stato(const TAula& aula) {
    const TLezione& l = aula.lezione();
    std::string csv;
    rigaCsv(csv,
            {{TCellaCsv::Tipo::Testo, "squadra"},
             {TCellaCsv::Tipo::Testo, "giocatori"},
             {TCellaCsv::Tipo::Testo, "giorno"},
             {TCellaCsv::Tipo::Testo, "profitto"},
             {TCellaCsv::Tipo::Testo, "attesa"}},
            FormatoCsv::Italiano);
    for (std::size_t s = 0; s < l.squadre(); ++s) {
        // Teams count from 0 in the code and from 1 in the table.
        const std::string numero = TestoIntero(static_cast<std::int32_t>(s + 1));
        const std::string nomi = giocatoriDi(l, s), giorno = TestoIntero(l.squadra(s).giorno()), attesa = attesi(l, s);
        // The cells must keep the order of the header row above.
        rigaCsv(csv,
                {{TCellaCsv::Tipo::Numero, numero},
                 {TCellaCsv::Tipo::Testo, nomi},
                 {TCellaCsv::Tipo::Numero, giorno},
                 {TCellaCsv::Tipo::Numero, l.squadra(s).stato().Profitto.str()},
                 {TCellaCsv::Tipo::Testo, attesa}},
                FormatoCsv::Italiano);
    }
    return csv;
}

}  // namespace sim
