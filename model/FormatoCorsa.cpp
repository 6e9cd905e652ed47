/*
 * Turns a journal of a run into lines of text and back. The first line holds the format name and
 * version, the second the starting snapshot, and each later line one event with its outcome and
 * the values it wrote. leggiCorsa splits the text into lines and gives each line after the first
 * its own TLettoreRiga, which cuts it into elements for leggiInizio or leggiEvento. Writer and
 * reader share the verb table and the list from voci(), so a change to the syntax on one side
 * needs the same change on the other. Reading stops at the first fault with an ErroreFormato that
 * carries the line number.
 */
#include "FormatoCorsa.h"

#include <charconv>
#include <deque>
#include <optional>
#include <vector>

#include "Utf8.h"

namespace sim {

namespace {

// --- writing ------------------------------------------------------------------

constexpr char esadecimali[] = "0123456789ABCDEF";

// Quotes any bytes so that they stay on one line and leggiVirgolettato gives the same bytes back.
// Valid UTF-8 stays readable, while other control or stray bytes become \xHH: a lone byte 0xE8 is
// written as \xE8.
void scriviTesto(std::string& out, std::string_view t) {
    out += '"';
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        std::size_t utf8 = 0;
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c >= 0x20 && c != 0x7F && (c < 0x80 || (utf8 = sequenzaUtf8(t.substr(i))) != 0)) {
            // utf8 is still 0 for plain ASCII, hence the length of 1. A longer sequence is copied
            // whole, and the continue skips the single step at the foot of the loop.
            const std::size_t n = utf8 ? utf8 : 1;
            out.append(t.substr(i, n));
            i += n;
            continue;
        } else {
            out += "\\x";
            out += esadecimali[c >> 4];
            out += esadecimali[c & 0xF];
        }
        ++i;
    }
    out += '"';
}

// Numbers travel as 32 raw bits and only here get a sign: 4294967295 is written as -1, but stays
// 4294967295 for the seed. leggiVoce makes the same distinction.
void scriviVoce(std::string& out, const TVoce& v, std::string_view testo, std::uint32_t numero) {
    out += ' ';
    out += v.nome;
    out += '=';
    if (v.testuale()) {
        scriviTesto(out, testo);
    } else if (v.tipo == TipoVoce::Seme) {
        out += std::to_string(numero);
    } else {
        out += std::to_string(static_cast<std::int32_t>(numero));
    }
}

// Indexed by the value of TipoEvento, and tipoDi casts the index back, so the order here must
// follow the enumeration.
constexpr std::string_view verbi[] = {"testo", "seme",       "conferma",  "nuova",
                                      "vista", "automatica", "consiglio", "giorno"};

std::string_view verbo(TipoEvento t) { return verbi[static_cast<std::size_t>(t)]; }

// Writes every entry of voci(), even those at zero or empty, because leggiInizio refuses a
// snapshot that lacks one.
void scriviInizio(std::string& out, const TIstantanea& inizio) {
    out += "inizio conferma=";
    out += inizio.confermaVisibile ? '1' : '0';
    for (const TVoce& v : voci()) {
        scriviVoce(out, v, v.testuale() ? std::string_view(testoDi(inizio.sim, v)) : std::string_view(),
                   v.testuale() ? 0 : leggiNumero(inizio.sim, v));
    }
    out += '\n';
}

// The order matters to leggiEvento: draws and outcome come first, then the written values, since
// after "=>" it takes every element for a value.
void scriviEvento(std::string& out, const TGiornale& g, const TEvento& e) {
    out += verbo(e.tipo);
    if (e.estrazioni.avvenute) {
        out += " estrazione=" + std::to_string(e.estrazioni.semePrima);
        for (std::uint8_t i = 0; i < e.estrazioni.quante; ++i) {
            out += i == 0 ? " domande=" : ",";
            out += std::to_string(e.estrazioni.domande[i]);
        }
    }
    if (e.esito == Esito::Errore) {
        out += " errore=";
        scriviTesto(out, g.messaggio(e));
    } else if (e.esito == Esito::Terminata) {
        out += " terminata";
    }
    const std::vector<TModifica> modifiche = g.modifiche(e);
    // A setting's line is its value alone and needs no arrow. An operation that changed nothing
    // leaves the arrow out too.
    const bool operazione = e.tipo != TipoEvento::Testo && e.tipo != TipoEvento::Seme;
    if (operazione && !modifiche.empty()) out += " =>";
    for (const TModifica& m : modifiche) scriviVoce(out, voci()[m.voce], m.testo, m.numero);
    out += '\n';
}

// --- reading ------------------------------------------------------------------

/// A text quoted in an error message: short, its odd bytes escaped.
std::string citato(std::string_view t) {
    // The cut at 40 bytes may split a UTF-8 character; scriviTesto then writes the leftover bytes
    // as \xHH, so the message stays valid text.
    std::string c;
    scriviTesto(c, t.substr(0, 40));
    // Goes in before the closing quote, which is the last character.
    if (t.size() > 40) c.insert(c.size() - 1, "...");
    return c;
}

/// One `key=value`, `key="text"` or bare word of a line.
struct TElemento {
    // Points into the line being read, so an element must not outlive that text.
    std::string_view chiave;
    // Tells "nome=" with an empty value from the bare word "nome".
    bool conValore = false;
    bool virgolettato = false;
    std::string valore;  ///< the text, escapes undone, or the bare value
};

// A cursor over one line. verbo() must come first: it leaves pos_ at the space before the first
// element or at the end, and prossimo() expects and restores that position at each call.
class TLettoreRiga {
public:
    TLettoreRiga(std::string_view riga, std::size_t numero) : r_(riga), numero_(numero) {}

    [[noreturn]] void errore(const std::string& motivo) const { throw ErroreFormato(numero_, motivo); }

    std::string_view verbo() {
        // Without a space find gives npos, and the minimum then takes the whole line as the verb.
        const std::size_t fine = std::min(r_.find(' '), r_.size());
        const std::string_view v = r_.substr(0, fine);
        pos_ = fine;
        return v;
    }

    // Gives the next element, or nothing at the end of the line. The syntax is strict, with
    // exactly one space before each element and none at the end.
    std::optional<TElemento> prossimo() {
        if (pos_ == r_.size()) return std::nullopt;
        // Also catches text stuck to a closing quote, as in "a"b, because the cursor then stands
        // on b and not on a space.
        if (r_[pos_] != ' ' || pos_ + 1 == r_.size() || r_[pos_ + 1] == ' ') {
            errore("uno spazio in più alla fine della riga o tra due elementi");
        }
        ++pos_;
        TElemento e;
        const std::size_t inizio = pos_;
        while (pos_ < r_.size() && r_[pos_] != ' ' && r_[pos_] != '=') ++pos_;
        e.chiave = r_.substr(inizio, pos_ - inizio);
        if (pos_ == r_.size() || r_[pos_] != '=') return e;
        // An empty key means the element starts with "=", which is allowed only for the arrow
        // standing alone; "=>x" is refused.
        if (e.chiave.empty()) {
            // "=>" is a word of its own.
            if (r_.substr(pos_, 2) == "=>" && (pos_ + 2 == r_.size() || r_[pos_ + 2] == ' ')) {
                pos_ += 2;
                e.chiave = "=>";
                return e;
            }
            errore("un valore senza nome");
        }
        ++pos_;
        e.conValore = true;
        if (pos_ < r_.size() && r_[pos_] == '"') {
            e.virgolettato = true;
            e.valore = leggiVirgolettato();
        } else {
            // A bare value runs to the next space and may be empty here; whoever uses the value
            // checks it.
            const std::size_t v = pos_;
            while (pos_ < r_.size() && r_[pos_] != ' ') ++pos_;
            e.valore = r_.substr(v, pos_ - v);
        }
        return e;
    }

private:
    // Starts with pos_ on the opening quote and leaves it just past the closing one. Only an
    // unescaped quote ends the text, since escape() consumes \" whole.
    std::string leggiVirgolettato() {
        std::string t;
        ++pos_;
        while (true) {
            if (pos_ == r_.size()) errore("un testo tra virgolette non è chiuso");
            const auto c = static_cast<unsigned char>(r_[pos_]);
            if (c == '"') break;
            if (c == '\\') {
                t += escape();
            } else if (c < 0x20 || c == 0x7F) {
                errore("un carattere di controllo non scritto come sequenza di escape");
            } else if (c < 0x80) {
                t += static_cast<char>(c);
                ++pos_;
            } else {
                const std::size_t n = sequenzaUtf8(r_.substr(pos_));
                // Stray bytes are accepted only as \xHH, the form scriviTesto gives them.
                if (n == 0) errore("byte che non sono testo UTF-8");
                t.append(r_.substr(pos_, n));
                pos_ += n;
            }
        }
        ++pos_;
        return t;
    }

    // Starts with pos_ on the backslash and moves it past the whole sequence, returning the one
    // byte it stands for.
    char escape() {
        if (pos_ + 1 >= r_.size()) errore("una sequenza di escape interrotta");
        const char c = r_[pos_ + 1];
        pos_ += 2;
        switch (c) {
            case '"': return '"';
            case '\\': return '\\';
            case 'n': return '\n';
            case 'r': return '\r';
            case 't': return '\t';
            case 'x': {
                // An index past the end reads as a zero character, which fails the three ranges
                // and ends in the same error as a wrong digit.
                const auto cifra = [this](std::size_t i) {
                    const char h = i < r_.size() ? r_[i] : '\0';
                    if (h >= '0' && h <= '9') return h - '0';
                    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                    errore("una sequenza \\x senza due cifre esadecimali");
                };
                // For \xE8 the digits are 14 and 8, so the byte is 14 * 16 + 8 = 232.
                const int alto = cifra(pos_), basso = cifra(pos_ + 1);
                pos_ += 2;
                return static_cast<char>(alto * 16 + basso);
            }
            default: errore("una sequenza di escape sconosciuta " + citato(std::string("\\") + c));
        }
    }

    std::string_view r_;
    std::size_t numero_;
    std::size_t pos_ = 0;
};

// The whole value must be a number in the range of Intero: "12a", an empty value, a quoted one or
// one too large is refused, and so is "-1" when Intero is unsigned.
template <class Intero>
Intero leggiIntero(const TLettoreRiga& r, const TElemento& e) {
    Intero n{};
    const char* fine = e.valore.data() + e.valore.size();
    const auto [p, err] = std::from_chars(e.valore.data(), fine, n);
    if (e.virgolettato || e.valore.empty() || err != std::errc() || p != fine) {
        r.errore("il valore di " + std::string(e.chiave) + " non è un numero valido: " + citato(e.valore));
    }
    return n;
}

/// Reads a value written by the run: a text for a text, a number otherwise.
TModifica leggiVoce(const TLettoreRiga& r, const TElemento& e, std::deque<std::string>& testi) {
    const auto indice = cercaVoce(e.chiave);
    if (!indice || !e.conValore) r.errore("nome sconosciuto " + citato(e.chiave));
    const TVoce& v = voci()[*indice];
    TModifica m{*indice, {}, 0};
    if (v.testuale()) {
        if (!e.virgolettato) r.errore("il valore di " + std::string(v.nome) + " non sta tra virgolette");
        // A deque does not move its elements when it grows at the end, so the views handed out for
        // earlier values stay good.
        testi.push_back(e.valore);
        m.testo = testi.back();
    } else if (v.tipo == TipoVoce::Seme) {
        m.numero = leggiIntero<std::uint32_t>(r, e);
    } else {
        // Read as signed and kept as raw bits, so -1 becomes 4294967295, the reverse of
        // scriviVoce.
        m.numero = static_cast<std::uint32_t>(leggiIntero<std::int32_t>(r, e));
    }
    return m;
}

// Accepts the entries in any order, but each must appear exactly once, and so must conferma. No
// default can slip in for a value the line lacks.
TIstantanea leggiInizio(TLettoreRiga& r) {
    TIstantanea inizio;
    std::vector<bool> visto(voci().size() + 1);  // the last: conferma
    std::deque<std::string> testi;
    while (const auto e = r.prossimo()) {
        if (e->chiave == "conferma" && e->conValore && !e->virgolettato) {
            if (visto.back()) r.errore("conferma compare due volte");
            if (e->valore != "0" && e->valore != "1") r.errore("conferma vale 0 o 1");
            inizio.confermaVisibile = e->valore == "1";
            visto.back() = true;
            continue;
        }
        // Only one value is in use at a time: m.testo points into testi and is used before the
        // next pass clears it.
        testi.clear();
        const TModifica m = leggiVoce(r, *e, testi);
        if (visto[m.voce]) r.errore(std::string(voci()[m.voce].nome) + " compare due volte");
        visto[m.voce] = true;
        const TVoce& v = voci()[m.voce];
        if (v.testuale()) {
            testoDi(inizio.sim, v) = m.testo;
        } else {
            scriviNumero(inizio.sim, v, m.numero);
        }
    }
    for (std::size_t i = 0; i < voci().size(); ++i) {
        if (!visto[i]) r.errore("manca " + std::string(voci()[i].nome));
    }
    if (!visto.back()) r.errore("manca conferma");
    return inizio;
}

// The reverse of verbo(); an unknown word gives nothing and leaves the error to the caller.
std::optional<TipoEvento> tipoDi(std::string_view v) {
    for (std::size_t i = 0; i < std::size(verbi); ++i) {
        if (verbi[i] == v) return static_cast<TipoEvento>(i);
    }
    return std::nullopt;
}

// Serves both draw elements: "estrazione" gives the seed before the draws, any other key the list
// of demands. For "3,0,4" the loop stores 3, 0 and 4 and leaves quante at 3.
void leggiEstrazioni(const TLettoreRiga& r, const TElemento& e, TEstrazioni& x) {
    if (e.chiave == "estrazione") {
        x.avvenute = true;
        x.semePrima = leggiIntero<std::uint32_t>(r, e);
        return;
    }
    std::string_view lista = e.valore;
    while (true) {
        // Checked before each store, so a fourth number is refused and never written.
        if (x.quante == 3) r.errore("più di tre domande");
        const std::size_t virgola = std::min(lista.find(','), lista.size());
        // Each piece is dressed as an element so that leggiIntero can check it. The empty piece
        // left by "3," or "3,,4" is refused there.
        const TElemento uno{e.chiave, true, false, std::string(lista.substr(0, virgola))};
        x.domande[x.quante++] = leggiIntero<std::int32_t>(r, uno);
        if (virgola == lista.size()) return;
        lista.remove_prefix(virgola + 1);
    }
}

/// One event line after the snapshot.
void leggiEvento(TLettoreRiga& r, TGiornale& g) {
    const std::string_view v = r.verbo();
    const auto tipo = tipoDi(v);
    if (!tipo) r.errore("evento sconosciuto " + citato(v));
    TEvento e;
    e.tipo = *tipo;
    std::string messaggio;
    std::deque<std::string> testi;  // the written values point into it
    std::vector<TModifica> modifiche;
    const bool impostazione = e.tipo == TipoEvento::Testo || e.tipo == TipoEvento::Seme;
    bool scritture = impostazione;  // a setting is its written value; an operation's follow "=>"
    while (const auto el = r.prossimo()) {
        if (scritture) {
            const TModifica m = leggiVoce(r, *el, testi);
            const TipoVoce tv = voci()[m.voce].tipo;
            // A text event may set any text and a seed event only the seed. An operation may write
            // anything but a parameter.
            const bool ammessa = e.tipo == TipoEvento::Testo  ? voci()[m.voce].testuale()
                                 : e.tipo == TipoEvento::Seme ? tv == TipoVoce::Seme
                                                              : tv != TipoVoce::Parametro;
            if (!ammessa) r.errore(std::string(voci()[m.voce].nome) + " non può stare in un evento " + std::string(v));
            modifiche.push_back(m);
        } else if (el->chiave == "=>" && !el->conValore) {
            // There is no way back: an "errore" or "terminata" placed after the arrow is looked up
            // as a value name.
            scritture = true;
        } else if (el->chiave == "errore" && el->virgolettato && e.esito == Esito::Riuscito) {
            // Both outcomes require Esito::Riuscito, the state before either is read, so a line
            // can carry one of them at most and only once.
            e.esito = Esito::Errore;
            messaggio = el->valore;
        } else if (el->chiave == "terminata" && !el->conValore && e.tipo == TipoEvento::Giorno &&
                   e.esito == Esito::Riuscito) {
            e.esito = Esito::Terminata;
        } else if (el->chiave == "estrazione" && el->conValore && e.tipo == TipoEvento::Giorno &&
                   !e.estrazioni.avvenute) {
            leggiEstrazioni(r, *el, e.estrazioni);
        } else if (el->chiave == "domande" && el->conValore && e.estrazioni.avvenute && e.estrazioni.quante == 0) {
            // Needs "estrazione" earlier on the line, and quante at 0 keeps a second list from
            // being added to the first.
            leggiEstrazioni(r, *el, e.estrazioni);
        } else {
            r.errore("elemento inatteso " + citato(el->chiave) + " in un evento " + std::string(v));
        }
    }
    if (impostazione && modifiche.size() != 1) r.errore("un evento " + std::string(v) + " imposta un solo valore");
    // The values point into testi, so they are handed over while it still exists.
    g.aggiungi(e, messaggio, modifiche);
}

// Accepts versions from 1 up to versioneCorsa. A higher one gets its own message, so the user
// learns that the program is too old rather than the file damaged.
void leggiIntestazione(std::string_view riga) {
    const auto errore = [](const std::string& m) { throw ErroreFormato(1, m); };
    const std::string prefisso = std::string(formatoCorsa) + " ";
    if (riga.substr(0, prefisso.size()) != prefisso) errore("non è un file di corsa della simulazione");
    const std::string_view versione = riga.substr(prefisso.size());
    int n = 0;
    const auto [p, err] = std::from_chars(versione.data(), versione.data() + versione.size(), n);
    if (err != std::errc() || p != versione.data() + versione.size() || n < 1) {
        errore("versione del formato non valida " + citato(versione));
    }
    if (n > versioneCorsa) {
        errore("il file viene da una versione più recente del programma (formato " + std::to_string(n) +
               "; questa versione legge fino al formato " + std::to_string(versioneCorsa) + ")");
    }
}

}  // namespace

std::string scriviCorsa(const TGiornale& giornale) {
    std::string out;
    // Only an estimate to spare reallocations; the string grows past it if needed.
    out.reserve(4096 + giornale.memoria() * 2);
    out += formatoCorsa;
    out += ' ';
    out += std::to_string(versioneCorsa);
    out += '\n';
    scriviInizio(out, giornale.inizio());
    out += scriviEventi(giornale, 0);
    return out;
}

// Starts at event da, so the result can be appended to a text that already holds the earlier
// events. It is empty when da is at or past the end.
std::string scriviEventi(const TGiornale& giornale, std::size_t da) {
    std::string out;
    for (std::size_t i = da; i < giornale.size(); ++i) scriviEvento(out, giornale, giornale[i]);
    return out;
}

// Builds the journal line by line; an exception leaves the caller with no partial journal.
TGiornale leggiCorsa(std::string_view testo, bool troncaturaAmmessa) {
    if (testo.empty()) throw ErroreFormato(1, "il file è vuoto");
    TGiornale g;
    std::size_t numero = 0;
    while (!testo.empty()) {
        ++numero;
        const std::size_t a = testo.find('\n');
        if (a == std::string_view::npos) {
            // Only an event line may be cut short. It is dropped and the events before it are
            // kept, while a cut header or snapshot is an error even when truncation is allowed.
            if (troncaturaAmmessa && numero > 2) break;
            throw ErroreFormato(numero, "la riga non finisce: il file è troncato");
        }
        std::string_view riga = testo.substr(0, a);
        testo.remove_prefix(a + 1);
        // Accepts files whose line ends became CRLF.
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        if (numero == 1) {
            leggiIntestazione(riga);
            continue;
        }
        TLettoreRiga r(riga, numero);
        if (numero == 2) {
            if (r.verbo() != "inizio") r.errore("la seconda riga deve essere l'istantanea iniziale (inizio)");
            TIstantanea inizio = leggiInizio(r);
            // Must come before the first event, because inizia empties the journal.
            g.inizia(inizio.sim, inizio.confermaVisibile);
            continue;
        }
        leggiEvento(r, g);
    }
    // Reached with numero at 1 when the text ends right after a complete header.
    if (numero < 2) throw ErroreFormato(2, "manca l'istantanea iniziale: il file è troncato");
    return g;
}

}  // namespace sim
