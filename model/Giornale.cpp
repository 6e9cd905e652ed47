/*
 * Keeps the events of a run in one byte buffer, dati_, where each event owns the range from inizio
 * to fine. A range holds the error message, if there is one, then the changes, each an index into
 * voci() followed by a text with its length or by four bytes. Changed texts are found by their
 * write mark, changed numbers by comparison with numeriNoti_. inizia or riprendi must set that
 * baseline first, and registraImpostazioni must run before an operation, or the user's edits would
 * be recorded as the operation's own.
 */
#include "Giornale.h"

namespace sim {

namespace {

// Readers step over this byte without comparing it; the event's esito tells them that a message is
// there.
constexpr char codiceMessaggio = '\xFF';

// Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02.
void scriviLunghezza(std::string& dati, std::size_t n) {
    while (n >= 0x80) {
        dati.push_back(static_cast<char>(0x80 | (n & 0x7F)));
        n >>= 7;
    }
    dati.push_back(static_cast<char>(n));
}

// Expects i at the first byte of a length and leaves it just after. 0xAC 0x02 gives 44 + (2 << 7)
// = 300.
std::size_t leggiLunghezza(std::string_view dati, std::size_t& i) {
    std::size_t n = 0;
    for (unsigned spostamento = 0;; spostamento += 7) {
        const auto b = static_cast<unsigned char>(dati[i++]);
        n |= static_cast<std::size_t>(b & 0x7F) << spostamento;
        if ((b & 0x80) == 0) return n;
    }
}

// The result points into dati and lasts only until that buffer changes.
std::string_view leggiTesto(std::string_view dati, std::size_t& i) {
    const std::size_t n = leggiLunghezza(dati, i);
    const std::string_view t = dati.substr(i, n);
    i += n;
    return t;
}

std::uint32_t leggiQuattroByte(std::string_view dati, std::size_t& i) {
    std::uint32_t n = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from spreading its sign over the
    // higher bits.
    for (unsigned b = 0; b < 4; ++b) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(dati[i++])) << (8 * b);
    return n;
}

}  // namespace

// The marks are cleared before the copy, so neither the snapshot nor the running simulation starts
// with a write pending.
void TGiornale::inizia(TSimulazione& sim, bool confermaVisibile) {
    for (const TVoce& v : voci()) {
        if (v.testuale()) testoDi(sim, v).dimenticaScrittura();
    }
    inizio_ = {sim, confermaVisibile};
    eventi_.clear();
    dati_.clear();
    ++revisione_;
    annotaNumeri(sim);
}

// Keeps the events and resets only the baseline, so what sim holds now is not recorded as a
// change.
void TGiornale::riprendi(TSimulazione& sim) {
    for (const TVoce& v : voci()) {
        if (v.testuale()) testoDi(sim, v).dimenticaScrittura();
    }
    annotaNumeri(sim);
}

void TGiornale::annotaNumeri(const TSimulazione& sim) {
    const auto tutte = voci();
    for (std::size_t i = 0; i < quantiNumeri; ++i) numeriNoti_[i] = leggiNumero(sim, tutte[primoNumero + i]);
}

// Opens the event's range; whatever is appended before chiudi belongs to this event, so the two
// calls must not interleave with those of another.
void TGiornale::apri(TEvento& e, std::string_view messaggio) {
    e.inizio = static_cast<std::uint32_t>(dati_.size());
    if (e.esito == Esito::Errore) {
        dati_.push_back(codiceMessaggio);
        scriviLunghezza(dati_, messaggio.size());
        dati_.append(messaggio);
    }
}

void TGiornale::chiudi(TEvento& e) {
    e.fine = static_cast<std::uint32_t>(dati_.size());
    eventi_.push_back(e);
    ++revisione_;
}

void TGiornale::aggiungiTesto(std::uint8_t voce, std::string_view testo) {
    dati_.push_back(static_cast<char>(voce));
    scriviLunghezza(dati_, testo.size());
    dati_.append(testo);
}

void TGiornale::aggiungiNumero(std::uint8_t voce, std::uint32_t numero) {
    const char byte[5] = {static_cast<char>(voce), static_cast<char>(numero), static_cast<char>(numero >> 8),
                          static_cast<char>(numero >> 16), static_cast<char>(numero >> 24)};
    dati_.append(byte, sizeof byte);
}

void TGiornale::registraImpostazioni(TSimulazione& sim) {
    const auto tutte = voci();
    for (std::size_t i = 0; i < primoNumero; ++i) {
        TTesto& t = testoDi(sim, tutte[i]);
        if (!t.scritto()) continue;
        t.dimenticaScrittura();
        TEvento e;
        e.tipo = TipoEvento::Testo;
        apri(e, {});
        aggiungiTesto(static_cast<std::uint8_t>(i), t.str());
        chiudi(e);
    }
    // The seed is the last entry of voci() and the only number compared here; the others wait for
    // registraOperazione.
    const std::size_t seme = tutte.size() - 1;
    std::uint32_t& semeNoto = numeriNoti_[seme - primoNumero];
    if (sim.generatore.Seme != semeNoto) {
        semeNoto = sim.generatore.Seme;
        TEvento e;
        e.tipo = TipoEvento::Seme;
        apri(e, {});
        aggiungiNumero(static_cast<std::uint8_t>(seme), semeNoto);
        chiudi(e);
    }
}

// A failed operation is recorded too, with its message and whatever it had changed before failing.
void TGiornale::registraOperazione(TipoEvento tipo, Esito esito, std::string_view messaggio, TSimulazione& sim) {
    TEvento e;
    e.tipo = tipo;
    e.esito = esito;
    if (tipo == TipoEvento::Giorno) e.estrazioni = sim.estrazioni;
    apri(e, messaggio);
    // An operation writes only the run's texts, which come first in voci().
    for (std::size_t i = 0; i < campiStato.size(); ++i) {
        TTesto& t = sim.stato.*campiStato[i].testo;
        if (!t.scritto()) continue;
        t.dimenticaScrittura();
        aggiungiTesto(static_cast<std::uint8_t>(i), t.str());
    }
    const auto tutte = voci();
    for (std::size_t i = 0; i < quantiNumeri; ++i) {
        // Compares only the final values: a number that went from 5 to 6 and back leaves no trace.
        const std::uint32_t ora = leggiNumero(sim, tutte[primoNumero + i]);
        if (ora == numeriNoti_[i]) continue;
        numeriNoti_[i] = ora;
        aggiungiNumero(static_cast<std::uint8_t>(primoNumero + i), ora);
    }
    chiudi(e);
}

std::string_view TGiornale::messaggio(const TEvento& e) const {
    if (e.esito != Esito::Errore) return {};
    std::size_t i = e.inizio + 1;
    return leggiTesto(dati_, i);
}

// Lists the changes in the order they were recorded. Their texts point into dati_ and last until
// the journal next changes.
std::vector<TModifica> TGiornale::modifiche(const TEvento& e) const {
    std::vector<TModifica> m;
    std::size_t i = e.inizio;
    if (e.esito == Esito::Errore) {
        ++i;
        leggiTesto(dati_, i);
    }
    const auto tutte = voci();
    while (i < e.fine) {
        const auto voce = static_cast<std::uint8_t>(dati_[i++]);
        if (tutte[voce].testuale()) {
            m.push_back({voce, leggiTesto(dati_, i), 0});
        } else {
            m.push_back({voce, {}, leggiQuattroByte(dati_, i)});
        }
    }
    return m;
}

void TGiornale::tronca(std::size_t n) {
    if (n >= eventi_.size()) return;
    // Uses event n's start before that event is dropped. With n = 2, events 0 and 1 keep their
    // bytes. numeriNoti_ is left alone, so riprendi has to set it before recording goes on.
    dati_.resize(eventi_[n].inizio);
    eventi_.resize(n);
    ++revisione_;
    ++troncature_;
}

// Adds an event that is already known, leaving marks and numeriNoti_ untouched. The given texts
// must not point into dati_, which may move as it grows.
void TGiornale::aggiungi(TEvento e, std::string_view messaggio, const std::vector<TModifica>& modifiche) {
    apri(e, messaggio);
    const auto tutte = voci();
    for (const TModifica& m : modifiche) {
        if (tutte[m.voce].testuale()) {
            aggiungiTesto(m.voce, m.testo);
        } else {
            aggiungiNumero(m.voce, m.numero);
        }
    }
    chiudi(e);
}

}  // namespace sim
