// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAvvisoSalvataggio: the band across the top of the lesson window that
// tells the teacher the lesson cannot be saved (red, for as long as it
// cannot: the students' orders are then refused), and once it can again,
// that it works again (green, until the teacher closes it).

#include <QFrame>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace sim {

class TAvvisoSalvataggio : public QFrame {
    Q_OBJECT

public:
    explicit TAvvisoSalvataggio(QWidget* genitore = nullptr);

    /// The store's failure, or none now that it works (shown only after a failure).
    void mostra(const std::optional<std::string>& guasto);
    /// What the band says; empty while it is not shown.
    QString testo() const;

private:
    QLabel* testo_;
    QPushButton* chiudi_;
};

}  // namespace sim
