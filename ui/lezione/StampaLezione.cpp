// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampaLezione.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <memory>

#include "DisegnoLinee.h"
#include "LineeLezione.h"
#include "NomiLezione.h"
#include "Tavolozza.h"
#include "app/lezione/QuadroLezione.h"
#include "model/analisi/Formati.h"
#include "ui/StampaTabella.h"

namespace sim {

namespace {

QString html(const std::string& testo) { return QString::fromStdString(testo).toHtmlEscaped(); }

/// A row of an HTML table; the cells after the first ones aligned right.
QString riga(const QStringList& celle, int aSinistra, const QString& tag = QStringLiteral("td")) {
    QString r = QStringLiteral("<tr>");
    for (int i = 0; i < celle.size(); ++i) {
        const QString dove = i >= aSinistra ? QStringLiteral(" align=\"right\"") : QString();
        r += QStringLiteral("<%1%2>%3</%1>").arg(tag, dove, celle[i]);
    }
    return r + QStringLiteral("</tr>");
}

QString tabella(const QString& righe) {
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">%1</table>").arg(righe);
}

/// "Anna (M), Bruno (N1, N2, N3), il consigliere (N2)": who holds each place.
QString giocatoriDellaSquadra(const TLezione& l, std::size_t squadra) {
    const auto posti = postiDellaSquadra(l.impostazioni().dimensioneSquadra);
    QStringList chi;
    for (std::size_t p = 0; p < posti.size(); ++p) {
        const auto& g = l.titolari(squadra)[p];
        const QString nome = g ? html(l.giocatori()[*g].nome) : QStringLiteral("il consigliere");
        chi << QStringLiteral("%1 (%2)").arg(nome, nomeDeiRuoli(posti[p]));
    }
    return chi.join(QStringLiteral(", "));
}

QString testoDi(const std::optional<Currency>& c) { return c ? html(testoEuro(*c)) : QStringLiteral("-"); }

QString copertina(const TLezione& l, const TQuadroLezione& quadro) {
    const TImpostazioniLezione& i = l.impostazioni();
    QString h = QStringLiteral(
                    "<h2>Resoconto della lezione</h2><p>%1<br>Codice %2 · squadre di %3 · ritmo %4 · %5 "
                    "squadre · %6 giocatori nella lezione</p>")
                    .arg(esercizioInIntestazione(i.esercizio).toHtmlEscaped(), html(i.codice))
                    .arg(i.dimensioneSquadra)
                    .arg(i.ritmo == RitmoLezione::Insieme ? QStringLiteral("insieme") : QStringLiteral("libero"))
                    .arg(l.squadre())
                    .arg(l.attivi());
    if (!i.esercizio.presentazione.istruzioni.empty())
        h += QStringLiteral("<p>%1</p>")
                 .arg(html(i.esercizio.presentazione.istruzioni).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    QString righe =
        riga({QStringLiteral("Posizione"), QStringLiteral("Squadra"), QStringLiteral("Giocatori"),
              QStringLiteral("Giorno"), QStringLiteral("Profitto"), QStringLiteral("Consigliere"),
              QStringLiteral("Differenza"), QStringLiteral("Livello di servizio"), QStringLiteral("Effetto frusta")},
             9, QStringLiteral("th"));
    for (std::size_t s : quadro.classifica()) {
        const TRigaSquadra& r = quadro.righe()[s];
        const TSintesiConfronto c = quadro.sintesiControConsigliere(s);
        righe += riga({QString::number(r.posizione), QString::number(s + 1), giocatoriDellaSquadra(l, s),
                       QString::number(r.giorno), testoDi(r.profitto), testoDi(c.consigliere),
                       c.differenza ? html(conSegno(testoEuro(*c.differenza))) : QStringLiteral("-"),
                       r.livelloServizio ? html(testoPercento(*r.livelloServizio)) : QStringLiteral("-"),
                       r.effettoFrusta ? html(testoCifra(*r.effettoFrusta, Cifra::Rapporto)) : QStringLiteral("-")},
                      3);
    }
    return h + QStringLiteral("<h3>Classifica</h3>") + tabella(righe) +
           QStringLiteral("<p>%1</p>").arg(spiegazioneFrusta().toHtmlEscaped());
}

/// A team's page as it is read when the report is made.
struct TPaginaSquadra {
    QString testo;
    std::vector<TLinea> ordini, profitti;
    std::vector<TSegnoGiorno> segni;
};

TPaginaSquadra paginaSquadra(const TLezione& l, const TQuadroLezione& quadro, std::size_t s) {
    const TRigaSquadra& r = quadro.righe()[s];
    const TSintesiConfronto sintesi = quadro.sintesiControConsigliere(s);
    QString righe = riga({QStringLiteral("Indicatore"), QStringLiteral("Squadra"), QStringLiteral("Consigliere"),
                          QStringLiteral("Differenza"), QStringLiteral("Giudizio")},
                         5, QStringLiteral("th"));
    for (const TRigaConfronto& c : quadro.controConsigliere(s))
        righe += riga({html(c.nome), html(c.utente), html(c.consigliere), html(c.differenza), html(c.giudizio)}, 1);
    TPaginaSquadra p;
    p.testo = QStringLiteral("<h2>Squadra %1 · posizione %2 di %3</h2><p><b>Giocatori:</b> %4</p><p>%5</p>")
                  .arg(s + 1)
                  .arg(r.posizione)
                  .arg(l.squadre())
                  .arg(giocatoriDellaSquadra(l, s), html(sintesi.frase)) +
              tabella(righe);
    p.ordini = lineeOrdini(quadro.giorni(s), LineeNegozi::Somma);
    p.segni = segniCambi(quadro.giorni(s));
    p.profitti = {
        lineaProfitto(quadro.giorni(s), QStringLiteral("Squadra %1").arg(s + 1), tavolozza::blu, Qt::SolidLine),
        lineaProfitto(quadro.registroDelConsigliere(s), QStringLiteral("Consigliere"), tavolozza::nero, Qt::DashLine)};
    return p;
}

/// The charts' type on paper: as small as the tables'.
QFont caratterePerCarta(const QPaintDevice& dispositivo) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, dispositivo.logicalDpiY() * 7 / 72));
    return f;
}

void disegnaSquadra(QPainter& p, const QRectF& pagina, const TPaginaSquadra& s) {
    const QRectF testo(pagina.left(), pagina.top(), pagina.width() * 0.46, pagina.height());
    disegnaDocumento(p, testo, s.testo);
    const QFont carattere = caratterePerCarta(*p.device());
    const qreal riga = carattere.pixelSize() * 1.4;
    const QRectF grafici(pagina.left() + pagina.width() * 0.5, pagina.top(), pagina.width() * 0.5, pagina.height());
    const qreal legenda = disegnaLegenda(p, grafici.topLeft(), grafici.width(), s.ordini, carattere);
    const qreal meta = (grafici.height() - legenda) / 2;
    TAssiLinee assi;
    assi.comprendi(s.ordini);
    disegnaLinee(p, QRectF(grafici.left(), grafici.top() + legenda, grafici.width(), meta - riga),
                 QStringLiteral("Ordini lungo la catena (pezzi)"), s.ordini, assi, {carattere, NomiLinee::Nessuno},
                 s.segni);
    TAssiLinee euro{10, -100, 100};
    euro.comprendi(s.profitti);
    disegnaLinee(p, QRectF(grafici.left(), grafici.top() + legenda + meta, grafici.width(), meta),
                 QStringLiteral("Profitto cumulato (euro)"), s.profitti, euro, {carattere, NomiLinee::AllaFine},
                 s.segni);
}

}  // namespace

TIntestazione intestazioneLezione(const TLezione& lezione) {
    return {QStringLiteral("Lezione %1").arg(QString::fromStdString(lezione.impostazioni().codice)),
            esercizioInIntestazione(lezione.impostazioni().esercizio)};
}

TComposizione resocontoLezione(const TLezione& lezione, const TQuadroLezione& quadro) {
    auto squadre = std::make_shared<std::vector<TPaginaSquadra>>();
    for (std::size_t s : quadro.classifica()) squadre->push_back(paginaSquadra(lezione, quadro, s));
    const QString prima = copertina(lezione, quadro);
    return [prima, squadre](QPaintDevice&, const QSizeF&) {
        std::vector<TPagina> pagine{paginaDiDocumento(prima)};
        for (std::size_t i = 0; i < squadre->size(); ++i) {
            pagine.push_back(
                [squadre, i](QPainter& p, const QRectF& pagina) { disegnaSquadra(p, pagina, (*squadre)[i]); });
        }
        return pagine;
    };
}

}  // namespace sim
