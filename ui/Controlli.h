// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks of the two windows: controls placed at fixed positions
// (96-dpi logical pixels), with the looks that the windows' tables give and
// the behaviour of the platform the windows were designed on.

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

namespace sim {

/// Font and colours of one control; an invalid colour keeps the default.
struct Stile {
    int pixel = 11;  ///< character height: 11 px is 8 pt at 96 dpi
    bool grassetto = false;
    bool corsivo = false;
    QColor sfondo = {};
    QColor testo = {};
};

/// The Tahoma family at the given character height.
QFont carattere(const Stile& stile);

/// Gives a widget the style's font, and its colours in the two roles given.
void applicaStile(QWidget* w, const Stile& stile, QPalette::ColorRole ruoloSfondo = QPalette::Window,
                  QPalette::ColorRole ruoloTesto = QPalette::WindowText);

/// A label that sizes itself to its text and is drawn without background;
/// a right-aligned one keeps its right edge when its text changes.
class TEtichetta : public QLabel {
    Q_OBJECT

public:
    /// `r` is where the label stands with its first text: its left edge (or
    /// its right one, for a right-aligned label) and its height are kept.
    TEtichetta(QWidget* padre, const char* nome, QRect r, const QString& testo, const Stile& stile = {},
               bool allineataADestra = false);
    /// Replaces the text and sizes the label to it.
    void impostaTesto(const QString& testo);

private:
    int bordo_;  ///< the left edge, or the right one for a right-aligned label
    bool allineataADestra_;
};

/// An edit box with its text centred and no limit on its length; read-only
/// boxes can take the focus and have their text selected, not changed.
QLineEdit* creaCasella(QWidget* padre, const char* nome, QRect r, const Stile& stile, bool solaLettura);

/// Replaces a box's text when it differs, and shows it from its first
/// character, as a box does after its text is set; a text that does not fit
/// is shown whole as the box's tooltip.
void mostraTesto(QLineEdit* casella, const QString& testo);

/// A push button that Enter presses as well as Space, while it has the
/// focus; it is never the default button of its window.
QPushButton* creaPulsante(QWidget* padre, const char* nome, QRect r, const QString& testo, const Stile& stile = {});

/// A progress bar with a fixed range, without text.
QProgressBar* creaBarra(QWidget* padre, const char* nome, QRect r, int massimo);

/// Makes the Tab key visit the window's controls in the order named.
void impostaOrdineTab(QWidget* finestra, std::span<const char* const> nomi);

/// The character that a key press typed, if it typed one.
std::optional<char32_t> carattereDigitato(const QEvent* evento);

/// The widget's object name as it is given in the tables.
inline QString nomeQt(const char* nome) { return QString::fromLatin1(nome); }

/// A text of the model as the windows show it.
inline QString testoQt(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

}  // namespace sim
