// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_chart.h"

#include <QPainter>

#include "jester_font.h"
#include "run_chart_layout.h"
#include "run_history.h"

namespace quorvel {
namespace {

constexpr int kGap = 4;  // between the caption and the plot, and around the best line's label
constexpr qreal kLabelPoints = 8;
const QString kBestWord = QStringLiteral("best");

}  // namespace

const QColor RunChart::kEarlierRun(74, 127, 193);
const QColor RunChart::kThisRun(46, 157, 58);
const QColor RunChart::kThisRunOutline(20, 84, 28);
const QColor RunChart::kBest(224, 138, 0);
// Darker than the line, so that the small word reads on the window's grey.
const QColor RunChart::kBestLabel(160, 88, 0);

RunChart::RunChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("runChart"));
    setFont(JesterFont(kLabelPoints));
}

void RunChart::SetRuns(std::vector<FinishedRun> shown, int bestSeconds) {
    shown_ = std::move(shown);
    bestSeconds_ = bestSeconds;
    const QString summary = QString::fromStdString(ChartSummary(shown_, bestSeconds_));
    setAccessibleName(summary);
    setToolTip(summary);
    update();
}

// Below the caption, above the times under the bars, and left of a column that holds the best
// line's label, so the label never lies over a bar or a time whatever the line's height.
QRect RunChart::Plot() const {
    const int line = fontMetrics().height();
    const int top = line + kGap;
    const int labelColumn = fontMetrics().horizontalAdvance(kBestWord) + 2 * kGap;
    return QRect(0, top, width() - labelColumn, height() - top - line - 2);
}

void RunChart::PaintBar(QPainter& painter, const QRect& bar, bool thisRun) const {
    painter.fillRect(bar, thisRun ? kThisRun : kEarlierRun);
    if (!thisRun) return;
    // A frame on the top and both sides: the base line closes it below.
    painter.fillRect(QRect(bar.left() - 1, bar.top() - 1, bar.width() + 2, 1), kThisRunOutline);
    painter.fillRect(QRect(bar.left() - 1, bar.top(), 1, bar.height()), kThisRunOutline);
    painter.fillRect(QRect(bar.right() + 1, bar.top(), 1, bar.height()), kThisRunOutline);
}

void RunChart::PaintBestLine(QPainter& painter, const QRect& plot, int bestLineY) const {
    painter.setPen(QPen(kBest, 2, Qt::DashLine, Qt::FlatCap));
    const int y = plot.top() + bestLineY;
    painter.drawLine(plot.left(), y, plot.right(), y);
    const int labelHeight = fontMetrics().height();
    const QRect label(plot.right() + 1 + kGap,
                      plot.top() + BestLabelTop(bestLineY, labelHeight, plot.height()),
                      width() - plot.right() - 1 - kGap, labelHeight);
    painter.setPen(kBestLabel);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, kBestWord);
}

void RunChart::paintEvent(QPaintEvent*) {
    if (shown_.empty()) return;
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(ink);
    painter.drawText(QRect(0, 0, width(), fontMetrics().height()), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(ChartCaption(shown_.size())));

    const QRect plot = Plot();
    const ChartLayout layout = LayOutRunChart(shown_, bestSeconds_, plot.width(), plot.height());
    // Behind the bars, so that it never hides the top of one, however short.
    PaintBestLine(painter, plot, layout.bestLineY);
    const int slotWidth = plot.width() / kChartSlots;
    for (const ChartBar& bar : layout.bars) {
        const QRect rect(plot.left() + bar.x, plot.top() + bar.y, bar.width, bar.height);
        PaintBar(painter, rect, bar.thisRun);
        const QRect label(rect.center().x() - slotWidth / 2, plot.bottom() + 2, slotWidth,
                          height() - plot.bottom() - 2);
        painter.setPen(ink);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromStdString(MinutesAndSecondsShort(bar.seconds)));
    }
    painter.setPen(QPen(ink, 1));
    painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
}

}  // namespace quorvel
