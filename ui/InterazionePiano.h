// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pointer and the keys do on a plot: hovering shows the day's
// values; dragging across the plot asks for those days only, a double
// click for every day; the arrow keys, Page Up and Down, Home and End move
// the day cursor, Escape takes cursor and range of days away. The plot is
// asked by its signals: a chart of several plots keeps them alike.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QRubberBand;

namespace sim {

class TPiano;

class TInterazionePiano : public QObject {
public:
    /// Watches `piano`, which owns it.
    explicit TInterazionePiano(TPiano* piano);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void premuto(const QMouseEvent& evento);
    void spostato(const QMouseEvent& evento);
    void rilasciato(const QMouseEvent& evento);
    /// The rectangle dragged, from where the drag started to `fine`.
    QRect selezione(QPoint fine) const;
    /// True when the key was one of the plot's.
    bool tasto(const QKeyEvent& evento);

    TPiano* piano_;
    QRubberBand* selezione_;
    std::optional<QPoint> inizio_;  ///< where a drag started
};

}  // namespace sim
