// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Indicatori.h"

#include <charconv>
#include <cmath>

#include "Collegamenti.h"

namespace sim {

namespace {

std::optional<double> rapporto(double a, double b) {
    if (b == 0) return std::nullopt;
    return a / b;
}

/// Sample variance; unset for fewer than two values.
std::optional<double> varianza(const std::vector<double>& v) {
    if (v.size() < 2) return std::nullopt;
    double media = 0;
    for (const double x : v) media += x;
    media /= static_cast<double>(v.size());
    double s = 0;
    for (const double x : v) s += (x - media) * (x - media);
    return s / static_cast<double>(v.size() - 1);
}

std::optional<double> rapportoVarianze(const std::vector<double>& ordini, const std::vector<double>& domanda) {
    const auto vo = varianza(ordini), vd = varianza(domanda);
    if (!vo || !vd) return std::nullopt;
    return rapporto(*vo, *vd);
}

std::string testo(const std::optional<double>& x, int decimali) { return x ? testoDecimale(*x, decimali) : "-"; }

std::string percento(const std::optional<double>& x) { return x ? testoPercento(*x) : "-"; }

std::string euro(const std::optional<double>& x) { return x ? testoEuro(*x) : "-"; }

}  // namespace

std::string testoDecimale(double x, int decimali) {
    char buf[64];
    const auto fine = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimali).ptr;
    std::string t(buf, fine);
    for (char& c : t) {
        if (c == '.') c = ',';
    }
    if (t.front() == '-' && t.find_first_not_of("-0,") == std::string::npos) t.erase(0, 1);  // no "-0,0"
    return t;
}

std::string testoPercento(double quota) { return testoDecimale(quota * 100, 1) + " %"; }

std::string testoEuro(double euro) { return testoDecimale(euro, 2) + " \u20AC"; }

TIndicatori calcolaIndicatori(const std::vector<TGiornoRegistro>& giorni) {
    TIndicatori r;
    std::array<double, 3> domanda{}, venduti{};
    std::array<double, 4> sommaScorte{};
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
            if (sito.domanda && sito.venduti) {
                domanda[n] += *sito.domanda;
                venduti[n] += *sito.venduti;
                r.venditePerse[n] += *sito.perse;
            }
            if (sito.scorta && *sito.scorta == 0) {
                ++r.giorniSenzaScorta[n];
                unoVuoto = true;
            }
            if (sito.domanda && sito.ordinati) {
                ordiniNegozio[n].push_back(*sito.ordinati);
                domandaNegozio[n].push_back(*sito.domanda);
            }
            domandaNota = domandaNota && sito.domanda.has_value();
            domandaGiorno += sito.domanda.value_or(0);
        }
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
            if (s > 0) scortaNegozi += *r.scortaMedia[s];
        }
    }
    r.rotazioneNegozi = rapporto(vendutiTutti, scortaNegozi);
    r.rotazioneCatena = rapporto(vendutiTutti, scortaCatena);
    r.effettoFrusta = rapportoVarianze(ordiniMagazzino, domandaTotale);
    if (!giorni.empty() && giorni.back().profitto) {
        r.profittoAlGiorno = rapporto(inEuro(*giorni.back().profitto), static_cast<double>(giorni.size()));
    }
    const double costi = r.costoAcquisti + r.costoOrdini + r.costoMantenimento;
    r.quotaAcquisto = rapporto(r.costoAcquisti, costi);
    r.quotaOrdini = rapporto(r.costoOrdini, costi);
    r.quotaMantenimento = rapporto(r.costoMantenimento, costi);
    return r;
}

std::vector<TRigaIndicatore> righeIndicatori(const TIndicatori& i) {
    std::vector<TRigaIndicatore> r;
    const auto negozi = collegamentiNegozi();
    r.push_back({"Livello di servizio (venduti su domanda)", percento(i.livelloServizioTotale)});
    for (std::size_t n = 0; n < 3; ++n) {
        r.push_back({"   " + std::string(negozi[n].nomeSito), percento(i.livelloServizio[n])});
    }
    r.push_back({"Vendite perse (pezzi)", std::to_string(i.venditePerseTotali)});
    for (std::size_t n = 0; n < 3; ++n) {
        r.push_back({"   " + std::string(negozi[n].nomeSito), std::to_string(i.venditePerse[n])});
    }
    r.push_back({"Giorni con un negozio vuoto", std::to_string(i.giorniConUnNegozioVuoto)});
    for (std::size_t n = 0; n < 3; ++n) {
        r.push_back({"   " + std::string(negozi[n].nomeSito), std::to_string(i.giorniSenzaScorta[n])});
    }
    r.push_back({"Scorta media (pezzi)", ""});
    for (std::size_t s = 0; s < 4; ++s) {
        r.push_back({"   " + std::string(collegamenti[s].nomeSito), testo(i.scortaMedia[s], 1)});
    }
    r.push_back({"Rotazione delle scorte dei negozi", testo(i.rotazioneNegozi, 2)});
    r.push_back({"Rotazione delle scorte della catena", testo(i.rotazioneCatena, 2)});
    r.push_back({"Effetto frusta del magazzino", testo(i.effettoFrusta, 2)});
    for (std::size_t n = 0; n < 3; ++n) {
        r.push_back({"   " + std::string(negozi[n].nomeSito), testo(i.effettoFrustaNegozi[n], 2)});
    }
    r.push_back({"Profitto al giorno", euro(i.profittoAlGiorno)});
    r.push_back({"Quota dei costi: acquisto", percento(i.quotaAcquisto)});
    r.push_back({"   ordini", percento(i.quotaOrdini)});
    r.push_back({"   mantenimento", percento(i.quotaMantenimento)});
    return r;
}

}  // namespace sim
