// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drill_dialog.h"
#include "drill_state.h"
#include "message_boxes.h"
#include "run_book.h"
#include "time_of_day_clock.h"

class QLabel;
class QPushButton;

namespace quorvel {

class RunChart;

// The result window. It reads the clock once, when it is created, and tells the child how long
// the run took and which products to practise; a finished run is also recorded in `runs`, and
// below, one above the other, what became of the record when something went wrong, the band's
// best time and its last runs. Start Over begins a new run, Exit (confirmed) leaves through the
// splash. When this run or the band's last runs missed products, "Practise These" (or "Practise
// Earlier Mistakes", when this run missed none) asks for a practice round over them, with a line
// saying how many more than the listed ones it holds; the window waits for it and tells how it
// went.
class frmTimeEnd : public DrillDialog {
    Q_OBJECT

public:
    frmTimeEnd(DrillState& state, const TimeOfDayClock& clock, MessageBoxService& boxes,
               RunBook* runs = nullptr);

    // The products "Practise These" offers, empty when it is not shown.
    const std::vector<Question>& PracticeProducts() const { return practiceSet_; }
    // A practice round was answered to its end in `tries` answers. The line stands until the
    // next round is asked for, so a round left early shows none.
    void ShowPractised(int tries);

signals:
    void startOverRequested();  // a new grade window is wanted
    void exitConfirmed();       // the farewell splash is wanted
    void practiseRequested();   // a practice round over PracticeProducts() is wanted

private slots:
    void BtnStartOver_Click();
    void btnExit_Click();
    void btnPractise_Click();

private:
    void CreateControls();
    void MeasureRun(const TimeOfDayClock& clock);
    void ShowMissedProducts();
    void ShowPractiseMore();
    void ShowPractiseButton();
    RecordedRuns Record(RunBook& runs);
    void ShowProgress(const RecordedRuns& recorded);
    void ShowRecordNotice(const RecordedRuns& recorded);
    QLabel* Line(const char* name, const std::string& text, qreal points);
    void PlaceBelow(QWidget* widget, int gapTwips, int height);
    void GrowToShow(const QWidget* lowest);
    void ForgetPractised();

    DrillState& state_;
    MessageBoxService& boxes_;
    int lowestBottom_ = 0;  // the bottom pixel row of the lowest control so far
    std::vector<Question> practiceSet_;
    // The lowest control and the window's height before the practice round's line was added,
    // and the height it grew to for it, to take the line away again.
    struct {
        int lowestBottom = 0;
        int height = 0;
    } beforePractised_;
    int heightWithPractised_ = 0;

    QLabel* lblTimeMsg;
    QLabel* lblPractise = nullptr;
    QLabel* lblPractiseMore = nullptr;
    QLabel* lblRecordNotice = nullptr;
    QLabel* lblBest = nullptr;
    RunChart* runChart = nullptr;
    QLabel* lblPractised = nullptr;
    QPushButton* BtnStartOver;
    QPushButton* btnExit;
    QPushButton* btnPractise = nullptr;
};

}  // namespace quorvel
