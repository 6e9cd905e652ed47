// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Esercizio.h"

#include <cstdio>
#include <deque>
#include <vector>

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
    // Either key may be absent and its text then stays empty, so a line with the verb alone is
    // accepted too.
    TLettoreRiga r(riga, numero);
    if (r.verbo() != "presentazione") r.errore("dopo l'esercizio può venire solo la sua presentazione (presentazione)");
    TPresentazione p;
    bool titolo = false, istruzioni = false;
    while (auto e = r.prossimo()) {
        const bool diTitolo = e->chiave == "titolo";
        if (!diTitolo && e->chiave != "istruzioni")
            r.errore(std::string(e->chiave) + " non fa parte della presentazione");
        if (!e->virgolettato) r.errore(std::string(e->chiave) + " deve essere un testo tra virgolette");
        // A reference, so that the test and the mark below both act on the flag of the key just
        // read.
        bool& visto = diTitolo ? titolo : istruzioni;
        if (visto) r.errore(std::string(e->chiave) + " compare due volte");
        visto = true;
        (diTitolo ? p.titolo : p.istruzioni) = std::move(e->valore);
    }
    return p;
}

}  // namespace

std::string scriviEsercizio(const TEsercizio& esercizio) {
    std::string out = intestazione(formatoEsercizio) + "esercizio";
    // The result of cercaVoce is dereferenced unchecked: every name in campiParametri, and "Seme",
    // must be the name of a voce.
    for (const TCampoParametro& c : campiParametri)
        scriviVoce(out, voci()[*cercaVoce(c.nome)], esercizio.parametri.*c.testo, 0);
    scriviVoce(out, voci()[*cercaVoce("Seme")], {}, esercizio.seme);
    out += "\n";
    const TPresentazione& p = esercizio.presentazione;
    // With one text filled and the other empty the line is still written, with both keys.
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
    // Version 1 has the exercise alone; version 2 may add its presentation.
    const std::size_t ammesse = file.versione >= 2 ? 2 : 1;
    // righe[ammesse] is the first line too many: in a version 1 file with two lines after the
    // heading, ammesse is 1 and the error names the second of them.
    if (righe.size() > ammesse) throw ErroreFormato(righe[ammesse].first, "righe in più dopo l'esercizio");
    TEsercizio e = leggiRigaEsercizio(righe[0].second, righe[0].first);
    if (righe.size() == 2) e.presentazione = leggiPresentazione(righe[1].second, righe[1].first);
    return e;
}

std::string impronta(const TEsercizio& esercizio) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    const auto byte = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    const auto mescola = [&](std::string_view t) {
        for (const char c : t) byte(static_cast<unsigned char>(c));
        // The length goes in after the text, as eight bytes, low byte first. Without it "12" then
        // "3" would hash like "1" then "23".
        for (std::size_t n = t.size(), i = 0; i < 8; ++i, n >>= 8) byte(static_cast<unsigned char>(n));  // texts apart
    };
    for (const TCampoParametro& c : campiParametri) mescola(esercizio.parametri.*c.testo);
    mescola(std::to_string(esercizio.seme));
    // Exactly enough: 3 characters for "ES-", 8 digits and the closing null.
    char cifre[12];
    // Only the upper 32 bits of the hash are shown, so the number always fits in 8 digits, padded
    // with zeros.
    std::snprintf(cifre, sizeof cifre, "ES-%08X", static_cast<unsigned>(h >> 32));
    return cifre;
}

}  // namespace sim
