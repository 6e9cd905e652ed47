// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Andamento della simulazione": the run day by day in four
// charts (stocks, demand and sales, orders, money) and in the ledger's
// table, the indicators beside them, and the exports of the ledger and of
// the chart shown. Once the run is compared with the advisor's, the charts
// of stocks and money show both, and a tab the figures of both. It is not
// modal. It holds no state of the run: it shows what it is given and tells,
// by its signals, what the user asked for.

#include <QMainWindow>
#include <functional>
#include <vector>

#include "Grafico.h"
#include "Stampa.h"
#include "app/Gestori.h"
#include "model/analisi/Indicatori.h"
#include "model/analisi/Registro.h"

class QAction;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace sim {

class TTabellaRegistro;

class TAndamento : public QMainWindow {
    Q_OBJECT

public:
    /// A window of its own over the main window `principale`, hidden.
    explicit TAndamento(QWidget* principale);

    /// Shows the days of the ledger kept from `giornale` in the table and
    /// in the chart of the tab shown, those added since they last looked at
    /// the journal or all of them again when it started over, and the
    /// indicators. The other charts catch up when their tab is shown: the
    /// window tells when that happens. With a comparison, the advisor's run
    /// beside the run; without, none.
    void mostra(const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni,
                const std::vector<TRigaIndicatore>& indicatori, const TConfronto* confronto = nullptr);
    /// Shows the comparison's tab, when there is one.
    void mostraConfronto();

    /// The tab shown, by its place.
    int scheda() const;
    void mostraScheda(int scheda);
    /// The chart on the tab shown; none on the ledger's tab.
    TGrafico* graficoMostrato() const;

    /// Without the exports of the ledger and of the charts: for a run that
    /// is exported whole elsewhere. Printing stays.
    void senzaEsportazioni();

    /// What the header of its printed pages says; until it is given, the
    /// window's title.
    void impostaIntestazione(std::function<TIntestazione()> intestazione);
    /// The whole run printed, from a preview over `sopra`: each chart on a
    /// page, the indicators, the comparison when there is one, and the
    /// ledger on as many pages as it takes. The window shows the run so.
    void stampaCorsa(QWidget* sopra, const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni,
                     const std::vector<TRigaIndicatore>& indicatori, const TConfronto* confronto);

    /// The size it opens with, on a screen large enough.
    QSize sizeHint() const override;

signals:
    void richiestaEsportaRegistro();
    void richiestaEsportaGrafico(sim::FormatoImmagine formato);
    /// Another tab is shown.
    void schedaCambiata();
    /// The window was closed or hidden.
    void nascosta();

protected:
    void hideEvent(QHideEvent* evento) override;

private:
    void creaAzioni();
    /// Ctrl+Tab and Ctrl+Shift+Tab show the next and the previous tab.
    void creaTastiSchede();
    QWidget* creaIndicatori();
    /// "Stampa...": the chart shown with the indicators, the comparison, or
    /// the ledger, as the tab shown is.
    void stampaSchedaMostrata();
    /// The header of the pages printed now.
    TIntestazione intestazione() const;
    /// The charts, tab by tab.
    std::vector<TGrafico*> grafici() const;
    QWidget* creaConfronto();
    void mostraIndicatori(const std::vector<TRigaIndicatore>& righe);
    /// The comparison's tab, there only while there is a comparison.
    void mostraTabellaConfronto(const TConfronto* confronto);

    TTabellaRegistro* registro_;
    QTabWidget* schede_;
    QTableWidget* indicatori_ = nullptr;
    QWidget* schedaConfronto_ = nullptr;
    QLabel* frase_ = nullptr;
    QTableWidget* confronto_ = nullptr;
    std::vector<QAction*> azioniGrafico_;
    std::function<TIntestazione()> intestazione_;
};

}  // namespace sim
