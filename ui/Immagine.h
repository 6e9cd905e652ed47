// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture: one of the program's SVG drawings, placed in a box and drawn
// from the box's top-left corner. Transparent where the drawing is empty.

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace sim {

enum class Adattamento {
    Propria,  ///< drawn at its own size
    Riduci,   ///< scaled down to fit the box, keeping proportions, when larger than it
    Adatta,   ///< scaled to fit the box, keeping proportions, up or down
    Stira,    ///< stretched over the whole box
};

class TImmagine : public QWidget {
public:
    /// `risorsa` is the drawing's resource path, e.g. ":/immagini/camion.svg".
    TImmagine(QWidget* padre, const char* nome, QRect box, const QString& risorsa, Adattamento adattamento);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSize dimensioneDisegno() const;

    QString risorsa_;
    Adattamento adattamento_;
    QPixmap cache_;  ///< the drawing rendered once for the screen's pixel ratio
};

}  // namespace sim
