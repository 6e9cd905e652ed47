// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sheets of paper for a test: a paint device of an A4 page in landscape at
// 300 dpi that keeps, page by page, the texts drawn on it, so that a test
// reads what a printing wrote on each page.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QTextItem>
#include <vector>

#include "ui/Stampa.h"

namespace sim::prova {

class TFoglioDiProva : public QPaintDevice {
public:
    TFoglioDiProva() : motore_(*this) {}
    ~TFoglioDiProva() override = default;

    QPaintEngine* paintEngine() const override { return &motore_; }

    /// Prints the composition on the sheets, as a printer would; the texts of each page.
    std::vector<QStringList> stampa(const TIntestazione& intestazione, const TComposizione& composizione) {
        testi_ = {{}};
        QPainter pittore(this);
        disegnaPagine(
            pittore, QRectF(0, 0, width(), height()),
            [this] {
                testi_.emplace_back();
                return true;
            },
            intestazione, composizione);
        pittore.end();
        return testi_;
    }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return 3508;
            case PdmHeight: return 2480;
            case PdmWidthMM: return 297;
            case PdmHeightMM: return 210;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 300;
            case PdmDepth: return 32;
            case PdmNumColors: return 0x7fffffff;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    /// Keeps the texts, draws nothing.
    class TMotore : public QPaintEngine {
    public:
        explicit TMotore(TFoglioDiProva& foglio) : QPaintEngine(AllFeatures), foglio_(foglio) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& testo) override { foglio_.testi_.back() << testo.text(); }
        Type type() const override { return User; }

    private:
        TFoglioDiProva& foglio_;
    };

    mutable TMotore motore_;
    std::vector<QStringList> testi_{{}};
};

/// The texts of a page, one after the other.
inline QString testoDellaPagina(const QStringList& testi) { return testi.join(QLatin1Char(' ')); }

}  // namespace sim::prova
