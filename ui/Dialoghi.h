// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs that the windows share, and what the program remembers
// between sessions for them: the folders last used, the ledger's format,
// the file dialogs, and the question asked before a run with days not
// saved is replaced.

#include <QSettings>
#include <QString>
#include <string>

#include "model/analisi/Csv.h"

class QWidget;

namespace sim {

/// Qt's own dialogs, buttons and key names in Italian ("Maiusc", "Annulla"),
/// from Qt's translations; false when they are not installed.
bool traduciQt();

/// What the program remembers between sessions.
QSettings impostazioni();
/// The folder remembered under `chiave`, the home folder at first.
QString ultimaCartella(const QString& chiave);
/// Remembers the folder of `file` under `chiave`.
void ricordaCartella(const QString& chiave, const QString& file);

/// The run files last opened or saved, the latest first ("Corse recenti").
QStringList corseRecenti();
/// Puts the run file first among them.
void ricordaCorsaRecente(const QString& file);
void dimenticaCorseRecenti();

/// Exercise files, as the file dialogs offer them.
QString filtroEsercizi();

/// The ledger's CSV formats as the export dialog offers them.
QString filtriCsv();
QString filtroCsv(FormatoCsv formato);
/// The format of the name filter chosen; Italian for another.
FormatoCsv formatoDelFiltro(const QString& filtro);
FormatoCsv ultimoFormatoCsv();
void ricordaFormatoCsv(FormatoCsv formato);

/// A path as the system names files, and back.
std::string locale(const QString& percorso);
QString daLocale(const std::string& percorso);

/// The file chosen in a save dialog over `sopra`, which opens in the folder
/// remembered under `chiave` and proposes `nome`; empty when none was. With
/// `tipo`, the dialog proposes that name filter and leaves there the one
/// chosen.
QString scegliFileDaSalvare(QWidget* sopra, const QString& titolo, const QString& chiave, const QString& filtri,
                            const QString& estensione, const QString& nome, QString* tipo = nullptr);

/// The file chosen in an open dialog over `sopra`, which opens in the
/// folder remembered under `chiave`; empty when none was.
QString scegliFileDaAprire(QWidget* sopra, const QString& titolo, const QString& chiave, const QString& filtro);

/// The answer to "save the days played first?".
enum class Risposta { Salva, NonSalvare, Annulla };

/// Asks, over `sopra`, whether to save the run `nome` before it is replaced
/// or the program closes: "Salva", "Non salvare", "Annulla".
Risposta chiediSeSalvare(QWidget* sopra, const QString& nome);

}  // namespace sim
