// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
// simulazione-console: with no argument, the windows' handlers driven by
// text commands on standard input. With --registro FILE, the day ledger of a
// run file as CSV on standard output; with --classe FILE..., a class's
// results. Their options come right after them, before the files.

#include <malloc.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Console.h"
#include "Registri.h"
#include "Uscita.h"
#include "app/Avvio.h"
#include "app/Informazioni.h"
#include "model/analisi/Csv.h"

namespace {

constexpr const char* uso =
    "Uso: simulazione-console                        comandi dallo standard input\n"
    "     simulazione-console --registro [OPZIONI] FILE   il registro dei giorni di una corsa, in CSV\n"
    "     simulazione-console --classe [OPZIONI] FILE...  i risultati di una classe (file di corsa o cartelle), in "
    "CSV\n"
    "     simulazione-console --version                  la versione\n"
    "Opzioni, prima dei file:\n"
    "  --formato it       CSV per fogli di calcolo in italiano: \";\" tra i campi, virgola decimale (predefinito)\n"
    "  --formato en       CSV internazionale: \",\" tra i campi, punto decimale\n"
    "  --esercizio FILE   solo con --classe: in classifica le corse di quell'esercizio, le altre come \"altro "
    "esercizio\";\n"
    "                     al posto del file, un'impronta di formato vecchio (ES- e 8 cifre esadecimali)\n";

/// What the options before the files choose.
struct TOpzioni {
    sim::FormatoCsv formato = sim::FormatoCsv::Italiano;
    std::optional<std::string> esercizio;  ///< the exercise whose runs are ranked: its file, or an old fingerprint
};

/// An option and its value: `leggi` keeps the value, or returns false when
/// it is not one of `valori`.
struct TOpzione {
    std::string_view nome, valori;
    bool (*leggi)(std::string_view valore, TOpzioni& opzioni);
};

const TOpzione formato{"--formato", "it o en", [](std::string_view valore, TOpzioni& o) {
                           const auto f = sim::formatoCsvDaSigla(valore);
                           if (f) o.formato = *f;
                           return f.has_value();
                       }};

const TOpzione esercizio{"--esercizio", "un file di esercizio o un'impronta", [](std::string_view valore, TOpzioni& o) {
                             o.esercizio = std::string(valore);
                             return true;
                         }};

/// A command that writes CSV from files named after its options.
struct TComando {
    std::string_view nome;
    std::vector<TOpzione> opzioni;
    bool unFileSolo;
    std::string_view senzaFile;  ///< the error when the files are not right
    int (*esegui)(const TOpzioni& opzioni, const std::vector<std::string>& file, std::ostream& uscita);
};

const TComando comandi[] = {
    {"--registro",
     {formato},
     true,
     "--registro vuole un file, uno solo",
     [](const TOpzioni& o, const std::vector<std::string>& file, std::ostream& uscita) {
         return sim::scriviRegistro(file.front(), o.formato, uscita, std::cerr);
     }},
    {"--classe",
     {formato, esercizio},
     false,
     "--classe vuole almeno un file o una cartella",
     [](const TOpzioni& o, const std::vector<std::string>& file, std::ostream& uscita) {
         return sim::scriviRisultatiClasse(file, o.formato, o.esercizio, uscita, std::cerr);
     }},
};

const TOpzione* opzioneDi(const TComando& c, std::string_view nome) {
    const auto o =
        std::find_if(c.opzioni.begin(), c.opzioni.end(), [nome](const TOpzione& o) { return o.nome == nome; });
    return o == c.opzioni.end() ? nullptr : &*o;
}

/// Reads the command's options, then its files; returns the error, empty
/// when there is none.
std::string leggiArgomenti(const TComando& c, const std::vector<std::string_view>& argomenti, TOpzioni& opzioni,
                           std::vector<std::string>& file) {
    std::size_t i = 0;
    for (; i < argomenti.size() && argomenti[i].starts_with("--"); i += 2) {
        const TOpzione* o = opzioneDi(c, argomenti[i]);
        if (!o) return "opzione sconosciuta \"" + std::string(argomenti[i]) + "\" per " + std::string(c.nome);
        if (i + 1 == argomenti.size()) return std::string(o->nome) + " vuole " + std::string(o->valori);
        if (!o->leggi(argomenti[i + 1], opzioni)) {
            return std::string(o->nome) + " vuole " + std::string(o->valori) + ", non \"" +
                   std::string(argomenti[i + 1]) + "\"";
        }
    }
    for (; i < argomenti.size(); ++i) {
        if (opzioneDi(c, argomenti[i])) return std::string(argomenti[i]) + " va prima dei file";
        file.emplace_back(argomenti[i]);
    }
    if (file.empty() || (c.unFileSolo && file.size() > 1)) return std::string(c.senzaFile);
    return {};
}

/// What is wrong with a first argument that names no command.
std::string sconosciuta(std::string_view opzione) {
    for (const TComando& c : comandi) {
        if (opzioneDi(c, opzione)) return std::string(opzione) + " va dopo --registro o --classe, prima dei file";
    }
    return "opzione sconosciuta \"" + std::string(opzione) + "\"";
}

int sbagliata(const std::string& errore) {
    std::cerr << "simulazione-console: " << errore << "\n" << uso;
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Blocks of 128 KiB or more go back to the system as soon as they are
    // freed: a class's files, of up to 64 MB each, are checked one after
    // another, and glibc, left to itself, would keep in the heap the large
    // buffers that the first one freed.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    std::ios::sync_with_stdio(false);
    sim::TUscitaStandard uscita;  // a write that fails is an error: exit status 1
    if (argc == 1) {
        sim::TConsole console(std::cin, uscita);
        console.esegui();
        return uscita.concludi(0, std::cerr);
    }
    const std::string_view opzione = argv[1];
    if (sim::chiedeRisposta(opzione)) {
        if (argc > 2) return sbagliata(std::string(opzione) + " non vuole altri argomenti, come \"" + argv[2] + "\"");
        if (opzione == "--version")
            std::cout << "simulazione-console " << sim::versioneProgramma << "\n";
        else
            std::cout << uso;
        return 0;
    }
    for (const TComando& c : comandi) {
        if (c.nome != opzione) continue;
        TOpzioni opzioni;
        std::vector<std::string> file;
        const std::string errore = leggiArgomenti(c, {argv + 2, argv + argc}, opzioni, file);
        return errore.empty() ? uscita.concludi(c.esegui(opzioni, file, uscita), std::cerr) : sbagliata(errore);
    }
    return sbagliata(sconosciuta(opzione));
}
