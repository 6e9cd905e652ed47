// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart of the lesson window, drawn by hand so that the same drawing goes
// to the screen, the projector's full screen and the printed report: white,
// its texts in the widget's type, a double click asking for full screen.

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace sim {

class TGraficoLezione : public QWidget {
    Q_OBJECT

public:
    /// The chart within `dove`, its texts in `carattere` at most.
    virtual void disegna(QPainter& pittore, const QRectF& dove, const QFont& carattere) const = 0;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// A double click: the chart is asked for full screen.
    void richiestaIngrandisci();

protected:
    /// Named `nome` for tests and `accessibile` for screen readers; it asks
    /// for `righe` lines of text of height.
    TGraficoLezione(const QString& nome, const QString& accessibile, int righe, QWidget* genitore);

    void paintEvent(QPaintEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    int righe_;
};

}  // namespace sim
