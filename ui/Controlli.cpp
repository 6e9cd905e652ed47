#include "Controlli.h"

#include <QKeyEvent>
#include <QPalette>

namespace sim {

QFont carattere(const Stile& stile) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(stile.pixel);
    f.setBold(stile.grassetto);
    f.setItalic(stile.corsivo);
    return f;
}

void applicaStile(QWidget* w, const Stile& stile, QPalette::ColorRole ruoloSfondo, QPalette::ColorRole ruoloTesto) {
    w->setFont(carattere(stile));
    QPalette p = w->palette();
    if (stile.sfondo.isValid()) p.setColor(ruoloSfondo, stile.sfondo);
    if (stile.testo.isValid()) p.setColor(ruoloTesto, stile.testo);
    w->setPalette(p);
}

TEtichetta::TEtichetta(QWidget* padre, const char* nome, QRect r, const QString& testo, const Stile& stile,
                       bool allineataADestra)
    : QLabel(padre), bordo_(allineataADestra ? r.x() + r.width() : r.x()), allineataADestra_(allineataADestra) {
    setObjectName(QString::fromLatin1(nome));
    applicaStile(this, stile);
    setAlignment((allineataADestra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setGeometry(r);
    impostaTesto(testo);
}

void TEtichetta::impostaTesto(const QString& testo) {
    setText(testo);
    const int larghezza = sizeHint().width();
    setGeometry(allineataADestra_ ? bordo_ - larghezza : bordo_, y(), larghezza, height());
}

QLineEdit* casella(QWidget* padre, const char* nome, QRect r, const QString& testo, const Stile& stile,
                   bool solaLettura) {
    auto* c = new QLineEdit(testo, padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(r);
    c->setAlignment(Qt::AlignCenter);
    c->setReadOnly(solaLettura);
    applicaStile(c, stile, QPalette::Base, QPalette::Text);
    return c;
}

QPushButton* pulsante(QWidget* padre, const char* nome, QRect r, const QString& testo, const Stile& stile) {
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(r);
    b->setAutoDefault(false);
    applicaStile(b, stile, QPalette::Button, QPalette::ButtonText);
    return b;
}

QProgressBar* barra(QWidget* padre, const char* nome, QRect r, int massimo) {
    auto* b = new QProgressBar(padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(r);
    b->setRange(0, massimo);
    b->setValue(0);
    b->setTextVisible(false);
    return b;
}

void impostaOrdineTab(QWidget* finestra, std::span<const char* const> nomi) {
    QWidget* precedente = nullptr;
    for (const char* nome : nomi) {
        auto* w = finestra->findChild<QWidget*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly);
        if (precedente) QWidget::setTabOrder(precedente, w);
        precedente = w;
    }
}

std::optional<char32_t> carattereDigitato(const QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return std::nullopt;
    const QString testo = static_cast<const QKeyEvent*>(evento)->text();
    if (testo.isEmpty()) return std::nullopt;
    return testo.toUcs4().front();
}

}  // namespace sim
