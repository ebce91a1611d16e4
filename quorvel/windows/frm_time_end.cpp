// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_time_end.h"

#include <QLabel>
#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "app_info.h"
#include "jester_font.h"
#include "logo.h"
#include "missed_products.h"
#include "practice_set.h"
#include "practice_words.h"
#include "record_notice.h"
#include "run_chart.h"
#include "run_chart_layout.h"
#include "run_history.h"
#include "time_message.h"
#include "twips_layout.h"
#include "wrapping_button.h"

namespace quorvel {
namespace {

// A recorded run gives back as many of its band's last runs as the chart and the practice set
// look at.
static_assert(static_cast<std::size_t>(kChartSlots) <= kRecentRunsOfBand);
static_assert(kPracticeRecentRuns <= kRecentRunsOfBand);

// The message grows about this point as it widens, so that it stays over the window's middle.
constexpr int kMessageCentreTwips = 2760;
constexpr int kMessageTopTwips = 240;

// Whatever follows the buttons wraps below them, across the window, so the controls above keep
// their places and the window grows downwards to fit: the products to practise, what became of
// the record, the best time and the chart of the band's last runs.
constexpr int kLinesLeftTwips = 240;
constexpr int kLinesWidthTwips = 5100;
constexpr int kPractiseGapTwips = 120;
constexpr int kPractiseMoreGapTwips = 0;
constexpr int kPractiseButtonGapTwips = 120;
constexpr int kPractiseButtonWidthTwips = 2100;
constexpr int kPractisedGapTwips = 120;
constexpr int kNoticeGapTwips = 120;
constexpr int kBestGapTwips = 120;
constexpr int kChartGapTwips = 60;
constexpr int kChartHeightTwips = 1500;
constexpr int kBottomMarginTwips = 240;

// The line about the record is a note beside the child's results, a little smaller.
constexpr qreal kNoticePoints = 10;

QPushButton* Button(const char* name, const char* text, QWidget* parent) {
    auto* button = new WrappingButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setFont(JesterFont(12, true));
    return button;
}

}  // namespace

frmTimeEnd::frmTimeEnd(DrillState& state, const TimeOfDayClock& clock, MessageBoxService& boxes,
                       RunBook* runs)
    : state_(state), boxes_(boxes) {
    setObjectName(QStringLiteral("frmTimeEnd"));
    // A resizable frame with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(kAppTitle));
    setWindowIcon(ProgramIcon());
    TwipsLayout().SetClientSize(this, 5580, 2520, false);
    CreateControls();
    MeasureRun(clock);
    // A run left before the table was done has no time to compare and is not kept; the runs
    // kept before it still tell what the child keeps missing.
    std::optional<RecordedRuns> recorded;
    std::vector<FinishedRun> earlier;
    if (runs && state_.finished) {
        recorded = Record(*runs);
    } else if (runs) {
        earlier = runs->RecentRuns(state_.intTopFactor, kPracticeRecentRuns);
    }
    practiceSet_ = PracticeSet(state_.missed.Questions(),
                               recorded ? recorded->band.lastRuns : earlier, state_.intTopFactor);
    ShowMissedProducts();
    ShowPractiseMore();
    ShowPractiseButton();
    if (recorded) ShowProgress(*recorded);
    BtnStartOver->setFocus();
}

void frmTimeEnd::CreateControls() {
    const TwipsLayout twips;
    lblTimeMsg = new QLabel(this);
    lblTimeMsg->setObjectName(QStringLiteral("lblTimeMsg"));
    lblTimeMsg->setFont(JesterFont(12));
    lblTimeMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The message can be selected with the mouse and copied, to keep a record of the time.
    // It takes the focus only when clicked: the tab order still starts at Start Over.
    lblTimeMsg->setTextInteractionFlags(Qt::TextSelectableByMouse);

    BtnStartOver = Button("BtnStartOver", "Start Over", this);
    twips.Place(BtnStartOver, 840, 1680, 1575, 615);
    btnExit = Button("btnExit", "Exit", this);
    twips.Place(btnExit, 3000, 1680, 1575, 615);
    setTabOrder(BtnStartOver, btnExit);
    lowestBottom_ = BtnStartOver->geometry().bottom();

    connect(BtnStartOver, &QPushButton::clicked, this, &frmTimeEnd::BtnStartOver_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmTimeEnd::btnExit_Click);
}

void frmTimeEnd::MeasureRun(const TimeOfDayClock& clock) {
    state_.sngElapsed = MeasureElapsed(state_.sngStartTime, clock.Now());
    state_.strTimeMsg = ComposeTimeMessage(state_.sngElapsed);
    lblTimeMsg->setText(QString::fromStdString(state_.strTimeMsg));
    lblTimeMsg->setAccessibleName(lblTimeMsg->text());

    const TwipsLayout twips;
    lblTimeMsg->adjustSize();
    lblTimeMsg->move(twips.Px(kMessageCentreTwips) - lblTimeMsg->width() / 2,
                     twips.Px(kMessageTopTwips));
}

// A run left early with nothing answered wrong has no line here: praise is for a finished table.
void frmTimeEnd::ShowMissedProducts() {
    const std::string line = PractiseLine(state_.missed, state_.finished);
    if (line.empty()) return;
    lblPractise = Line("lblPractise", line, 12);
    PlaceBelow(lblPractise, kPractiseGapTwips, lblPractise->heightForWidth(lblPractise->width()));
}

// The practise line names only this run's products; the round also asks earlier ones, and the
// child is told so before pressing the button.
void frmTimeEnd::ShowPractiseMore() {
    const std::string line = PractiseMoreLine(state_.missed.Questions(), practiceSet_);
    if (line.empty()) return;
    lblPractiseMore = Line("lblPractiseMore", line, 12);
    PlaceBelow(lblPractiseMore, kPractiseMoreGapTwips,
               lblPractiseMore->heightForWidth(lblPractiseMore->width()));
}

// Under the practise lines, after the specified buttons in the tab order, named for what it asks
// and read aloud with the products themselves. A longer caption widens it, centred, on one line.
void frmTimeEnd::ShowPractiseButton() {
    if (practiceSet_.empty()) return;
    const char* caption = PractiseButtonCaption(state_.missed.Questions());
    btnPractise = Button("btnPractise", caption, this);
    btnPractise->setAccessibleName(QString::fromUtf8(caption));
    btnPractise->setAccessibleDescription(
        QString::fromStdString(PractiseTheseDescription(practiceSet_)));
    setTabOrder(btnExit, btnPractise);
    const TwipsLayout twips;
    const int top = lowestBottom_ + 1 + twips.Px(kPractiseButtonGapTwips);
    const int width =
        std::min(std::max(twips.Px(kPractiseButtonWidthTwips), btnPractise->sizeHint().width()),
                 twips.Px(kLinesWidthTwips));
    btnPractise->setGeometry(twips.Px(kLinesLeftTwips) + (twips.Px(kLinesWidthTwips) - width) / 2,
                             top, width, BtnStartOver->height());
    lowestBottom_ = btnPractise->geometry().bottom();
    btnPractise->show();
    GrowToShow(btnPractise);
    connect(btnPractise, &QPushButton::clicked, this, &frmTimeEnd::btnPractise_Click);
}

RecordedRuns frmTimeEnd::Record(RunBook& runs) {
    const MinutesAndSeconds time = ReadAsClock(state_.sngElapsed);
    const std::vector<Question>& missed = state_.missed.Questions();
    return runs.Record({state_.intTopFactor, time.minutes * 60 + time.seconds,
                        static_cast<int>(missed.size()), missed});
}

void frmTimeEnd::ShowProgress(const RecordedRuns& recorded) {
    ShowRecordNotice(recorded);

    // The run is compared as this run whether or not it could be kept.
    const BandProgress& band = recorded.band;
    const int best = band.bestSeconds.value_or(0);
    lblBest = Line("lblBest", BestLine(best, band.newBest), 12);
    PlaceBelow(lblBest, kBestGapTwips, lblBest->heightForWidth(lblBest->width()));

    runChart = new RunChart(this);
    runChart->SetRuns(LastRuns(band.lastRuns, kChartSlots), best);
    if (!recorded.problem.empty()) {
        runChart->setToolTip(runChart->toolTip() +
                             QStringLiteral("\nThis time could not be kept: ") +
                             QString::fromStdString(recorded.problem));
    }
    PlaceBelow(runChart, kChartGapTwips, TwipsLayout().Px(kChartHeightTwips));
}

// The child sees in a line what became of the record; whoever looks after the computer finds
// the same on standard error, with the record's path.
void frmTimeEnd::ShowRecordNotice(const RecordedRuns& recorded) {
    const std::string line = RecordNoticeLine(recorded);
    if (line.empty()) return;
    qWarning("Quorvel: %s", RecordNoticeLog(recorded).c_str());
    lblRecordNotice = Line("lblRecordNotice", line, kNoticePoints);
    PlaceBelow(lblRecordNotice, kNoticeGapTwips,
               lblRecordNotice->heightForWidth(lblRecordNotice->width()));
}

// A line below the buttons in the drill's face, centred and wrapped across the window, read
// aloud as it is written. Shown only: it takes no focus.
QLabel* frmTimeEnd::Line(const char* name, const std::string& text, qreal points) {
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(JesterFont(points));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAccessibleName(label->text());
    label->resize(TwipsLayout().Px(kLinesWidthTwips), label->height());
    return label;
}

// Across the window, `gapTwips` below the lowest control so far, `height` pixels tall.
void frmTimeEnd::PlaceBelow(QWidget* widget, int gapTwips, int height) {
    const TwipsLayout twips;
    widget->setGeometry(twips.Px(kLinesLeftTwips), lowestBottom_ + 1 + twips.Px(gapTwips),
                        twips.Px(kLinesWidthTwips), height);
    lowestBottom_ = widget->geometry().bottom();
    widget->show();
    GrowToShow(widget);
}

// The window grows downwards to show `lowest` with a margin below it; it never shrinks.
void frmTimeEnd::GrowToShow(const QWidget* lowest) {
    const int bottom = lowest->geometry().bottom() + 1 + TwipsLayout().Px(kBottomMarginTwips);
    if (bottom > height()) resize(width(), bottom);
}

// The practice round's end, in a line below the others; a second round tells its own tries.
void frmTimeEnd::ShowPractised(int tries) {
    const QString text = QString::fromStdString(PractisedLine(tries));
    if (lblPractised) {
        lblPractised->setText(text);
        lblPractised->setAccessibleName(text);
        return;
    }
    beforePractised_ = {lowestBottom_, height()};
    lblPractised = Line("lblPractised", PractisedLine(tries), 12);
    PlaceBelow(lblPractised, kPractisedGapTwips,
               lblPractised->heightForWidth(lblPractised->width()));
    heightWithPractised_ = height();
}

// A new round makes the last one's line stale: left early, it must not stand as this round's
// praise. The window goes back to its height before the line, unless the child resized it.
void frmTimeEnd::ForgetPractised() {
    if (!lblPractised) return;
    delete lblPractised;
    lblPractised = nullptr;
    lowestBottom_ = beforePractised_.lowestBottom;
    if (height() == heightWithPractised_) resize(width(), beforePractised_.height);
}

void frmTimeEnd::btnPractise_Click() {
    emit practiseRequested();
    ForgetPractised();
}

void frmTimeEnd::BtnStartOver_Click() {
    emit startOverRequested();
    close();
}

void frmTimeEnd::btnExit_Click() {
    if (boxes_.Show(this, ExitQuestionBox()) != BoxAnswer::Yes) return;
    emit exitConfirmed();
    close();
}

}  // namespace quorvel
