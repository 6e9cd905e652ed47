// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window of the run's progress in the windowed program: opened where it
// was last, on the tab last shown, and kept up to date with the run; the
// comparison with the advisor shown in it; its exports, the day ledger as
// CSV and the chart shown as a picture; and its printed pages, headed by the
// run's file and exercise, the whole run's from the main window's menu.

#include <QSize>
#include <QString>
#include <functional>
#include <string>

#include "Andamento.h"
#include "MenuGE.h"
#include "app/Gestori.h"
#include "model/corsa/Corsa.h"

namespace sim {

class TRegiaAndamento {
public:
    /// Runs a handler, then shows what it changed.
    using Gestisci = std::function<void(const std::function<void()>& gestore)>;
    /// Runs a handler on a file, then shows what it changed; when it
    /// succeeds, remembers the file's folder under the key.
    using SuFile = std::function<bool(const QString& percorso, const QString& chiave,
                                      const std::function<bool(const std::string&)>& gestore)>;

    TRegiaAndamento(TAndamento& andamento, TMenuGEN& menu, TGestori& gestori, const TCorsa& corsa, Gestisci gestisci,
                    SuFile suFile);

    /// Connects the menus and the window to what they ask for.
    void collega();
    /// Opens the window where it was last, on the tab last shown, and shows
    /// the whole run in it.
    void apri();
    /// Shows the run in the window, while it is open.
    void aggiorna();
    /// "Confronta con il consigliere": the comparison, shown in the window.
    void confronta();
    /// "Stampa..." of the main window: the whole run.
    void stampa();
    bool esportaRegistro(const QString& percorso, FormatoCsv formato);
    /// The chart shown, a picture of `dimensioni` (none: as on the screen);
    /// false when there is none.
    bool esportaGrafico(const QString& percorso, FormatoImmagine formato, QSize dimensioni);

private:
    void mostra();
    /// What the printed pages' header says: the run's file and its exercise.
    TIntestazione intestazione() const;
    /// Remembers the window's place, size and tab.
    void ricorda();
    void scegliEEsportaRegistro(QWidget* sopra);
    void scegliEEsportaGrafico(FormatoImmagine formato);

    TAndamento& andamento_;
    TMenuGEN& menu_;
    TGestori& gestori_;
    const TCorsa& corsa_;
    Gestisci gestisci_;
    SuFile suFile_;
    bool collocata_ = false;  ///< it has a place: remembered, or found at its first opening
};

}  // namespace sim
