// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Console.h"

#include <array>
#include <charconv>
#include <istream>
#include <ostream>

#include "app/FileEsercizio.h"
#include "model/analisi/Utf8.h"
#include "model/giorno/Collegamenti.h"
#include "model/giorno/Numeri.h"

namespace sim {

namespace {

// Runs a text script against the simulation, one command a line. eseguiRiga reads and splits a
// line, comando picks the verb, and the verbs read or write fields directly or call the event
// handlers in gestori_. Opening the Dati window starts a nested loop in apriDati on the same
// input, so the commands that follow run inside it until the window closes. datiAperto_ decides
// which commands are accepted meanwhile, and fineIngresso_ stops both loops. Replies and refusals
// go to the output, and a refusal does not end the script.
bool daSaltare(std::string_view riga) {
    // Only spaces make a line blank, and '#' counts only in the first column: " # x" goes on as a
    // command with an empty verb and is refused.
    return riga.empty() || riga.front() == '#' || riga.find_first_not_of(' ') == std::string_view::npos;
}

/// The one character that `testo` holds: exactly one well-formed UTF-8
/// sequence. Nothing for none, more than one, or bytes that are not UTF-8.
std::optional<char32_t> carattereUnico(std::string_view testo) {
    char32_t c = 0;
    // The sequence must span the whole text: in "ab" it covers one byte of two, so there is no
    // single character.
    if (testo.empty() || sequenzaUtf8(testo, &c) != testo.size()) return std::nullopt;
    return c;
}

/// One or more ASCII digits with a value from 0 to 2^32 - 1.
std::optional<std::uint32_t> seme(std::string_view testo) {
    std::uint64_t v = 0;
    if (testo.empty()) return std::nullopt;
    for (const char c : testo) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<unsigned>(c - '0');
        // Checked at each digit, so v stays far below the 64-bit limit however long the text:
        // 4294967296 is refused at its tenth digit.
        if (v > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::uint32_t>(v);
}

}  // namespace

void TConsole::esegui() {
    // Before the first line is read, so that a "set Seme" in the script has the last word.
    sim_.generatore.Semina();
    gestori_.attivazione();
    while (eseguiRiga()) {
    }
    out_.flush();
}

// False only at the end, never for a refused command. The end is remembered, so when it comes
// inside the Dati window the outer loop stops too.
bool TConsole::eseguiRiga() {
    std::string riga;
    if (fineIngresso_ || !std::getline(in_, riga)) {
        fineIngresso_ = true;
        return false;
    }
    // getline leaves the '\r' of a CRLF line, which would otherwise end up in the argument.
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    if (daSaltare(riga)) return true;

    const std::string_view r = riga;
    // Split at the first space only: the argument keeps its other spaces, and "get " has an empty
    // argument rather than none.
    const std::size_t spazio = r.find(' ');
    if (spazio == std::string_view::npos) {
        comando(r, std::nullopt);
    } else {
        comando(r.substr(0, spazio), r.substr(spazio + 1));
    }
    // An output that cannot be written ends the script as the end of input
    // does: nothing more is read, every open display closes.
    if (!out_.flush()) fineIngresso_ = true;
    return !fineIngresso_;
}

void TConsole::comando(std::string_view verbo, std::optional<std::string_view> argomento) {
    // "undo\t" names undo with something after it, as "undo x" does.
    const std::string_view nome = verbo.substr(0, verbo.find('\t'));
    if (nome == "dump" || nome == "close" || nome == "undo") {
        if (argomento || nome.size() < verbo.size()) return rifiuta("il comando non prende argomenti");
        if (verbo == "dump") return dump();
        return verbo == "close" ? close() : undo();
    }
    const bool conArgomento = verbo == "set" || verbo == "get" || verbo == "click" || verbo == "key" ||
                              verbo == "save" || verbo == "open" || verbo == "schedule" || verbo == "exercise";
    if (!conArgomento) return rifiuta("comando sconosciuto");
    if (!argomento) return rifiuta("manca l'argomento");
    if (verbo == "set") return set(*argomento);
    if (verbo == "get") return get(*argomento);
    if (verbo == "click") return click(*argomento);
    if (verbo == "key") return key(*argomento);
    if (verbo == "schedule") return schedule(*argomento);
    if (verbo == "exercise") return exercise(std::string(*argomento));
    if (datiAperto_) return rifiuta("la finestra Dati è aperta");
    if (verbo == "save") return static_cast<void>(gestori_.salvaCorsa(std::string(*argomento)));
    open(std::string(*argomento));
}

void TConsole::open(const std::string& percorso) {
    // An exercise file says so on its first line; anything else is opened as a run.
    if (sembraUnEsercizio(percorso)) {
        gestori_.apriEsercizio(percorso);
    } else {
        gestori_.apriCorsa(percorso);
    }
}

void TConsole::schedule(std::string_view argomento) {
    if (!datiAperto_ || !corsa_.confermaVisibile) return rifiuta("i cambi si aggiungono prima della conferma dei dati");
    const std::size_t spazio = argomento.find(' ');
    const std::string_view giorno = argomento.substr(0, spazio);
    const std::string_view resto = spazio == std::string_view::npos ? std::string_view() : argomento.substr(spazio + 1);
    std::int64_t d = 0;
    const auto [fine, errore] = std::from_chars(giorno.data(), giorno.data() + giorno.size(), d);
    if (giorno.empty() || giorno.front() == '-' || errore != std::errc() || fine != giorno.data() + giorno.size()) {
        return rifiuta("il giorno deve essere un numero");
    }
    const std::size_t uguale = resto.find('=');
    if (uguale == std::string_view::npos) return rifiuta("manca '='");
    const std::string_view campo = resto.substr(0, uguale);
    if (const auto motivo = motivoRifiutoCambio(sim_.calendario.cambi(), d, campo)) return rifiuta(*motivo);
    const TCambio cambio{static_cast<std::int32_t>(d), *campoProgrammabile(campo),
                         std::string(resto.substr(uguale + 1))};
    corsa_.impostaCalendario(sim_.calendario.con(cambio));
}

void TConsole::exercise(const std::string& percorso) {
    const std::optional<TEsercizio> esercizio = gestori_.esercizioDellaCorsa();
    if (!esercizio) return rifiuta("nessuna corsa confermata");
    gestori_.salvaEsercizio(percorso, esercizio->presentazione, esercizio->calendario);
}

void TConsole::undo() {
    if (datiAperto_) return rifiuta("la finestra Dati è aperta");
    if (!corsa_.annullabile()) return rifiuta("nessun giorno da annullare");
    gestori_.annullaGiorno();
}

void TConsole::set(std::string_view argomento) {
    // The first '=' divides name and value, so a value may hold more of them, or be empty, which
    // clears a text field.
    const std::size_t uguale = argomento.find('=');
    if (uguale == std::string_view::npos) return rifiuta("manca '='");
    const std::string_view campo = argomento.substr(0, uguale);
    const std::string_view valore = argomento.substr(uguale + 1);
    if (TTesto* t = testo(campo)) {
        *t = valore;
    } else if (campo == "Seme") {
        const auto s = seme(valore);
        if (!s) return rifiuta("Seme deve essere un intero da 0 a 4294967295");
        sim_.generatore.Seme = *s;
    } else if (visualizzato(campo)) {
        // Known to visualizzato but not a text field: the value is derived or a display flag, so
        // it can be read and not set.
        rifiuta("campo di sola lettura");
    } else {
        rifiuta("campo sconosciuto");
    }
}

void TConsole::get(std::string_view campo) {
    if (const TTesto* t = testo(campo)) {
        out_ << campo << '=' << t->str() << '\n';
    } else if (const auto v = visualizzato(campo)) {
        out_ << campo << '=' << *v << '\n';
    } else {
        rifiuta("campo sconosciuto");
    }
}

void TConsole::dump() {
    for (const TCampoStato& c : campiStato) out_ << c.nome << '=' << (sim_.stato.*c.testo).str() << '\n';
    for (const TCampoParametro& c : campiParametri) out_ << c.nome << '=' << (sim_.parametri.*c.testo).str() << '\n';
    // Two passes over the same table, so that all the bars come before the vehicles. The names
    // come from the table visualizzato searches, so the result can be dereferenced.
    for (const TCollegamento& l : collegamenti) out_ << l.nomeBarra << '=' << *visualizzato(l.nomeBarra) << '\n';
    for (const TCollegamento& l : collegamenti) out_ << l.nomeVeicolo << '=' << *visualizzato(l.nomeVeicolo) << '\n';
    for (const std::string_view nome : {"Suggerimento_IMG", "conferma", "Seme"}) {
        out_ << nome << '=' << *visualizzato(nome) << '\n';
    }
}

// Nothing means that the button can be used. conferma needs the Dati window open, and itself
// visible; calcolo, Nuova and VediDati need the window closed.
std::optional<std::string_view> TConsole::motivoPulsanteInattivo(std::string_view pulsante) const {
    if (pulsante == "suggerimento" || pulsante == "Automatico") return "pulsante nascosto";
    if (pulsante == "conferma") {
        if (!datiAperto_ || !corsa_.confermaVisibile) return "il pulsante conferma non è visibile";
        return std::nullopt;
    }
    if (pulsante != "calcolo" && pulsante != "Nuova" && pulsante != "VediDati") return "pulsante sconosciuto";
    if (datiAperto_) return "la finestra Dati è aperta";
    return std::nullopt;
}

void TConsole::click(std::string_view pulsante) {
    if (const auto motivo = motivoPulsanteInattivo(pulsante)) return rifiuta(*motivo);
    if (pulsante == "conferma") return gestori_.confermaClick();
    if (pulsante == "calcolo") return gestori_.calcoloClick();
    if (pulsante == "Nuova") return gestori_.NuovaClick();
    // The check above leaves only VediDati.
    gestori_.VediDatiClick();
}

void TConsole::key(std::string_view argomento) {
    const std::size_t spazio = argomento.find(' ');
    const std::string_view pulsante = argomento.substr(0, spazio);
    // Before the check on the window, so these two get the same answer whether Dati is open or
    // not.
    if (pulsante == "Nuova" || pulsante == "VediDati") return rifiuta("il pulsante non gestisce tasti");
    if (const auto motivo = motivoPulsanteInattivo(pulsante)) return rifiuta(*motivo);
    // The character is all that follows the first space, so "key calcolo" and two spaces sends a
    // space.
    const auto carattere =
        spazio == std::string_view::npos ? std::nullopt : carattereUnico(argomento.substr(spazio + 1));
    if (!carattere) return rifiuta("serve esattamente un carattere");
    if (pulsante == "conferma") return gestori_.confermaKeyPress(*carattere);
    gestori_.calcoloKeyPress(*carattere);
}

void TConsole::close() {
    if (!datiAperto_) return rifiuta("la finestra Dati è chiusa");
    chiudiDati();
}

void TConsole::rifiuta(std::string_view motivo) { out_ << "refused: " << motivo << '\n'; }

// Points into the live simulation, so set writes through it; null when no state or parameter field
// has the name.
TTesto* TConsole::testo(std::string_view campo) {
    for (const TCampoStato& c : campiStato) {
        if (c.nome == campo) return &(sim_.stato.*c.testo);
    }
    for (const TCampoParametro& c : campiParametri) {
        if (c.nome == campo) return &(sim_.parametri.*c.testo);
    }
    return nullptr;
}

// The values kept outside the text fields, made into text at each call. Nothing for an unknown
// name, which lets set tell a read-only field from a wrong one.
std::optional<std::string> TConsole::visualizzato(std::string_view campo) const {
    if (campo == "Seme") return std::to_string(sim_.generatore.Seme);
    if (campo == "Suggerimento_IMG") return modoNascosto_ ? "1" : "0";
    if (campo == "conferma") return corsa_.confermaVisibile ? "1" : "0";
    for (const TCollegamento& l : collegamenti) {
        if (campo == l.nomeBarra) return TestoIntero((sim_.transito.*l.posizione).barra);
        if (campo == l.nomeVeicolo) return TestoIntero((sim_.transito.*l.posizione).veicolo);
    }
    return std::nullopt;
}

void TConsole::mostraMessaggio(std::string_view testo) { out_ << "message: " << testo << '\n'; }

void TConsole::mostraErrore(std::string_view testo) { out_ << "error: " << testo << '\n'; }

// Returns only when the window is closed or the input ends, so the command that opened it stays
// unfinished while the lines in between run.
void TConsole::apriDati(ModoDati modo) {
    // Set before the loop, as both the loop and the commands run in it look at the flag.
    datiAperto_ = true;
    out_ << "open Dati " << (modo == ModoDati::Conferma ? "confirm" : "view") << '\n';
    while (datiAperto_ && eseguiRiga()) {
    }
    datiAperto_ = false;  // closed, or the input ended inside it
}

// Only clears the flag: the loop in apriDati ends once the command that closed the window has
// returned, without reading another line.
void TConsole::chiudiDati() {
    datiAperto_ = false;
    out_ << "closed Dati\n";
}

}  // namespace sim
