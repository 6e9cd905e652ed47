// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Giornale.h"

#include <atomic>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace sim {

namespace {

// Stands where a value's index would, before an error's message. Readers know from the event's
// outcome that a message is there and step over this byte, so it is not looked up in voci().
constexpr std::uint8_t codiceMessaggio = 0xFF;

/// The length in 7-bit groups, low first, the high bit telling that more
/// follow; returns where it ends.
char* scriviLunghezza(char* p, std::size_t n) {
    // A length of 300 becomes 0xAC 0x02: the low seven bits, 44, with the high bit set, then 300
    // >> 7 = 2. A length below 0x80 skips the loop and takes one byte.
    while (n >= 0x80) {
        *p++ = static_cast<char>(0x80 | (n & 0x7F));
        n >>= 7;
    }
    *p++ = static_cast<char>(n);
    return p;
}

// A 64-bit length has nine full groups of 7 bits and one bit over, hence ten bytes.
constexpr std::size_t massimaLunghezza = 10;  // bytes of the longest length

/// Copies the text's bytes, and no others. A short text, as nearly all are,
/// goes in at most two moves of a fixed width that overlap, which cost less
/// than a copy of any length.
void copia(char* p, std::string_view t) {
    // For 11 bytes the two moves of 8 cover 0 to 7 and 3 to 10: the overlap is written twice with
    // the same bytes, and nothing past the end is read or written.
    const std::size_t n = t.size();
    const char* d = t.data();
    if (n >= 16) {
        std::memcpy(p, d, n);
    } else if (n >= 8) {
        std::memcpy(p, d, 8);
        std::memcpy(p + n - 8, d + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(p, d, 4);
        std::memcpy(p + n - 4, d + n - 4, 4);
    } else if (n > 0) {
        // First, middle and last byte cover lengths 1 to 3; for one byte all three are index 0. An
        // empty text must not come here, since n - 1 would wrap around.
        p[0] = d[0];
        p[n / 2] = d[n / 2];
        p[n - 1] = d[n - 1];
    }
}

// The reverse of scriviLunghezza: 0xAC 0x02 gives 44 + (2 << 7) = 300. There is no check against
// the end of the data, so i must stand on the first byte of a length; it is left on the byte after
// it.
std::size_t leggiLunghezza(std::string_view dati, std::size_t& i) {
    std::size_t n = 0;
    for (unsigned spostamento = 0;; spostamento += 7) {
        const auto b = static_cast<unsigned char>(dati[i++]);
        n |= static_cast<std::size_t>(b & 0x7F) << spostamento;
        if ((b & 0x80) == 0) return n;
    }
}

// The result is a view into `dati`, not a copy, so it lasts only as long as those bytes stay in
// place.
std::string_view leggiTesto(std::string_view dati, std::size_t& i) {
    const std::size_t n = leggiLunghezza(dati, i);
    const std::string_view t = dati.substr(i, n);
    i += n;
    return t;
}

// Low byte first, as aggiungiNumero writes them, whatever the machine's byte order. The cast to
// unsigned char keeps a byte of 0x80 or more from spreading its sign over the higher bits.
std::uint32_t leggiQuattroByte(std::string_view dati, std::size_t& i) {
    std::uint32_t n = 0;
    for (unsigned b = 0; b < 4; ++b) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(dati[i++])) << (8 * b);
    return n;
}

TEvento evento(TipoEvento tipo, Esito esito = Esito::Riuscito) {
    TEvento e;
    e.tipo = tipo;
    e.esito = esito;
    return e;
}

/// Which texts of `campi` in `o` were written after the mark: bit i for the
/// i-th.
template <auto& campi, class Oggetto, std::size_t... I>
std::uint64_t scritti(const Oggetto& o, std::uint64_t nota, std::index_sequence<I...>) {
    static_assert(sizeof...(I) <= 64);
    return ((std::uint64_t{(o.*campi[I].testo).scrittoDopo(nota)} << I) | ...);
}

template <auto& campi, class Oggetto>
std::uint64_t scritti(const Oggetto& o, std::uint64_t nota) {
    return scritti<campi>(o, nota, std::make_index_sequence<campi.size()>{});
}

/// Calls f(i, text) for each text of `campi` in `o` written after the mark,
/// in order.
template <auto& campi, class Oggetto, class F>
void perOgniScritto(const Oggetto& o, std::uint64_t nota, F&& f) {
    for (auto m = scritti<campi>(o, nota); m != 0; m &= m - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(m));
        f(i, o.*campi[i].testo);
    }
}

/// Whether any text of `campi` in `o` was written after the mark.
template <auto& campi, class Oggetto, std::size_t... I>
bool qualcunoScritto(const Oggetto& o, std::uint64_t nota, std::index_sequence<I...>) {
    return ((o.*campi[I].testo).scrittoDopo(nota) || ...);
}

template <auto& campi, class Oggetto>
bool qualcunoScritto(const Oggetto& o, std::uint64_t nota) {
    return qualcunoScritto<campi>(o, nota, std::make_index_sequence<campi.size()>{});
}

/// The most bytes that aggiungiBrevi takes, and writes, for one text.
constexpr std::size_t perTestoBreve = 2 + TTesto::segnoLungo;
static_assert(TTesto::byteBlocco <= perTestoBreve);

/// Appends each of the run's texts that was written, in order, as the
/// journal records a text: [index][length][bytes]. A text's block is laid
/// out so, its place being its index: it is copied whole, and the next
/// starts after its bytes, with no branch on the length and no byte read
/// beyond the text's own. Returns where they end, and in `lunghezze` their
/// length bytes or-ed together, in which TTesto::segnoLungo tells that a
/// long text was among them: its record here is not right.
template <std::size_t... I>
char* aggiungiBrevi(char* p, const TStatoSimulazione& s, std::uint64_t nota, std::size_t& lunghezze,
                    std::index_sequence<I...>) {
    std::size_t l = 0;
    const auto aggiungi = [&](const TTesto& t, [[maybe_unused]] std::size_t i) {
        if (!t.scrittoDopo(nota)) return;
        const auto& b = t.blocco();
        assert(t.posto() == i);
        const std::size_t n = static_cast<unsigned char>(b[1]);
        std::memcpy(p, b.data(), b.size());
        p += 2 + n;
        l |= n;
    };
    (aggiungi(s.*campiStato[I].testo, I), ...);
    lunghezze = l;
    return p;
}

/// A number as the journal records it: [index][4 bytes, low first].
char* scriviNumero(char* p, std::size_t voce, std::uint32_t numero) {
    p[0] = static_cast<char>(voce);
    for (int b = 0; b < 4; ++b) p[1 + b] = static_cast<char>(numero >> (8 * b));
    return p + 5;
}

}  // namespace

// The first value given is 1, which leaves 0 free for a cursor that has read no journal yet. The
// counter is atomic, so journals made on different threads still get different values.
std::uint64_t TIdentitaGiornale::nuova() {
    static std::atomic<std::uint64_t> ultima{0};
    return ++ultima;
}

void TGiornale::inizia(const TSimulazione& sim, bool confermaVisibile) {
    riprendi(sim);
    inizio_ = {sim, confermaVisibile};
    eventi_.clear();
    dati_.taglia(0);
    identita_.rinnova();
}

void TGiornale::impostaCalendario(TCalendario calendario) {
    inizio_.sim.calendario = std::move(calendario);
    identita_.rinnova();
}

void TGiornale::riprendi(const TSimulazione& sim) {
    quantitaNote_ = parametriNoti_ = TTesto::scritture();
    semeNoto_ = sim.generatore.Seme;
    transitoNoto_ = sim.transito;
}

ErroreGiornalePieno::ErroreGiornalePieno()
    : ErroreSimulazione("La corsa non si può più registrare: il suo giornale supererebbe i 4 GB") {}

TGiornale::TGiornale() : dati_(std::numeric_limits<std::uint32_t>::max()) {}

template <class Valori>
void TGiornale::registra(TEvento e, Valori&& valori) {
    // The event's bytes are one piece of the arena; a failure leaves none.
    try {
        valori();
    } catch (const std::length_error&) {
        dati_.scarta();
        throw ErroreGiornalePieno();
    } catch (...) {
        dati_.scarta();
        throw;
    }
    // The arena holds no more than the offsets can name, so that they fit.
    const TArena::TTratto t = dati_.chiudi();
    e.inizio = static_cast<std::uint32_t>(t.inizio);
    e.fine = static_cast<std::uint32_t>(t.fine);
    eventi_.push_back(e);
}

void TGiornale::aggiungiTesto(std::uint8_t voce, std::string_view testo) {
    if (testo.size() < 0x80) {
        // The common case: the value's index, one length byte, the text.
        char* p = dati_.estendi(2 + testo.size());
        p[0] = static_cast<char>(voce);
        p[1] = static_cast<char>(testo.size());
        copia(p + 2, testo);
        return;
    }
    const std::size_t riservati = 1 + massimaLunghezza + testo.size();
    char* const inizio = dati_.estendi(riservati);
    char* p = inizio;
    *p++ = static_cast<char>(voce);
    p = scriviLunghezza(p, testo.size());
    std::memcpy(p, testo.data(), testo.size());
    p += testo.size();
    dati_.accorcia(riservati - static_cast<std::size_t>(p - inizio));
}

void TGiornale::aggiungiNumero(std::uint8_t voce, std::uint32_t numero) {
    scriviNumero(dati_.estendi(5), voce, numero);
}

void TGiornale::aggiungiTesto(std::uint8_t voce, const TTesto& t) {
    if (!t.breve()) return aggiungiTesto(voce, t.str());
    const auto& b = t.blocco();
    char* const p = dati_.estendi(perTestoBreve);
    std::memcpy(p, b.data(), b.size());
    p[0] = static_cast<char>(voce);
    dati_.accorcia(perTestoBreve - 2 - static_cast<unsigned char>(b[1]));
}

bool TGiornale::scrittoDaRegistrare(const TSimulazione& sim) const {
    return qualcunoScritto<campiStato>(sim.stato, quantitaNote_) ||
           qualcunoScritto<campiParametri>(sim.parametri, parametriNoti_);
}

void TGiornale::aggiungiMessaggio(const TEvento& e, std::string_view messaggio) {
    if (e.esito == Esito::Errore) aggiungiTesto(codiceMessaggio, messaggio);
}

void TGiornale::registraImpostazione(std::size_t voce, const TTesto& t) {
    registra(evento(TipoEvento::Testo), [&] { aggiungiTesto(static_cast<std::uint8_t>(voce), t); });
}

void TGiornale::registraNuoveImpostazioni(const TSimulazione& sim) {
    registraTestiScritti(sim);
    if (sim.generatore.Seme != semeNoto_) {
        registra(evento(TipoEvento::Seme), [&] { aggiungiNumero(voceSeme, sim.generatore.Seme); });
        semeNoto_ = sim.generatore.Seme;
    }
}

void TGiornale::registraTestiScritti(const TSimulazione& sim) {
    // Nothing written anywhere since a mark: nothing to look for.
    const std::uint64_t ora = TTesto::scritture();
    if (ora != quantitaNote_) {
        perOgniScritto<campiStato>(sim.stato, quantitaNote_,
                                   [&](std::size_t i, const TTesto& t) { registraImpostazione(i, t); });
    }
    if (ora != parametriNoti_ && qualcunoScritto<campiParametri>(sim.parametri, parametriNoti_)) {
        perOgniScritto<campiParametri>(sim.parametri, parametriNoti_, [&](std::size_t i, const TTesto& t) {
            registraImpostazione(campiStato.size() + i, t);
        });
    }
    quantitaNote_ = parametriNoti_ = ora;
}

void TGiornale::registraOperazione(TipoEvento tipo, Esito esito, std::string_view messaggio, const TSimulazione& sim) {
    TEvento e = evento(tipo, esito);
    if (tipo == TipoEvento::Giorno) e.estrazioni = sim.estrazioni;
    registra(e, [&] {
        aggiungiMessaggio(e, messaggio);
        if (tipo == TipoEvento::Cambio) registraParametri(sim.parametri);
        registraScritture(sim);
    });
}

void TGiornale::registraParametri(const TParametri& p) {
    perOgniScritto<campiParametri>(p, parametriNoti_, [&](std::size_t i, const TTesto& t) {
        aggiungiTesto(static_cast<std::uint8_t>(campiStato.size() + i), t);
    });
    parametriNoti_ = TTesto::scritture();
}

void TGiornale::registraScritture(const TSimulazione& sim) {
    // An operation writes only the run's texts, which come first in voci().
    registraTesti(sim.stato);
    registraNumeri(sim);
    // A parameter written meanwhile is recorded before the next operation.
    const std::uint64_t ora = TTesto::scritture();
    if (!qualcunoScritto<campiParametri>(sim.parametri, parametriNoti_)) parametriNoti_ = ora;
    quantitaNote_ = ora;
}

void TGiornale::registraTesti(const TStatoSimulazione& s) {
    constexpr std::size_t riservati = perTestoBreve * campiStato.size();
    char* const p = dati_.estendi(riservati);
    std::size_t lunghezze = 0;
    const char* const fine =
        aggiungiBrevi(p, s, quantitaNote_, lunghezze, std::make_index_sequence<campiStato.size()>{});
    if ((lunghezze & TTesto::segnoLungo) == 0) {
        dati_.accorcia(riservati - static_cast<std::size_t>(fine - p));
        return;
    }
    // A long text among them, rare: all of them again, one by one.
    dati_.accorcia(riservati);
    perOgniScritto<campiStato>(s, quantitaNote_,
                               [&](std::size_t i, const TTesto& t) { aggiungiTesto(static_cast<std::uint8_t>(i), t); });
}

void TGiornale::registraNumeri(const TSimulazione& sim) {
    // The generator, then bars, then vehicles, as voci() lists them. The
    // positions known are updated one by one: the step has just written
    // them so, and a wider read of them would wait for those writes.
    const TTransito& t = sim.transito;
    const bool seme = sim.generatore.Seme != semeNoto_;
    if (!seme && t == transitoNoto_) return;
    const std::size_t collegati = collegamenti.size();
    const std::size_t riservati = 5 * (1 + 2 * collegati);
    char* const inizio = dati_.estendi(riservati);
    char* p = inizio;
    if (seme) {
        semeNoto_ = sim.generatore.Seme;
        p = scriviNumero(p, voceSeme, semeNoto_);
    }
    const auto posizioni = [&](std::int32_t TPosizioneTrasporto::*campo, std::size_t primaVoce) {
        for (std::size_t i = 0; i < collegati; ++i) {
            const std::int32_t ora = t.*collegamenti[i].posizione.*campo;
            std::int32_t& nota = transitoNoto_.*collegamenti[i].posizione.*campo;
            if (ora != nota) p = scriviNumero(p, primaVoce + i, static_cast<std::uint32_t>(nota = ora));
        }
    };
    posizioni(&TPosizioneTrasporto::barra, primoNumero);
    posizioni(&TPosizioneTrasporto::veicolo, primoNumero + collegati);
    dati_.accorcia(riservati - static_cast<std::size_t>(p - inizio));
}

std::string_view TGiornale::messaggio(const TEvento& e) const {
    if (e.esito != Esito::Errore) return {};
    std::size_t i = 1;
    return leggiTesto(byte(e), i);
}

std::size_t TGiornale::inizioModifiche(const TEvento& e, std::string_view byte) {
    std::size_t i = 0;
    if (e.esito == Esito::Errore) {
        ++i;
        leggiTesto(byte, i);
    }
    return i;
}

std::size_t TGiornale::leggiModifica(std::string_view dati, std::size_t i, TModifica& m) {
    m.voce = static_cast<std::uint8_t>(dati[i++]);
    if (voci()[m.voce].testuale()) {
        m.testo = leggiTesto(dati, i);
        m.numero = 0;
    } else {
        m.testo = {};
        m.numero = leggiQuattroByte(dati, i);
    }
    return i;
}

std::vector<TModifica> TGiornale::modifiche(const TEvento& e) const {
    std::vector<TModifica> m;
    perOgniModifica(e, [&m](const TModifica& x) { m.push_back(x); });
    return m;
}

void TGiornale::tronca(std::size_t n) {
    if (n >= eventi_.size()) return;
    dati_.taglia(eventi_[n].inizio);
    eventi_.tronca(n);
    ++troncature_;
}

namespace {

/// An Annulla event as the run records it: nothing changed.
bool annullamentoSemplice(const TEvento& e) {
    return e.tipo == TipoEvento::Annulla && e.esito == Esito::Riuscito && e.estrazioni == TEstrazioni{} &&
           e.inizio == e.fine;
}

}  // namespace

TCodaGiornale TGiornale::coda(std::size_t n) const {
    TCodaGiornale c;
    std::size_t fine = size();
    for (; fine > n && annullamentoSemplice(eventi_[fine - 1]); --fine) ++c.annullamenti;
    if (fine <= n) return c;
    std::size_t lunghezza = 0;
    for (std::size_t i = n; i < fine; ++i) lunghezza += eventi_[i].fine - eventi_[i].inizio;
    c.eventi.reserve(fine - n);
    c.byte.reserve(lunghezza);
    for (std::size_t i = n; i < fine; ++i) {
        TEvento e = eventi_[i];
        const std::string_view b = byte(e);
        e.inizio = static_cast<std::uint32_t>(c.byte.size());
        c.byte.append(b);
        e.fine = static_cast<std::uint32_t>(c.byte.size());
        c.eventi.push_back(e);
    }
    return c;
}

void TGiornale::riattacca(const TCodaGiornale& coda) {
    const std::string_view tutti = coda.byte;
    for (const TEvento& e : coda.eventi) aggiungiByte(e, tutti.substr(e.inizio, e.fine - e.inizio));
    for (std::size_t i = 0; i < coda.annullamenti; ++i) aggiungiByte(evento(TipoEvento::Annulla), {});
}

void TGiornale::aggiungiByte(TEvento e, std::string_view dati) {
    registra(e, [&] {
        if (!dati.empty()) std::memcpy(dati_.estendi(dati.size()), dati.data(), dati.size());
    });
}

void TGiornale::compatta() {
    dati_.compatta();
    eventi_.compatta();
}

void TGiornale::aggiungi(TEvento e, std::string_view messaggio, const std::vector<TModifica>& modifiche) {
    registra(e, [&] {
        aggiungiMessaggio(e, messaggio);
        for (const TModifica& m : modifiche) {
            if (voci()[m.voce].testuale()) {
                aggiungiTesto(m.voce, m.testo);
            } else {
                aggiungiNumero(m.voce, m.numero);
            }
        }
    });
}

}  // namespace sim
