// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Terminale.h"

#include <unistd.h>

#include <charconv>
#include <iostream>
#include <map>

#include "NomeGiocatore.h"
#include "app/lezione/Ruoli.h"
#include "app/lezione/VistaGiocatore.h"
#include "model/analisi/Csv.h"
#include "model/giorno/Numeri.h"

namespace sim {

namespace {

using Tipo = TipoOperazioneLezione;
using Cella = TCellaCsv;

// Runs the teacher's typed commands inside Qt's event loop. The notifier calls leggi when standard
// input has something to read; leggi cuts it into lines and esegui runs each one. "stato" prints
// the table of teams, while the words in this map go to TAula::comando, which may answer with a
// refusal to print. An accepted command prints nothing here, and an accepted "fine" emits finita.
const std::map<std::string, Tipo, std::less<>> comandi = {
    {"inizia", Tipo::Inizia}, {"pausa", Tipo::Pausa},  {"riprendi", Tipo::Riprendi},
    {"giorno", Tipo::Giorno}, {"fine", Tipo::Termina},
};

/// A line to standard output, out at once.
void scrivi(const std::string& testo) { std::cout << testo << std::flush; }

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

std::string elenco(const std::vector<std::string_view>& parole) {
    std::string t;
    for (std::string_view p : parole) t += (t.empty() ? "" : " ") + std::string(p);
    return t;
}

std::string nomiDeiRuoli(InsiemeRuoli r) {
    std::vector<std::string_view> nomi;
    for (std::size_t i = 0; i < ruoli.size(); ++i) {
        if (r >> i & 1u) nomi.push_back(ruoli[i].nome);
    }
    return elenco(nomi);
}

const char* testoPresenza(Presenza p) {
    switch (p) {
        case Presenza::Collegato: return "collegato";
        case Presenza::Scollegato: return "scollegato";
        case Presenza::Assente: return "assente";
    }
    return "";
}

std::string ultimoOrdine(const TGiocatore& g) {
    if (!g.ultimoOrdine) return "";
    const TUltimoOrdine& u = *g.ultimoOrdine;
    return "giorno " + std::to_string(u.giorno) + ": " + u.campo + " = " + u.testo;
}

std::optional<long> numero(std::string_view t) {
    long v = 0;
    const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (errore != std::errc() || fine != t.data() + t.size()) return std::nullopt;
    return v;
}

std::string_view senzaSpazi(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

/// The player in the lesson called `nome` (case ignored), or why there is not one.
std::variant<std::size_t, std::string> giocatoreDetto(const TLezione& l, std::string_view nome) {
    const auto letto = nomeDelGiocatore(nome);
    const std::string chiave = chiaveDelNome(std::holds_alternative<std::string>(letto) ? std::get<std::string>(letto)
                                                                                         : std::string(nome));
    std::vector<std::size_t> trovati;
    for (std::size_t g = 0; g < l.giocatori().size(); ++g) {
        if (l.giocatori()[g].attivo() && chiaveDelNome(l.giocatori()[g].nome) == chiave) trovati.push_back(g);
    }
    if (trovati.empty()) return "nessun giocatore si chiama «" + std::string(nome) + "»";
    if (trovati.size() > 1) {
        std::string squadre;
        for (const std::size_t g : trovati)
            squadre += (squadre.empty() ? "" : ", ") + std::to_string(l.giocatori()[g].squadra + 1);
        return "più giocatori si chiamano «" + std::string(nome) + "» (squadre " + squadre +
               "): toglili dalla finestra della lezione";
    }
    return trovati.front();
}

/// The first free place of the team, from 0; none when it is full. A team past the last is new, all free.
std::optional<std::size_t> postoLibero(const TLezione& l, std::size_t squadra) {
    if (squadra == l.squadre()) return 0;
    const auto& t = l.titolari(squadra);
    for (std::size_t p = 0; p < t.size(); ++p) {
        if (!t[p]) return p;
    }
    return std::nullopt;
}

}  // namespace

TTerminale::TTerminale(TAula& aula, QObject* genitore)
    : QObject(genitore), aula_(aula), notifica_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&notifica_, &QSocketNotifier::activated, this, &TTerminale::leggi);
    connect(&aula_, &TAula::salvataggio, this, &TTerminale::salvataggio);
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
    if (riga == "stato") return scrivi(stato(aula_));
    if (riga == "giocatori") return scrivi(giocatori(aula_));
    TOperazioneLezione op;
    if (const auto c = comandi.find(riga); c != comandi.end()) {
        op.tipo = c->second;
    } else {
        const std::size_t spazio = riga.find(' ');
        auto letta = conArgomento(riga.substr(0, spazio),
                                  spazio == std::string::npos ? "" : std::string(senzaSpazi(riga.substr(spazio))));
        if (auto* perche = std::get_if<std::string>(&letta)) return scrivi("rifiutato: " + *perche + "\n");
        op = std::get<TOperazioneLezione>(std::move(letta));
    }
    const Tipo tipo = op.tipo;
    if (auto rifiuto = aula_.comando(std::move(op))) return scrivi("rifiutato: " + *rifiuto + "\n");
    if (tipo == Tipo::Termina) emit finita();
}

std::variant<TOperazioneLezione, std::string> TTerminale::conArgomento(const std::string& comando,
                                                                       const std::string& argomento) const {
    const TLezione& l = aula_.lezione();
    if (comando == "timer") {
        const auto secondi = numero(argomento);
        if (!secondi || *secondi < 0 || *secondi > 86400) return "timer vuole i secondi, da 0 a 86400";
        return TOperazioneLezione{.tipo = Tipo::Timer, .giorno = *secondi};
    }
    if (comando == "rimuovi" && !argomento.empty()) {
        const auto g = giocatoreDetto(l, argomento);
        if (const auto* perche = std::get_if<std::string>(&g)) return *perche;
        return TOperazioneLezione{.tipo = Tipo::Rimuovi, .giocatore = static_cast<std::int64_t>(std::get<std::size_t>(g))};
    }
    if (comando == "sposta") {
        const std::size_t spazio = argomento.rfind(' ');
        const auto squadra = spazio == std::string::npos ? std::nullopt : numero(argomento.substr(spazio + 1));
        if (!squadra) return "sposta vuole il nome e il numero della squadra";
        const auto g = giocatoreDetto(l, senzaSpazi(std::string_view(argomento).substr(0, spazio)));
        if (const auto* perche = std::get_if<std::string>(&g)) return *perche;
        if (*squadra < 1 || static_cast<std::size_t>(*squadra) > l.squadre() + 1)
            return "non c'è la squadra " + std::to_string(*squadra);
        const auto posto = postoLibero(l, static_cast<std::size_t>(*squadra - 1));
        if (!posto) return "la squadra " + std::to_string(*squadra) + " è al completo";
        return TOperazioneLezione{.tipo = Tipo::Sposta,
                                  .giocatore = static_cast<std::int64_t>(std::get<std::size_t>(g)),
                                  .squadra = *squadra - 1,
                                  .posto = static_cast<std::int64_t>(*posto)};
    }
    return "comando sconosciuto: " + (argomento.empty() ? comando : comando + " " + argomento);
}

void TTerminale::salvataggio() {
    if (const auto& guasto = aula_.guastoSalvataggio()) {
        std::cerr << "simulazione-aula: il salvataggio non riesce (" << *guasto
                  << "): gli ordini non vengono registrati finché non funziona di nuovo" << std::endl;
    } else {
        std::cerr << "simulazione-aula: il salvataggio funziona di nuovo" << std::endl;
    }
}

std::string TTerminale::stato(const TAula& aula) {
    const TLezione& l = aula.lezione();
    std::string csv;
    rigaCsv(csv,
            {{Cella::Tipo::Testo, "squadra"},
             {Cella::Tipo::Testo, "giocatori"},
             {Cella::Tipo::Testo, "giorno"},
             {Cella::Tipo::Testo, "profitto"},
             {Cella::Tipo::Testo, "attesa"}},
            FormatoCsv::Italiano);
    for (std::size_t s = 0; s < l.squadre(); ++s) {
        const std::string numero = TestoIntero(static_cast<std::int32_t>(s + 1));
        const std::string nomi = giocatoriDi(l, s), giorno = TestoIntero(l.squadra(s).giorno());
        const std::string attesa = elenco(campiDi(l.attesi(s)));
        rigaCsv(csv,
                {{Cella::Tipo::Numero, numero},
                 {Cella::Tipo::Testo, nomi},
                 {Cella::Tipo::Numero, giorno},
                 {Cella::Tipo::Numero, l.squadra(s).stato().Profitto.str()},
                 {Cella::Tipo::Testo, attesa}},
                FormatoCsv::Italiano);
    }
    return csv;
}

std::string TTerminale::giocatori(const TAula& aula) {
    const TLezione& l = aula.lezione();
    std::string csv;
    rigaCsv(csv,
            {{Cella::Tipo::Testo, "giocatore"},
             {Cella::Tipo::Testo, "squadra"},
             {Cella::Tipo::Testo, "ruoli"},
             {Cella::Tipo::Testo, "presenza"},
             {Cella::Tipo::Testo, "ultimo ordine"}},
            FormatoCsv::Italiano);
    for (std::size_t g = 0; g < l.giocatori().size(); ++g) {
        const TGiocatore& giocatore = l.giocatori()[g];
        if (!giocatore.attivo()) continue;
        rigaCsv(csv,
                {{Cella::Tipo::Testo, giocatore.nome},
                 {Cella::Tipo::Numero, TestoIntero(static_cast<std::int32_t>(giocatore.squadra + 1))},
                 {Cella::Tipo::Testo, nomiDeiRuoli(l.ruoliDi(g))},
                 {Cella::Tipo::Testo, testoPresenza(aula.presenza(g))},
                 {Cella::Tipo::Testo, ultimoOrdine(giocatore)}},
                FormatoCsv::Italiano);
    }
    return csv;
}

}  // namespace sim
