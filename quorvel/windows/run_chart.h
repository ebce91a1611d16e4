// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "run_record.h"

namespace quorvel {

// The last runs of a band as bars of their seconds, oldest on the left, under a caption that
// says how many and that shorter is better: this run in green and framed, the others in blue,
// the best time marked by an orange line at its height labelled "best" beside the bars, each
// bar's time below it. Its accessible name and tooltip read the caption, the times and the best.
class RunChart : public QWidget {
    Q_OBJECT

public:
    explicit RunChart(QWidget* parent = nullptr);

    // `shown`: at most the chart's slots, this run last.
    void SetRuns(std::vector<FinishedRun> shown, int bestSeconds);

    static const QColor kEarlierRun;
    static const QColor kThisRun;
    static const QColor kThisRunOutline;
    static const QColor kBest;
    static const QColor kBestLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect Plot() const;
    void PaintBar(QPainter& painter, const QRect& bar, bool thisRun) const;
    void PaintBestLine(QPainter& painter, const QRect& plot, int bestLineY) const;

    std::vector<FinishedRun> shown_;
    int bestSeconds_ = 0;
};

}  // namespace quorvel
