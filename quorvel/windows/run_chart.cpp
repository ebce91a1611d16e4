// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_chart.h"

#include <QPainter>

#include "jester_font.h"
#include "run_chart_layout.h"
#include "run_history.h"

namespace quorvel {
namespace {

constexpr int kTopMargin = 4;
constexpr qreal kLabelPoints = 8;

}  // namespace

const QColor RunChart::kEarlierRun(74, 127, 193);
const QColor RunChart::kThisRun(46, 157, 58);
const QColor RunChart::kBest(224, 138, 0);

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

QRect RunChart::Plot() const {
    const int labels = fontMetrics().height() + 2;
    return QRect(0, kTopMargin, width(), height() - kTopMargin - labels);
}

void RunChart::paintEvent(QPaintEvent*) {
    if (shown_.empty()) return;
    QPainter painter(this);
    const QRect plot = Plot();
    const ChartLayout layout = LayOutRunChart(shown_, bestSeconds_, plot.width(), plot.height());
    const int slotWidth = plot.width() / kChartSlots;
    for (const ChartBar& bar : layout.bars) {
        const QRect rect(plot.left() + bar.x, plot.top() + bar.y, bar.width, bar.height);
        painter.fillRect(rect, bar.thisRun ? kThisRun : kEarlierRun);
        const QRect label(rect.center().x() - slotWidth / 2, plot.bottom() + 2, slotWidth,
                          height() - plot.bottom() - 2);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromStdString(MinutesAndSecondsShort(bar.seconds)));
    }
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
    painter.setPen(QPen(kBest, 2, Qt::DashLine, Qt::FlatCap));
    const int bestY = plot.top() + layout.bestLineY;
    painter.drawLine(plot.left(), bestY, plot.right(), bestY);
}

}  // namespace quorvel
