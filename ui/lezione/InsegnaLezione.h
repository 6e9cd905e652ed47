// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the students join, in large type: the address to open, the code to
// type, and the address's QR code for a phone. On a row over the lesson
// window's commands, or as a page of its own in the presentation; its type
// follows its size (the window's type, or the page's height) and shrinks
// only when the address and the code would not fit its width.

#include <QWidget>

class QLabel;

namespace sim {

class TCodiceQR;

enum class DisposizioneInsegna {
    Riga,    ///< one row: the address, the code, the QR code
    Pagina,  ///< a whole page: the texts one above the other, the QR code beside them
};

class TInsegnaLezione : public QWidget {
    Q_OBJECT

public:
    /// `indirizzo` is the lesson's whole address, "http://..../".
    TInsegnaLezione(const QString& indirizzo, const QString& codice, DisposizioneInsegna disposizione,
                    QWidget* genitore = nullptr);

    /// The address as the students type it: the scheme and the last "/" are the browser's.
    QString indirizzo() const;
    /// The height of the address's and the code's type, in pixels.
    int pixelIndirizzo() const;
    int pixelCodice() const;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    /// The type's sizes, from the widget's size or type.
    void adatta();

    DisposizioneInsegna disposizione_;
    QLabel* invitoIndirizzo_;
    QLabel* indirizzo_;
    QLabel* invitoCodice_;
    QLabel* codice_;
    TCodiceQR* qr_;
    bool adattando_ = false;
};

}  // namespace sim
