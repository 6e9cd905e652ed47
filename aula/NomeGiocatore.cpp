// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NomeGiocatore.h"

#include <QString>
#include <QList>
#include <QStringView>
#include <algorithm>

namespace sim {

namespace {

QString qs(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

bool nascosto(QChar::Category c) {
    return c == QChar::Other_Control || c == QChar::Other_Format || c == QChar::Other_PrivateUse ||
           c == QChar::Other_Surrogate;
}

bool spazio(QChar::Category c) {
    return c == QChar::Separator_Space || c == QChar::Separator_Line || c == QChar::Separator_Paragraph;
}

/// A letter, a digit, a punctuation mark or a symbol: something that shows on its own.
bool visibile(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other: return true;
        default: return false;
    }
}

/// Without hidden characters, blanks trimmed and each run of them one space.
QString ripulito(const QString& scritto) {
    QString nome;
    bool spazioInAttesa = false;
    for (const char32_t c : scritto.toUcs4()) {
        const QChar::Category categoria = QChar::category(c);
        if (nascosto(categoria)) continue;
        if (spazio(categoria)) {
            spazioInAttesa = !nome.isEmpty();
            continue;
        }
        if (spazioInAttesa) nome += u' ';
        spazioInAttesa = false;
        nome += QString::fromUcs4(&c, 1);
    }
    return nome;
}

}  // namespace

std::variant<std::string, TNomeRifiutato> nomeDelGiocatore(std::string_view scritto) {
    const QString nome = ripulito(qs(scritto)).normalized(QString::NormalizationForm_C);
    const QList<uint> caratteri = nome.toUcs4();
    if (std::none_of(caratteri.begin(), caratteri.end(), [](uint c) { return visibile(c); }))
        return TNomeRifiutato{"Scrivi il tuo nome."};
    if (nome.size() > lunghezzaMassimaNome) return TNomeRifiutato{"Il nome può avere al massimo 40 caratteri."};
    return nome.toStdString();
}

std::string chiaveDelNome(std::string_view nome) { return qs(nome).toCaseFolded().toStdString(); }

}  // namespace sim
