// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson for a window test: the program's lessons over a main window, the
// host on loopback, and students played by WebSocket clients of the test;
// with helpers to answer the boxes the teacher is asked.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>
#include <vector>

#include "GiocatoreFinto.h"
#include "Modale.h"
#include "app/FileEsercizio.h"
#include "aula/Aula.h"
#include "ui/lezione/FinestraLezione.h"
#include "ui/lezione/RegiaLezione.h"

namespace sim::prova {

/// The exercise of the tests' lessons: 30 days.
inline TImpostazioniLezione impostazioniDiProva(int dimensione, RitmoLezione ritmo = RitmoLezione::Libero) {
    TImpostazioniLezione i;
    i.esercizio = apriFileEsercizio(SIM_ESERCIZIO);
    i.dimensioneSquadra = dimensione;
    i.ritmo = ritmo;
    return i;
}

/// A button of the window by its text, without the "&" of its key.
inline QPushButton* pulsante(QWidget* finestra, const QString& testo) {
    for (QPushButton* p : finestra->findChildren<QPushButton*>()) {
        if (p->text().remove(QLatin1Char('&')) == testo) return p;
    }
    return nullptr;
}

/// Queues a click on a button of the next message box so titled: a standard
/// one, or one with that text.
inline void rispondi(const QString& titolo, QMessageBox::StandardButton standard, const QString& testo = {}) {
    quandoAperta([titolo](QWidget* w) { return w->windowTitle() == titolo; },
                 [standard, testo](QWidget* w) {
                     auto* box = static_cast<QMessageBox*>(w);
                     QAbstractButton* b = box->button(standard);
                     for (QAbstractButton* altro : box->buttons()) {
                         if (!testo.isEmpty() && altro->text() == testo) b = altro;
                     }
                     QTest::mouseClick(b, Qt::LeftButton);
                 });
}

/// The port in the address that the window shows.
inline quint16 portaMostrata(TFinestraLezione& finestra) {
    const QString indirizzo = finestra.findChild<QLabel*>(QStringLiteral("indirizzo"))->text();
    return static_cast<quint16>(QUrl(QStringLiteral("http://") + indirizzo).port());
}

inline QString codice(TFinestraLezione& finestra) {
    return QString::fromStdString(finestra.aula().lezione().impostazioni().codice);
}

/// A main window and the program's lessons over it.
struct BancoLezione {
    QWidget principale;
    TRegiaLezione regia{&principale, [] { return apriFileEsercizio(SIM_ESERCIZIO); }};
    TGuardia guardia;  ///< last, so that it goes first

    TFinestraLezione& apri(const QString& cartella, const TImpostazioniLezione& impostazioni) {
        if (!regia.apri(cartella, impostazioni, QHostAddress(QHostAddress::LocalHost), 0)) qFatal("lesson not opened");
        return *regia.finestra();
    }
};

/// Students who join the lesson, in the order given, each once the one before is in.
inline std::vector<std::unique_ptr<TGiocatoreFinto>> entrano(TFinestraLezione& finestra, const QStringList& nomi) {
    std::vector<std::unique_ptr<TGiocatoreFinto>> giocatori;
    for (const QString& nome : nomi) {
        giocatori.push_back(std::make_unique<TGiocatoreFinto>());
        giocatori.back()->entra(portaMostrata(finestra), codice(finestra), nome);
        if (!QTest::qWaitFor([&] { return giocatori.back()->ultimo("welcome") != nullptr; }, 20000))
            QTest::qFail("a student could not join", __FILE__, __LINE__);
    }
    return giocatori;
}

}  // namespace sim::prova
