// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Indicatori.h"

#include <cmath>

#include "Collegamenti.h"

namespace sim {

namespace {

// The ratios of this file pass through here, so a zero divisor gives an unset figure instead of an
// infinity or a NaN: 0 pieces sold of 0 demanded has no service level, while 0 sold of 5 is a true
// 0.
std::optional<double> rapporto(double a, double b) {
    if (b == 0) return std::nullopt;
    return a / b;
}

/// Sample variance; unset for fewer than two values.
std::optional<double> varianza(const std::vector<double>& v) {
    // The guard also protects the last division: size() is unsigned, so with no values size() - 1
    // would wrap to a huge number, and with one value it would be 0.
    if (v.size() < 2) return std::nullopt;
    double media = 0;
    for (const double x : v) media += x;
    media /= static_cast<double>(v.size());
    // The mean has to be complete before the deviations are taken, hence the second pass. For 2,
    // 4, 6 the mean is 4, the squares add up to 4 + 0 + 4 = 8, and 8 / 2 gives 4.
    double s = 0;
    for (const double x : v) s += (x - media) * (x - media);
    return s / static_cast<double>(v.size() - 1);
}

// Both lists must cover the same days, which calcolaIndicatori ensures by pushing to them in
// pairs. Orders 0 and 20 have variance 200, demands 9 and 11 have variance 2, so the ratio is 100.
// A demand that is the same each day has variance 0 and leaves the ratio unset.
std::optional<double> rapportoVarianze(const std::vector<double>& ordini, const std::vector<double>& domanda) {
    const auto vo = varianza(ordini), vd = varianza(domanda);
    if (!vo || !vd) return std::nullopt;
    return rapporto(*vo, *vd);
}

/// An indicator's value, or "-" where it is not defined.
std::string testo(const std::optional<double>& x, Cifra tipo) { return x ? testoCifra(*x, tipo) : "-"; }

/// What an indicator measures, said once for it and for its parts.
struct TDescrizione {
    const char* nome;
    const char* unita;
    const char* spiegazione;
};

const TDescrizione servizio{
    "Livello di servizio", "%",
    "I pezzi venduti diviso i pezzi chiesti dai clienti, in percentuale: 100 % vuol dire che nessun cliente "
    "è rimasto senza merce. Più alto è meglio."};
const TDescrizione perse{"Vendite perse", "pezzi",
                         "I pezzi chiesti dai clienti che il negozio non aveva: vendite mancate. Più basso è meglio."};
const TDescrizione vuoti{"Giorni con un negozio vuoto", "giorni",
                         "I giorni finiti con la scorta del negozio a zero; in alto, quelli finiti con almeno un "
                         "negozio vuoto."};
const TDescrizione scorta{"Scorta media", "pezzi",
                          "I pezzi in deposito a fine giorno, in media sui giorni giocati; in alto, quelli di tutta "
                          "la catena. La merce in viaggio non è contata."};
const TDescrizione rotazioneNegozi{
    "Rotazione delle scorte dei negozi", "volte",
    "I pezzi venduti diviso la scorta media dei negozi: quante volte la scorta dei negozi si è rinnovata. Più alta "
    "vuol dire meno merce ferma."};
const TDescrizione rotazioneCatena{
    "Rotazione delle scorte della catena", "volte",
    "I pezzi venduti diviso la scorta media del magazzino e dei negozi: quante volte la scorta della catena si è "
    "rinnovata. Più alta vuol dire meno merce ferma."};
const TDescrizione frusta{
    "Effetto frusta", "volte",
    "La varianza degli ordini diviso la varianza della domanda a cui rispondono: in alto gli ordini del magazzino "
    "contro la domanda di tutti i negozi, sotto gli ordini di ogni negozio contro la sua domanda. Oltre 1 gli "
    "ordini oscillano più della domanda; più basso è meglio."};
const TDescrizione profittoAlGiorno{"Profitto al giorno", "\u20AC", "Il profitto cumulato diviso i giorni giocati."};
const TDescrizione quote{"Quota dei costi", "%",
                         "Quanta parte di tutti i costi è andata in acquisti, in ordini e in mantenimento delle "
                         "scorte."};

/// The rows of one indicator: the whole, then each part.
class TRighe {
public:
    // A part carries no link to its whole except its position, so the call to intero must come
    // before the calls to parte that belong to it.
    void intero(const TDescrizione& d, std::string valore) { aggiungi(d, d.nome, std::move(valore), false); }
    void parte(const TDescrizione& d, std::string_view nome, std::string valore) {
        aggiungi(d, std::string(nome), std::move(valore), true);
    }
    std::vector<TRigaIndicatore> righe;

private:
    void aggiungi(const TDescrizione& d, std::string nome, std::string valore, bool parte) {
        // This must be read before valore is moved into the row. An undefined figure arrives as
        // "-", which is not empty, and so keeps its unit.
        const std::string unita = valore.empty() ? "" : d.unita;  // a whole without a figure of its own
        righe.push_back({std::move(nome), std::move(valore), unita, d.spiegazione, parte});
    }
};

}  // namespace

// One pass over the days gathers sums and paired lists; the ratios are formed after it. Arrays of
// four are indexed by site, with the warehouse at 0; arrays of three are indexed by shop, which is
// the site's index less one.
TIndicatori calcolaIndicatori(const std::vector<TGiornoRegistro>& giorni) {
    TIndicatori r;
    std::array<double, 3> domanda{}, venduti{};
    std::array<double, 4> sommaScorte{};
    // Days with a known stock are counted for each site, since a day that stopped on an error may
    // lack it. Stocks of 10, unknown and 20 average 30 / 2 = 15, not 10.
    std::array<int, 4> giorniScorta{};
    std::vector<double> ordiniMagazzino, domandaTotale;
    std::array<std::vector<double>, 3> ordiniNegozio, domandaNegozio;
    for (const TGiornoRegistro& g : giorni) {
        bool unoVuoto = false;
        double domandaGiorno = 0;
        bool domandaNota = true;
        for (std::size_t s = 0; s < 4; ++s) {
            const TSitoGiorno& sito = g.siti[s];
            if (sito.scorta) {
                sommaScorte[s] += *sito.scorta;
                ++giorniScorta[s];
            }
            if (s == 0) continue;
            const std::size_t n = s - 1;
            // Demand and sales are added only when both are known, so that the service level
            // compares the same days. The row builder sets perse under this same condition, which
            // is what allows it to be read here without a test.
            if (sito.domanda && sito.venduti) {
                domanda[n] += *sito.domanda;
                venduti[n] += *sito.venduti;
                r.venditePerse[n] += *sito.perse;
            }
            if (sito.scorta && *sito.scorta == 0) {
                ++r.giorniSenzaScorta[n];
                unoVuoto = true;
            }
            // Pushed together or not at all, to keep the two variances over the same days.
            if (sito.domanda && sito.ordinati) {
                ordiniNegozio[n].push_back(*sito.ordinati);
                domandaNegozio[n].push_back(*sito.domanda);
            }
            // One unknown demand makes the day's total incomplete. The sum goes on with 0 in its
            // place, but the flag keeps that total out of domandaTotale.
            domandaNota = domandaNota && sito.domanda.has_value();
            domandaGiorno += sito.domanda.value_or(0);
        }
        // Counted once a day however many shops are empty: two empty shops on one day add 1 here
        // and 1 to each shop's own count.
        if (unoVuoto) ++r.giorniConUnNegozioVuoto;
        if (domandaNota && g.siti[0].ordinati) {
            ordiniMagazzino.push_back(*g.siti[0].ordinati);
            domandaTotale.push_back(domandaGiorno);
        }
        if (g.acquisti) r.costoAcquisti += inEuro(*g.acquisti);
        if (g.ordini) r.costoOrdini += inEuro(*g.ordini);
        if (g.mantenimento) r.costoMantenimento += inEuro(*g.mantenimento);
    }
    double domandaTutti = 0, vendutiTutti = 0, scortaNegozi = 0, scortaCatena = 0;
    for (std::size_t n = 0; n < 3; ++n) {
        // The total further down is formed from the summed pieces, not from these three ratios, so
        // a large shop weighs more: 9 of 10 and 10 of 90 together give 19 / 100 = 0.19.
        r.livelloServizio[n] = rapporto(venduti[n], domanda[n]);
        r.venditePerseTotali += r.venditePerse[n];
        domandaTutti += domanda[n];
        vendutiTutti += venduti[n];
        r.effettoFrustaNegozi[n] = rapportoVarianze(ordiniNegozio[n], domandaNegozio[n]);
    }
    r.livelloServizioTotale = rapporto(vendutiTutti, domandaTutti);
    for (std::size_t s = 0; s < 4; ++s) {
        r.scortaMedia[s] = rapporto(sommaScorte[s], giorniScorta[s]);
        if (r.scortaMedia[s]) {
            scortaCatena += *r.scortaMedia[s];
            // Assigned inside the condition so that the chain's average stays unset, rather than
            // 0, when no site has a known stock.
            r.scortaMediaCatena = scortaCatena;
            if (s > 0) scortaNegozi += *r.scortaMedia[s];
        }
    }
    r.rotazioneNegozi = rapporto(vendutiTutti, scortaNegozi);
    r.rotazioneCatena = rapporto(vendutiTutti, scortaCatena);
    r.effettoFrusta = rapportoVarianze(ordiniMagazzino, domandaTotale);
    // The last row's profit is already cumulative, so nothing is summed. It is divided by the
    // number of rows, days stopped by an error included.
    if (!giorni.empty() && giorni.back().profitto) {
        r.profittoAlGiorno = rapporto(inEuro(*giorni.back().profitto), static_cast<double>(giorni.size()));
    }
    // The shares have this sum as their common divisor: costs of 60, 30 and 10 give 0.6, 0.3 and
    // 0.1. With no costs at all, the three are unset.
    const double costi = r.costoAcquisti + r.costoOrdini + r.costoMantenimento;
    r.quotaAcquisto = rapporto(r.costoAcquisti, costi);
    r.quotaOrdini = rapporto(r.costoOrdini, costi);
    r.quotaMantenimento = rapporto(r.costoMantenimento, costi);
    return r;
}

std::vector<TRigaIndicatore> righeIndicatori(const TIndicatori& i) {
    TRighe r;
    const auto negozi = collegamentiNegozi();
    r.intero(servizio, testo(i.livelloServizioTotale, Cifra::Quota));
    for (std::size_t n = 0; n < 3; ++n)
        r.parte(servizio, negozi[n].nomeSito, testo(i.livelloServizio[n], Cifra::Quota));
    r.intero(perse, testoCifra(static_cast<double>(i.venditePerseTotali), Cifra::Pezzi));
    for (std::size_t n = 0; n < 3; ++n) {
        r.parte(perse, negozi[n].nomeSito, testoCifra(static_cast<double>(i.venditePerse[n]), Cifra::Pezzi));
    }
    r.intero(vuoti, testoCifra(i.giorniConUnNegozioVuoto, Cifra::Pezzi));
    for (std::size_t n = 0; n < 3; ++n) {
        r.parte(vuoti, negozi[n].nomeSito, testoCifra(i.giorniSenzaScorta[n], Cifra::Pezzi));
    }
    r.intero(scorta, testo(i.scortaMediaCatena, Cifra::Media));
    // Four rows here, as the warehouse holds stock too; the names therefore come from collegamenti
    // and not from negozi.
    for (std::size_t s = 0; s < 4; ++s)
        r.parte(scorta, collegamenti[s].nomeSito, testo(i.scortaMedia[s], Cifra::Media));
    r.intero(rotazioneNegozi, testo(i.rotazioneNegozi, Cifra::Rapporto));
    r.intero(rotazioneCatena, testo(i.rotazioneCatena, Cifra::Rapporto));
    r.intero(frusta, testo(i.effettoFrusta, Cifra::Rapporto));
    for (std::size_t n = 0; n < 3; ++n) {
        r.parte(frusta, negozi[n].nomeSito, testo(i.effettoFrustaNegozi[n], Cifra::Rapporto));
    }
    r.intero(profittoAlGiorno, testo(i.profittoAlGiorno, Cifra::Euro));
    r.intero(quote, "");  // the whole is all the costs
    r.parte(quote, "acquisto", testo(i.quotaAcquisto, Cifra::Quota));
    r.parte(quote, "ordini", testo(i.quotaOrdini, Cifra::Quota));
    r.parte(quote, "mantenimento", testo(i.quotaMantenimento, Cifra::Quota));
    // A member of a local object is not moved implicitly on return, so without std::move the rows
    // would be copied.
    return std::move(r.righe);
}

}  // namespace sim
