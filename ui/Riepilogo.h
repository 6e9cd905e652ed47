// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Corsa finita": at a run's end, its profit, service level,
// lost sales and costs, beside the advisor's once compared, with the way to
// the progress window and to the comparison. It is not modal: the run and
// its windows go on as they were; Escape closes it.

#include <QWidget>
#include <vector>

#include "app/Riepilogo.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace sim {

class TRiepilogo : public QWidget {
    Q_OBJECT

public:
    /// A window of its own over the main window `principale`, hidden.
    explicit TRiepilogo(QWidget* principale);

    /// Shows the end of the run at day `giorno` and its figures; "Confronta
    /// con il consigliere" only while the run has not been compared. Opens
    /// beside the main window when it is not open.
    void mostra(const QString& giorno, const std::vector<TRigaRiepilogo>& righe, bool confrontabile);

signals:
    void richiestaAndamento();
    void richiestaConfronto();

private:
    QLabel* titolo_;
    QTableWidget* tabella_;
    QPushButton* confronta_;
};

}  // namespace sim
