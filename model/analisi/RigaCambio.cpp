// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RigaCambio.h"

#include <array>
#include <optional>

namespace sim {

namespace {

constexpr std::array annunci{Annuncio::Nessuno, Annuncio::Istruzioni, Annuncio::Giorno};

std::optional<Annuncio> annuncioDi(std::string_view parola) {
    for (const Annuncio a : annunci) {
        if (parolaAnnuncio(a) == parola) return a;
    }
    return std::nullopt;
}

/// The next element, which must be there.
TElemento elemento(TLettoreRiga& r, std::string_view manca) {
    auto e = r.prossimo();
    if (!e) r.errore("manca " + std::string(manca) + " del cambio");
    return std::move(*e);
}

}  // namespace

std::string_view parolaAnnuncio(Annuncio annuncio) {
    switch (annuncio) {
        case Annuncio::Istruzioni: return "istruzioni";
        case Annuncio::Giorno: return "giorno";
        case Annuncio::Nessuno: break;
    }
    return "nessuno";
}

void scriviCambio(std::string& out, const TCambio& cambio) {
    out.append(verboCalendario).append(" giorno=").append(std::to_string(cambio.giorno)).append(" ");
    out.append(cambio.campoProgrammabile().nome).append("=");
    scriviTesto(out, cambio.testo);
    out.append(" annuncio=").append(parolaAnnuncio(cambio.annuncio)).append("\n");
}

TCambio leggiCambio(TLettoreRiga& r, std::span<const TCambio> finora) {
    const TElemento giorno = elemento(r, "il giorno");
    if (giorno.chiave != "giorno" || !giorno.conValore) r.errore("un cambio comincia dal suo giorno (giorno=)");
    const auto numero = leggiIntero<std::int64_t>(r, giorno);
    TElemento campo = elemento(r, "il campo");
    if (const auto motivo = motivoRifiutoCambio(finora, numero, campo.chiave)) r.errore(*motivo);
    if (!campo.virgolettato) r.errore("il valore di " + std::string(campo.chiave) + " non sta tra virgolette");
    TCambio c;
    c.giorno = static_cast<std::int32_t>(numero);
    c.campo = *campoProgrammabile(campo.chiave);
    c.testo = std::move(campo).prendiValore();
    const TElemento annuncio = elemento(r, "l'annuncio");
    const auto a = annuncio.chiave == "annuncio" ? annuncioDi(annuncio.valore()) : std::nullopt;
    if (!a || annuncio.virgolettato) r.errore("l'annuncio di un cambio è nessuno, istruzioni o giorno");
    c.annuncio = *a;
    if (r.prossimo()) r.errore("elementi in più dopo l'annuncio del cambio");
    return c;
}

}  // namespace sim
