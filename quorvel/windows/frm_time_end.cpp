// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_time_end.h"

#include <QLabel>
#include <QtGlobal>

#include "app_info.h"
#include "jester_font.h"
#include "logo.h"
#include "missed_products.h"
#include "run_chart.h"
#include "run_chart_layout.h"
#include "run_history.h"
#include "time_message.h"
#include "twips_layout.h"
#include "wrapping_button.h"

namespace quorvel {
namespace {

// The message grows about this point as it widens, so that it stays over the window's middle.
constexpr int kMessageCentreTwips = 2760;
constexpr int kMessageTopTwips = 240;

// The products to practise wrap below the buttons, so the controls above keep their places and
// the window grows downwards to fit the list.
constexpr int kPractiseLeftTwips = 240;
constexpr int kPractiseTopTwips = 2415;  // 120 below the buttons
constexpr int kPractiseWidthTwips = 5100;
constexpr int kBottomMarginTwips = 240;

// The best time and the chart of the band's last runs go below the products to practise.
constexpr int kBestGapTwips = 120;
constexpr int kChartGapTwips = 60;
constexpr int kChartHeightTwips = 1500;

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
    ShowMissedProducts();
    // A run left before the table was done has no time to compare.
    if (runs && state_.finished) RecordAndShowProgress(*runs);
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

    // Shown only, in the message's face; not a tab stop.
    lblPractise = new QLabel(this);
    lblPractise->setObjectName(QStringLiteral("lblPractise"));
    lblPractise->setFont(JesterFont(12));
    lblPractise->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPractise->setWordWrap(true);

    BtnStartOver = Button("BtnStartOver", "Start Over", this);
    twips.Place(BtnStartOver, 840, 1680, 1575, 615);
    btnExit = Button("btnExit", "Exit", this);
    twips.Place(btnExit, 3000, 1680, 1575, 615);
    setTabOrder(BtnStartOver, btnExit);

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

void frmTimeEnd::ShowMissedProducts() {
    lblPractise->setText(QString::fromStdString(PractiseLine(state_.missed)));
    lblPractise->setAccessibleName(lblPractise->text());

    const TwipsLayout twips;
    const int lineWidth = twips.Px(kPractiseWidthTwips);
    lblPractise->setGeometry(twips.Px(kPractiseLeftTwips), twips.Px(kPractiseTopTwips), lineWidth,
                             lblPractise->heightForWidth(lineWidth));
    GrowToShow(lblPractise);
}

void frmTimeEnd::RecordAndShowProgress(RunBook& runs) {
    const MinutesAndSeconds time = ReadAsClock(state_.sngElapsed);
    const RecordedRuns recorded =
        runs.Record({state_.intTopFactor, time.minutes * 60 + time.seconds,
                     static_cast<int>(state_.missed.Questions().size())});
    const std::vector<FinishedRun> band = RunsOfBand(recorded.runs, state_.intTopFactor);
    const int best = BestSeconds(band).value_or(0);

    const TwipsLayout twips;
    const int left = twips.Px(kPractiseLeftTwips);
    const int width = twips.Px(kPractiseWidthTwips);
    lblBest = new QLabel(QString::fromStdString(BestLine(best)), this);
    lblBest->setObjectName(QStringLiteral("lblBest"));
    lblBest->setFont(JesterFont(12));
    lblBest->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblBest->setAccessibleName(lblBest->text());
    lblBest->setGeometry(left, lblPractise->geometry().bottom() + 1 + twips.Px(kBestGapTwips),
                         width, lblBest->sizeHint().height());

    runChart = new RunChart(this);
    runChart->SetRuns(LastRuns(band, kChartSlots), best);
    runChart->setGeometry(left, lblBest->geometry().bottom() + 1 + twips.Px(kChartGapTwips), width,
                          twips.Px(kChartHeightTwips));
    if (!recorded.problem.empty()) {
        // The child still sees the run; whoever looks after the computer finds why it was not kept.
        qWarning("Quorvel: this run could not be kept: %s", recorded.problem.c_str());
        runChart->setToolTip(runChart->toolTip() +
                             QStringLiteral("\nThis time could not be kept: ") +
                             QString::fromStdString(recorded.problem));
    }
    lblBest->show();
    runChart->show();
    GrowToShow(runChart);
}

// The window grows downwards to show `lowest` with a margin below it; it never shrinks.
void frmTimeEnd::GrowToShow(const QWidget* lowest) {
    const int bottom = lowest->geometry().bottom() + 1 + TwipsLayout().Px(kBottomMarginTwips);
    if (bottom > height()) resize(width(), bottom);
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
