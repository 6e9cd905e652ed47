// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabellaRegistro.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/analisi/Csv.h"

namespace sim {

namespace {

/// A heading on two lines, broken at the space nearest its middle.
QString suDueRighe(QString titolo) {
    qsizetype migliore = -1;
    for (qsizetype i = 0; i < titolo.size(); ++i) {
        if (titolo[i] != QLatin1Char(' ')) continue;
        // Distances from the middle are compared doubled, to stay in whole numbers. In "Costo di
        // magazzino", 18 long, the spaces at 5 and 8 give 8 and 2, so it breaks after "di". On a
        // tie the first space stays.
        if (migliore < 0 || std::abs(2 * i - titolo.size()) < std::abs(2 * migliore - titolo.size())) migliore = i;
    }
    if (migliore >= 0) titolo[migliore] = QLatin1Char('\n');
    return titolo;
}

}  // namespace

// Draws the selection, the focus frame and the text by itself, without the standard delegate's
// painting. A role that is not read here, such as a cell's background, therefore has no effect on
// the screen.
void TCelleRapide::paint(QPainter* pittore, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const {
    const bool scelta = opzione.state & QStyle::State_Selected;
    if (scelta) pittore->fillRect(opzione.rect, opzione.palette.brush(QPalette::Highlight));
    if (opzione.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect fuoco;
        fuoco.QStyleOption::operator=(opzione);
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fuoco, pittore, opzione.widget);
    }
    QString testo = indice.data().toString();
    if (testo.isEmpty()) return;
    // The key is the text alone, so the cache relies on all cells having the same font: the size
    // stored is that of the font met first.
    auto t = testi_.find(testo);
    if (t == testi_.end()) {
        if (testi_.size() > 100000) testi_.clear();                                  // a bound for very long runs
        QStaticText s(QString(testo).replace(QLatin1Char('\n'), QLatin1Char(' ')));  // one line a cell
        s.setTextFormat(Qt::PlainText);
        s.prepare(QTransform(), opzione.font);
        // `t` is set again here, as the clearing above would have made an older iterator invalid.
        t = testi_.insert(testo, s);
    }
    const int margine = opzione.fontMetrics.averageCharWidth() / 2 + 2;
    const QRect r = opzione.rect.adjusted(margine, 0, -margine, 0);
    const auto allineamento = Qt::Alignment(indice.data(Qt::TextAlignmentRole).toInt());
    const QSizeF misura = t->size();
    // QRect::right() is one less than the true edge, hence the 1: with left 100 and width 80 it
    // gives 179, and a text 50 wide starts at 130.
    const qreal x = allineamento & Qt::AlignRight ? r.right() + 1 - misura.width() : r.left();
    // Only what the painter lacks is changed: changing it costs more than drawing the text.
    const bool stretta = misura.width() > r.width();
    // Clipping, with its save and restore, is paid for only by texts wider than the cell. The save
    // comes before the font and pen are set, so restore undoes those too; otherwise they stay on
    // the painter for the next cell, which often needs the same.
    if (stretta) {
        pittore->save();
        pittore->setClipRect(opzione.rect);
    }
    if (pittore->font() != opzione.font) pittore->setFont(opzione.font);
    const QVariant proprio = indice.data(Qt::ForegroundRole);
    // A cell's own colour counts only when it is not selected, so that the text stays readable on
    // the highlight; without a usable brush the palette's colour is taken.
    const QColor colore = !scelta && proprio.canConvert<QBrush>() && proprio.value<QBrush>().style() != Qt::NoBrush
                              ? proprio.value<QBrush>().color()
                              : opzione.palette.color(scelta ? QPalette::HighlightedText : QPalette::Text);
    if (pittore->pen().color() != colore) pittore->setPen(colore);
    pittore->drawStaticText(QPointF(x, r.top() + (r.height() - misura.height()) / 2), *t);
    if (stretta) pittore->restore();
}

const TColonnaRegistro& TModelloRegistro::colonna(int c) const {
    return colonneRegistro(cambi_)[static_cast<std::size_t>(c)];
}

void TModelloRegistro::mostra(const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni) {
    if (cursore_.avanza(giornale).daCapo) {
        beginResetModel();
        giorni_ = giorni;
        cambi_ = cambiDelRegistro(giornale);  // a run's schedule is set before its first day
        endResetModel();
        return;
    }
    if (giorni_.size() == giorni.size()) return;
    beginInsertRows({}, static_cast<int>(giorni_.size()), static_cast<int>(giorni.size()) - 1);
    giorni_.insert(giorni_.end(), giorni.begin() + static_cast<std::ptrdiff_t>(giorni_.size()), giorni.end());
    endInsertRows();
}

int TModelloRegistro::rowCount(const QModelIndex& padre) const {
    // A flat table: a valid parent is a cell, and cells have no children.
    return padre.isValid() ? 0 : static_cast<int>(giorni_.size());
}

int TModelloRegistro::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(colonneRegistro(cambi_).size());
}

QVariant TModelloRegistro::data(const QModelIndex& indice, int ruolo) const {
    // The index must be a valid one of this model; row and column are used unchecked.
    const TGiornoRegistro& g = giorni_[static_cast<std::size_t>(indice.row())];
    const TColonnaRegistro& c = colonna(indice.column());
    const bool testuale = c.tipo == TColonnaRegistro::Tipo::Testo;
    switch (ruolo) {
        case Qt::DisplayRole: return QString::fromStdString(c.testoMostrato(g));
        // Given as an int because both the cell painter and the HTML writer read it back with
        // toInt.
        case Qt::TextAlignmentRole: return int((testuale ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        case ruoloOrdine:
            if (testuale) return QString::fromStdString(c.testo(g));
            // Sorting on the number puts 900 before 1000, where their texts would compare the
            // other way round. A day without a value for this column gives an invalid variant.
            if (const auto n = c.numero(g)) return static_cast<qlonglong>(*n);
            return {};
        default: return {};
    }
}

QVariant TModelloRegistro::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (orientamento != Qt::Horizontal) return {};
    const QString titolo = QString::fromStdString(colonna(sezione).titolo);
    if (ruolo == Qt::DisplayRole) return suDueRighe(titolo);
    if (ruolo == Qt::ToolTipRole)
        return titolo + QLatin1Char('\n') + QString::fromStdString(colonna(sezione).spiegazione);
    return {};
}

TTabellaRegistro::TTabellaRegistro(QWidget* padre) : QTableView(padre), modello_(new TModelloRegistro(this)) {
    setObjectName(QStringLiteral("registro"));
    auto* ordine = new QSortFilterProxyModel(this);
    ordine->setSourceModel(modello_);
    // The proxy compares this role, not the displayed text. It sorts dynamically by default, so
    // days appended later go straight to their sorted place.
    ordine->setSortRole(TModelloRegistro::ruoloOrdine);
    setModel(ordine);
    setItemDelegate(new TCelleRapide(this));
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    setShowGrid(false);  // the rows' colours alternate; a grid drawn every day costs as much as the texts
    setWordWrap(false);
    horizontalHeader()->setStretchLastSection(true);
    resizeColumnsToContents();  // no rows yet: as wide as the headings
    // Last, since it copies the model, the selection, the delegate, the row height and the width
    // of column 0 set above.
    creaColonnaFissa();
}

void TTabellaRegistro::creaColonnaFissa() {
    colonnaFissa_ = new QTableView(this);
    colonnaFissa_->setObjectName(QStringLiteral("registroGiorni"));
    colonnaFissa_->setModel(model());
    // After setModel, which would otherwise put a new selection model in its place. Sharing it
    // makes a row selected in one table show as selected in both.
    colonnaFissa_->setSelectionModel(selectionModel());
    // One delegate for both, and so one cache of texts; a view does not own its delegate.
    colonnaFissa_->setItemDelegate(itemDelegate());
    // The keys stay with the main table, which handles the cursor and copying.
    colonnaFissa_->setFocusPolicy(Qt::NoFocus);
    colonnaFissa_->verticalHeader()->hide();
    colonnaFissa_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    colonnaFissa_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    colonnaFissa_->horizontalHeader()->setSortIndicatorShown(true);
    colonnaFissa_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    colonnaFissa_->setSelectionMode(selectionMode());
    colonnaFissa_->setAlternatingRowColors(true);
    colonnaFissa_->setShowGrid(false);
    colonnaFissa_->setWordWrap(false);
    colonnaFissa_->setFrameStyle(QFrame::NoFrame);
    colonnaFissa_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    colonnaFissa_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // By pixels and not by columns, as moveCursor shifts the scroll bar by a width in pixels.
    setHorizontalScrollMode(ScrollPerPixel);
    // Puts the day's column above the cells that scroll beneath it.
    viewport()->stackUnder(colonnaFissa_);

    const auto soloIlGiorno = [this] {
        for (int c = 1; c < model()->columnCount(); ++c) colonnaFissa_->setColumnHidden(c, true);
        colonnaFissa_->setColumnWidth(0, columnWidth(0));
    };
    soloIlGiorno();
    connect(model(), &QAbstractItemModel::modelReset, this, soloIlGiorno);  // the heading's sections start over
    // Only the day's own width matters here; the other columns are hidden in the overlay.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int sezione) {
        if (sezione == 0) posaColonnaFissa();
    });
    // The two bars drive each other without looping, because setValue emits nothing when the value
    // is already the same.
    connect(colonnaFissa_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, colonnaFissa_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // One order for both: the day's heading sorts as the table's does.
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, colonnaFissa_->horizontalHeader(),
            &QHeaderView::setSortIndicator);
    connect(colonnaFissa_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        const QHeaderView* h = horizontalHeader();
        // A click on the day's heading reverses the order only if the table is already sorted by
        // day, oldest first; from any other order it goes back to that one.
        const bool giaPerGiorno = h->sortIndicatorSection() == 0 && h->sortIndicatorOrder() == Qt::AscendingOrder;
        sortByColumn(0, giaPerGiorno ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    // Set by hand: the constructor sorted before the indicators were connected, so that signal
    // never reached this heading.
    colonnaFissa_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    posaColonnaFissa();
}

void TTabellaRegistro::posaColonnaFissa() {
    colonnaFissa_->setColumnWidth(0, columnWidth(0));
    // The day's heading alone might need fewer lines than the others; with a different height the
    // rows of the two tables would not line up.
    colonnaFissa_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // Starts inside the frame and covers heading and rows, leaving the horizontal scroll bar free.
    colonnaFissa_->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                               viewport()->height() + horizontalHeader()->height());
}

void TTabellaRegistro::resizeEvent(QResizeEvent* evento) {
    // First, since the overlay is measured from the viewport that this lays out.
    QTableView::resizeEvent(evento);
    posaColonnaFissa();
}

QModelIndex TTabellaRegistro::moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) {
    const QModelIndex dove = QTableView::moveCursor(azione, modificatori);
    // A cell reached by the keys that would be under the day's column is scrolled out from under it.
    const int sotto = columnWidth(0) - visualRect(dove).left();
    if (azione == MoveLeft && dove.column() > 0 && sotto > 0) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - sotto);
    }
    return dove;
}

void TTabellaRegistro::scrollTo(const QModelIndex& indice, ScrollHint come) {
    if (indice.column() > 0) QTableView::scrollTo(indice, come);  // the day's column is always in view
}

void TTabellaRegistro::mostra(const TGiornale& giornale, const std::vector<TGiornoRegistro>& giorni) {
    const int colonne = modello_->columnCount();
    modello_->mostra(giornale, giorni);
    // "Cambio" came or went: the columns as wide as their headings and texts again.
    if (modello_->columnCount() != colonne) resizeColumnsToContents();
}

QString TTabellaRegistro::testoSelezionato() const {
    // The sets put rows and columns in the order of the view and drop repeats, so the text follows
    // the sorting on the screen.
    std::set<int> righe, colonne;
    std::set<std::pair<int, int>> scelte;
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) {
        righe.insert(i.row());
        colonne.insert(i.column());
        scelte.emplace(i.row(), i.column());
    }
    std::string testo;
    std::vector<std::string> celle(colonne.size());
    for (const int r : righe) {
        std::size_t i = 0;
        for (const int c : colonne) {
            // The result is a full grid of the rows and columns touched. With only (2, 0) and (5,
            // 3) selected it has two rows of two cells, the unselected ones empty; columns 1 and 2
            // are left out.
            celle[i++] = scelte.count({r, c}) ? model()->index(r, c).data().toString().toStdString() : std::string();
        }
        rigaAppunti(testo, {celle.begin(), celle.end()});
    }
    return QString::fromStdString(testo);
}

void TTabellaRegistro::keyPressEvent(QKeyEvent* evento) {
    // Other keys keep the table's usual behaviour; copying is handled here so that it takes the
    // whole selection.
    if (!evento->matches(QKeySequence::Copy)) return QTableView::keyPressEvent(evento);
    QGuiApplication::clipboard()->setText(testoSelezionato());
    evento->accept();
}

}  // namespace sim
