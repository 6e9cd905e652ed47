// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guida.h"

#include <QFontDatabase>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace sim {

TGuida::TGuida(QWidget* principale) : QWidget(principale, Qt::Window), testo_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Guida"));
    setWindowTitle(QStringLiteral("Guida della simulazione"));
    testo_->setObjectName(QStringLiteral("testo"));
    // The desktop's own font: the windows' Tahoma has a poor bold.
    QFont carattereGuida = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    carattereGuida.setPointSizeF(carattereGuida.pointSizeF() * 1.1);
    testo_->setFont(carattereGuida);
    testo_->document()->setDocumentMargin(12);
    testo_->setOpenLinks(true);
    testo_->setOpenExternalLinks(false);  // the guide is read offline; it has no address outside itself
    testo_->setSource(QUrl(QStringLiteral("qrc:/guida/guida.html")));
    auto* strati = new QVBoxLayout(this);
    strati->setContentsMargins(0, 0, 0, 0);
    strati->addWidget(testo_);
    resize(760, 820);
}

void TGuida::apri() {
    testo_->home();
    show();
    raise();
    activateWindow();
}

}  // namespace sim
