// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Risultati della classe": the run files of a folder checked and
// ranked as `simulazione-console --classe` ranks them, by the same code
// (app/Classe.h), optionally for one exercise. It shows what the table says
// of itself, then the table, sorted by any column, and the whole state of
// the row chosen in words; a run opens from its row as "Apri corsa" opens
// it, and the table is exported as the console's CSV. It is not modal.

#include <QWidget>

#include "model/analisi/Csv.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace sim {

class TModelloClasse;
struct TRisultato;

class TRisultatiClasse : public QWidget {
    Q_OBJECT

public:
    /// A window of its own over the main window `principale`, hidden.
    explicit TRisultatiClasse(QWidget* principale);

    /// Shows the window over the others; with no folder shown yet, asks for one.
    void apri();
    /// Reads the folder's run files and shows their table; with
    /// `esercizio` (an exercise file, or a fingerprint as earlier versions
    /// showed it), only that exercise's runs are ranked. False, with a box
    /// that says why, when the exercise cannot be read: the table stays.
    bool mostra(const QString& cartella, const QString& esercizio = {});
    /// Writes the table shown as CSV, whole or not at all; false, with a box
    /// that says why, when it cannot.
    bool esporta(const QString& file, FormatoCsv formato);

    QTableView* tabella() const { return tabella_; }
    const TModelloClasse& modello() const { return *modello_; }
    /// The entry of the row chosen; none when none is.
    const TRisultato* scelto() const;

signals:
    /// The run of a row is to be opened, as "Apri corsa" opens a file.
    void richiestaApriCorsa(const QString& percorso);

private:
    void preparaTabella();
    void preparaTesti();
    QWidget* creaScelte();
    QWidget* creaPulsanti();
    void scegliCartella();
    void scegliEsercizio();
    void scegliEEsporta();
    void apriScelta();
    /// The table in its own order, its first columns those read first, each as wide as its texts allow.
    void disponiColonne();
    /// The row chosen, in words, under the table.
    void mostraScelta();

    TModelloClasse* modello_;
    QSortFilterProxyModel* ordine_;
    QTableView* tabella_;
    QLabel* cartella_ = nullptr;
    QLineEdit* esercizio_ = nullptr;
    QLabel* intestazione_;
    QLabel* dettaglio_;
    QPushButton* apriCorsa_ = nullptr;
    QPushButton* esportaCsv_ = nullptr;
    QString cartellaMostrata_;
};

}  // namespace sim
