// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Opzioni.h"

#include <functional>
#include <map>

#include "Ascoltatore.h"
#include "app/lezione/Lezione.h"

namespace sim {

const char* const usoAula =
    "Uso: simulazione-aula [--indirizzo ADDR] [--porta N] [--squadra 1|2|4]\n"
    "                        [--vista own|all] [--ritmo libero|insieme] [--timer S]\n"
    "                        [--posti N] [--connessioni N] --cartella DIR FILE.simesercizio\n";

namespace {

using Lettore = std::function<bool(const QString&, TOpzioniAula&)>;

// Writes `valore` even when it returns false, so callers read into a local and copy it only on
// success.
bool intero(const QString& t, long minimo, long massimo, long& valore) {
    bool ok = false;
    valore = t.toLong(&ok);
    return ok && valore >= minimo && valore <= massimo;
}

const std::map<QString, Lettore>& lettori() {
    static const std::map<QString, Lettore> l = {
        {"--indirizzo", [](const QString& t, TOpzioniAula& o) { return o.indirizzo.setAddress(t); }},
        {"--porta",
         [](const QString& t, TOpzioniAula& o) {
             long v = 0;
             return intero(t, 0, 65535, v) && (o.porta = static_cast<quint16>(v), true);
         }},
        {"--squadra",
         [](const QString& t, TOpzioniAula& o) {
             o.dimensioneSquadra = t == "1" ? 1 : t == "2" ? 2 : t == "4" ? 4 : 0;
             return o.dimensioneSquadra != 0;
         }},
        {"--vista",
         [](const QString& t, TOpzioniAula& o) {
             o.vista = t == "all" ? VistaLezione::Tutta : VistaLezione::Propria;
             return t == "all" || t == "own";
         }},
        {"--ritmo",
         [](const QString& t, TOpzioniAula& o) {
             o.ritmo = t == "insieme" ? RitmoLezione::Insieme : RitmoLezione::Libero;
             return t == "insieme" || t == "libero";
         }},
        {"--timer",
         [](const QString& t, TOpzioniAula& o) {
             long v = 0;
             return intero(t, 0, 86400, v) && (o.timer = static_cast<std::int32_t>(v), true);
         }},
        {"--posti",
         [](const QString& t, TOpzioniAula& o) {
             long v = 0;
             return intero(t, 1, static_cast<long>(TLezione::limiteGiocatori), v) &&
                    (o.posti = static_cast<std::int32_t>(v), true);
         }},
        {"--connessioni",
         [](const QString& t, TOpzioniAula& o) {
             long v = 0;
             return intero(t, 1, static_cast<long>(TAscoltatore::limiteConnessioni), v) &&
                    (o.connessioniPerIndirizzo = static_cast<int>(v), true);
         }},
        {"--cartella", [](const QString& t, TOpzioniAula& o) { return !(o.cartella = t).isEmpty(); }},
    };
    return l;
}

}  // namespace

std::variant<TOpzioniAula, QString> leggiOpzioniAula(const QStringList& argomenti) {
    TOpzioniAula o;
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        const auto l = lettori().find(a);
        if (l == lettori().end()) {
            // Refuses an unknown option and also a second file name.
            if (a.startsWith("--") || !o.esercizio.isEmpty()) return "argomento non previsto: " + a;
            o.esercizio = a;
            continue;
        }
        // Steps onto the value, which is taken whatever it looks like: after --cartella, even
        // "--timer" is a folder name.
        if (++i == argomenti.size()) return a + " vuole un valore";
        if (!l->second(argomenti[i], o)) return "valore non valido per " + a + ": " + argomenti[i];
    }
    if (o.cartella.isEmpty()) return "manca --cartella";
    if (o.esercizio.isEmpty()) return "manca il file dell'esercizio";
    return o;
}

}  // namespace sim
