// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PresentazioneLezione.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "CarattereLezione.h"
#include "GraficoClasse.h"
#include "GraficoProfitti.h"
#include "InsegnaLezione.h"
#include "ModelloSquadre.h"
#include "TabelleLezione.h"
#include "app/lezione/QuadroLezione.h"

namespace sim {

namespace {

constexpr int numeroViste = 5;

}  // namespace

TPresentazioneLezione::TPresentazioneLezione(const QString& indirizzo, const QString& codice,
                                             QAbstractItemModel& squadre, QWidget* finestra)
    : QWidget(finestra, Qt::Window),
      titolo_(new QLabel),
      viste_(new QStackedWidget),
      insegna_(new TInsegnaLezione(indirizzo, codice, DisposizioneInsegna::Pagina)),
      squadre_(new QTableView),
      profitti_(new TGraficoProfitti),
      classe_(new TGraficoClasse),
      squadra_(new TGraficoClasse),
      guida_(new QLabel(QStringLiteral("Frecce: un'altra vista · Esc o F11: esci"))) {
    setObjectName(QStringLiteral("presentazione"));
    setWindowTitle(QStringLiteral("Presentazione della lezione"));
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
    squadre_->setObjectName(QStringLiteral("squadrePresentazione"));
    squadre_->setModel(&squadre);
    preparaTabella(*squadre_, {TModelloSquadre::Giocatori, TModelloSquadre::InAttesaDi});
    // On the wall, only what the class follows from afar.
    for (int c : {TModelloSquadre::Servizio, TModelloSquadre::Perse, TModelloSquadre::Frusta})
        squadre_->setColumnHidden(c, true);
    squadre_->setFocusPolicy(Qt::NoFocus);  // the keys go through the views
    for (QWidget* v : std::initializer_list<QWidget*>{insegna_, squadre_, profitti_, classe_, squadra_})
        viste_->addWidget(v);
    titolo_->setObjectName(QStringLiteral("titoloVista"));
    titolo_->setAlignment(Qt::AlignCenter);
    guida_->setAlignment(Qt::AlignRight);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(titolo_);
    colonna->addWidget(viste_, 1);
    colonna->addWidget(guida_);
    setFocusPolicy(Qt::StrongFocus);
    mostraTitolo();
}

void TPresentazioneLezione::mostra(const TQuadroLezione& quadro, std::optional<std::size_t> squadra) {
    profitti_->mostra(quadro);
    classe_->mostra(quadro);
    squadra_->mostra(quadro);
    squadra_->mostraSquadra(squadra.value_or(0));
    mostraTitolo();
}

void TPresentazioneLezione::apri(VistaPresentazione vista) {
    vai(static_cast<int>(vista));
    if (QWidget* finestra = parentWidget()) setGeometry(finestra->screen()->geometry());
    showFullScreen();
    raise();
    activateWindow();
    setFocus();
}

VistaPresentazione TPresentazioneLezione::vista() const {
    return static_cast<VistaPresentazione>(viste_->currentIndex());
}

QString TPresentazioneLezione::titolo() const { return titolo_->text(); }

void TPresentazioneLezione::vai(int vista) {
    viste_->setCurrentIndex((vista % numeroViste + numeroViste) % numeroViste);
    mostraTitolo();
}

void TPresentazioneLezione::mostraTitolo() {
    switch (vista()) {
        case VistaPresentazione::Ingresso: titolo_->setText(QStringLiteral("Come entrare nella lezione")); break;
        case VistaPresentazione::Squadre: titolo_->setText(QStringLiteral("Le squadre")); break;
        case VistaPresentazione::Profitti: titolo_->setText(QStringLiteral("Il profitto di ogni squadra")); break;
        case VistaPresentazione::Classe:
            titolo_->setText(QStringLiteral("Gli ordini lungo la catena, squadra per squadra"));
            break;
        case VistaPresentazione::Squadra:
            titolo_->setText(QStringLiteral("Gli ordini lungo la catena della squadra %1")
                                 .arg(squadra_->squadraMostrata().value_or(0) + 1));
            break;
    }
}

void TPresentazioneLezione::keyPressEvent(QKeyEvent* evento) {
    const int qui = viste_->currentIndex();
    switch (evento->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
        case Qt::Key_Space: return vai(qui + 1);
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
        case Qt::Key_Backspace: return vai(qui - 1);
        case Qt::Key_Escape:
        case Qt::Key_F11: close(); return;
        default: break;
    }
    if (evento->key() >= Qt::Key_1 && evento->key() < Qt::Key_1 + numeroViste) return vai(evento->key() - Qt::Key_1);
    QWidget::keyPressEvent(evento);
}

void TPresentazioneLezione::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // Large type, read across a classroom: a twenty-eighth of the screen's height.
    const int pixel = std::max(16, height() / 28);
    const QFont f = carattereDaLontano(pixel);
    if (viste_->font() != f) viste_->setFont(f);
    QFont grande = f;
    grande.setPixelSize(pixel * 13 / 10);
    grande.setBold(true);
    titolo_->setFont(grande);
    QFont piccolo = f;
    piccolo.setPixelSize(std::max(12, pixel * 6 / 10));
    guida_->setFont(piccolo);
}

}  // namespace sim
