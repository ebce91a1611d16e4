// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_flow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "fake_launcher.h"
#include "fake_registry.h"
#include "window_test_doubles.h"

using namespace quorvel;

namespace {

// Every result message ends with this second line after CR LF, and tests append it to the first
// line they expect.
constexpr const char* kSecondLine = "\r\nto complete your multiplication table.";

}  // namespace

// Drives the whole program through WindowFlow as a user would. Windows are found by object name
// among the visible top-level widgets, and time is set by hand on the clock. Each test calls Begin
// itself, so it can choose the splash interval and whether finished runs are recorded.
class WindowFlowTest : public QObject {
    Q_OBJECT

private:
    FakeClock clock;
    RecordingBoxes boxes;
    FakeLauncher launcher;
    FakeRegistry registry;
    // Counts calls of the end callback given to WindowFlow, which tests check to see whether and
    // when the program ended.
    int ends = 0;
    // Held by pointer, so each test builds a fresh flow in Begin and cleanup can destroy it before
    // the next test.
    std::unique_ptr<WindowFlow> flow;

    // runs may stay null for tests that record no finished runs. The clock, boxes, launcher and
    // registry are the fixture's own members, which init resets.
    void Begin(int splashIntervalMs = kSplashIntervalMs, RunBook* runs = nullptr) {
        flow = std::make_unique<WindowFlow>(
            DrillServices{clock, boxes, launcher, registry, runs}, [this] { ++ends; },
            splashIntervalMs);
        flow->Begin();
    }

    template <typename T>
    T* Find(const char* window, const char* name) {
        return Child<T>(Window(window), name);
    }

    // Chooses a band by its access key and presses Start.
    void StartBand(Qt::Key accessKey) {
        QWidget* start = Window("frmStart");
        // The window is made active so the Alt access key reaches its shortcuts.
        QApplication::setActiveWindow(start);
        QTest::keyClick(start, accessKey, Qt::AltModifier);
        // Any key other than Key_1 chooses the older band; the tests use Key_4.
        const char* option = accessKey == Qt::Key_1 ? "OptYoung" : "OptOld";
        // QTRY_VERIFY retries for a while, giving the shortcut time to check the option before
        // Start is pressed.
        QTRY_VERIFY(Find<QRadioButton>("frmStart", option)->isChecked());
        Find<QPushButton>("frmStart", "btnStart")->click();
    }
    // The question as shown, such as "2 X 1", built from the two factor labels.
    QString Question() {
        return Find<QLabel>("frmMain", "lblValueA")->text() + " X " +
               Find<QLabel>("frmMain", "lblValueB")->text();
    }
    void Answer(const QString& text) {
        QLineEdit* answer = Find<QLineEdit>("frmMain", "txtAnswer");
        QTest::keyClicks(answer, text);
        QTest::keyClick(answer, Qt::Key_Return);
    }
    // Answers the current question right; with `wrongFirst`, after a wrong answer.
    void AnswerRight(bool wrongFirst = false) {
        const int a = Find<QLabel>("frmMain", "lblValueA")->text().toInt();
        const int b = Find<QLabel>("frmMain", "lblValueB")->text().toInt();
        // a × b + 1 is never the right answer, so with wrongFirst the flow sees a mistake and then
        // the right answer: 7 X 8 gets 57, then 56.
        if (wrongFirst) Answer(QString::number(a * b + 1));
        Answer(QString::number(a * b));
    }
    QString TimeMessage() { return Find<QLabel>("frmTimeEnd", "lblTimeMsg")->text(); }

    // Runs a whole band from the current grade window, a wrong answer before every fifth
    // question; the last answer is given at `endTime`. Returns the questions asked.
    QStringList RunBand(Qt::Key accessKey, QTime endTime) {
        StartBand(accessKey);
        QStringList asked;
        // The loop ends when the question window closes after the last answer; the cap of 200
        // stops a run that never closes from looping forever.
        while (IsOpen("frmMain") && asked.size() < 200) {
            asked << Question();
            // The last question is recognised by its text, 5 X 5 for the younger band and 12 X 12
            // for the older. The clock moves to endTime just before the final answer, so the
            // result reads that time.
            const bool last = Question() == (accessKey == Qt::Key_1 ? "5 X 5" : "12 X 12");
            if (last) clock.Set(endTime.hour(), endTime.minute(), endTime.second());
            // asked already holds the current question, so the wrong answers fall before questions
            // 5, 10, 15 and so on: four in a 20-question band and 26 in a 132-question band.
            AnswerRight(asked.size() % 5 == 0);
        }
        return asked;
    }

private slots:
    void init() {
        // Every double is reset and the clock set to 10:00:00, the start time most expected
        // messages count from.
        clock = {};
        clock.Set(10, 0, 0);
        boxes = {};
        launcher = {};
        registry = {};
        ends = 0;
    }
    void cleanup() {
        // The flow is destroyed first, then any windows queued for deletion are deleted, so none
        // survives into the next test.
        flow.reset();
        FlushClosedWindows();
    }

    void theProgramOpensOnTheGradeWindowWithoutSplash() {
        Begin();
        QCOMPARE(VisibleWindowCount(), 1);
        QVERIFY(IsOpen("frmStart"));
        QVERIFY(!IsOpen("frmSplash"));
    }

    void startWithoutABandAsksForOneThenABandStartsTheQuestions() {
        Begin();
        Find<QPushButton>("frmStart", "btnStart")->click();
        QCOMPARE(boxes.Texts(), QStringList{"You need to select a grade level."});
        QVERIFY(IsOpen("frmStart"));
        StartBand(Qt::Key_1);
        QVERIFY(!IsOpen("frmStart"));
        QCOMPARE(Question(), QStringLiteral("2 X 1"));
        // 5 is the top factor of the younger band, whose questions run from 2 X 1 to 5 X 5.
        QCOMPARE(flow->State().intTopFactor, std::int16_t{5});
        // The start time is the clock's reading when Start is pressed, narrowed to float as the
        // state holds it.
        QCOMPARE(flow->State().sngStartTime, static_cast<float>(clock.now));
        QCOMPARE(VisibleWindowCount(), 1);
    }

    void theYoungerBandRunsTwentyQuestionsToTheResult() {
        Begin();
        const QStringList asked = RunBand(Qt::Key_1, QTime(10, 3, 7));
        QCOMPARE(asked.size(), 20);
        QCOMPARE(asked.first(), QStringLiteral("2 X 1"));
        QCOMPARE(asked[5], QStringLiteral("3 X 1"));  // after 2 X 5
        QCOMPARE(asked.last(), QStringLiteral("5 X 5"));
        // Wrong answers before questions 5, 10, 15 and 20 show four boxes.
        QCOMPARE(boxes.Texts(), QStringList(4, "Try Again!"));

        QVERIFY(!IsOpen("frmMain"));
        QCOMPARE(VisibleWindows("frmTimeEnd").size(), 1);
        // From 10:00:00 to 10:03:07 is 3 minutes and 7 seconds.
        QCOMPARE(TimeMessage(), QString("It took you 3 minutes and 7 seconds") + kSecondLine);
        QCOMPARE(clock.reads, 2);  // at Start and when the result opened, once
        QCOMPARE(QString::fromStdString(flow->State().strTimeMsg), TimeMessage());
        QCOMPARE(ends, 0);
    }

    void theOlderBandRunsAHundredAndThirtyTwoQuestionsAcrossMidnight() {
        // Starting at 23:58:00 and ending at 0:03:30 crosses midnight: 2 minutes before it and 3
        // minutes 30 seconds after make 5 minutes and 30 seconds.
        clock.Set(23, 58, 0);
        Begin();
        const QStringList asked = RunBand(Qt::Key_4, QTime(0, 3, 30));
        // Rows 2 to 12 with twelve questions each make 11 × 12 = 132; the sixth question is 2 X 6
        // because a row now runs to 12.
        QCOMPARE(asked.size(), 132);
        QCOMPARE(asked[5], QStringLiteral("2 X 6"));
        QCOMPARE(asked.last(), QStringLiteral("12 X 12"));
        // 132 answers with a mistake before every fifth give 130 / 5 = 26 boxes.
        QCOMPARE(boxes.Texts().size(), 26);
        QCOMPARE(TimeMessage(), QString("It took you 5 minutes and 30 seconds") + kSecondLine);
        QCOMPARE(clock.reads, 2);
    }

    void exitOrTheCloseBoxReportTheTimeSoFar_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void exitOrTheCloseBoxReportTheTimeSoFar() {
        QFETCH(bool, closeBox);
        Begin();
        StartBand(Qt::Key_4);
        AnswerRight();
        AnswerRight(true);
        AnswerRight();
        // Leaving at 10:00:42 after a start at 10:00:00 is reported as 42 seconds, whichever way
        // the question window closes.
        clock.Set(10, 0, 42);
        if (closeBox) {
            Window("frmMain")->close();
        } else {
            Find<QPushButton>("frmMain", "btnExit")->click();
        }
        QVERIFY(!IsOpen("frmMain"));
        QCOMPARE(TimeMessage(), QString("It took you 0 minutes and 42 seconds") + kSecondLine);
        QCOMPARE(clock.reads, 2);
        QCOMPARE(ends, 0);
    }

    // Only a completed table is a time to keep; each is kept once, and the next run's result
    // shows it.
    void onlyFinishedRunsAreKeptEachOnce() {
        // The book records, in order, each RunResult the flow asks it to keep.
        MemoryRunBook book;
        Begin(kSplashIntervalMs, &book);
        StartBand(Qt::Key_1);
        AnswerRight();
        Find<QPushButton>("frmMain", "btnExit")->click();
        QVERIFY(IsOpen("frmTimeEnd"));
        // A run left after one answer is not finished, so nothing is offered to the book and no
        // chart is drawn.
        QVERIFY(book.asked.empty());
        QVERIFY(!Window("frmTimeEnd")->findChild<QWidget*>("runChart"));

        // Start Over at 10:05:00 leaves the clock there when Start is pressed, so the run to
        // 10:08:20 takes 200 seconds.
        clock.Set(10, 5, 0);
        Find<QPushButton>("frmTimeEnd", "BtnStartOver")->click();
        RunBand(Qt::Key_1, QTime(10, 8, 20));
        // A wrong answer before every fifth question: the last of each row.
        const std::vector<quorvel::Question> missed{{2, 5}, {3, 5}, {4, 5}, {5, 5}};
        // The result holds the band's top factor, the 200 seconds, the count of 4 mistakes and the
        // products missed.
        QCOMPARE(book.asked, (std::vector<RunResult>{{5, 200, 4, missed}}));
        QCOMPARE(Window("frmTimeEnd")->findChild<QWidget*>("runChart")->accessibleName(),
                 QString::fromUtf8("Your time \u2014 shorter is better: 3 minutes 20 seconds. "
                                   "Your best: 3 minutes 20 seconds."));

        // The third run, from 11:00:00 to 11:02:30, takes 150 seconds; it beats 200 seconds, so it
        // is reported as a new best, and the chart now shows both kept times.
        clock.Set(11, 0, 0);
        Find<QPushButton>("frmTimeEnd", "BtnStartOver")->click();
        RunBand(Qt::Key_1, QTime(11, 2, 30));
        QCOMPARE(book.asked.size(), 2u);
        QCOMPARE(book.asked.back(), (RunResult{5, 150, 4, missed}));
        QCOMPARE(Find<QLabel>("frmTimeEnd", "lblBest")->text(),
                 QStringLiteral("New best time! Your best: 2 minutes 30 seconds"));
        QVERIFY(Window("frmTimeEnd")
                    ->findChild<QWidget*>("runChart")
                    ->accessibleName()
                    .startsWith(QString::fromUtf8("Your last 2 times \u2014 shorter is better: 3 "
                                                  "minutes 20 seconds, and this time")));
    }

    void theResultsCloseBoxEndsTheProgramAtOnce() {
        Begin();
        StartBand(Qt::Key_1);
        Find<QPushButton>("frmMain", "btnExit")->click();
        // Closing the result window with its close box ends the program once and at once, with no
        // question and no window left.
        Window("frmTimeEnd")->close();
        QCOMPARE(ends, 1);
        QCOMPARE(VisibleWindowCount(), 0);
        QVERIFY(boxes.shown.isEmpty());
    }

    void startOverMeasuresTheSecondRunFromItsOwnStart() {
        Begin();
        // The older band from 10:00:00 to 10:20:00 reads 20 minutes and 0 seconds.
        RunBand(Qt::Key_4, QTime(10, 20, 0));
        QCOMPARE(TimeMessage(), QString("It took you 20 minutes and 0 seconds") + kSecondLine);

        clock.Set(10, 25, 0);
        // Start Over opens a fresh grade window with neither band chosen and does not read the
        // clock, so the count stays at the first run's two reads.
        Find<QPushButton>("frmTimeEnd", "BtnStartOver")->click();
        QVERIFY(!IsOpen("frmTimeEnd"));
        QVERIFY(!Find<QRadioButton>("frmStart", "OptYoung")->isChecked());
        QVERIFY(!Find<QRadioButton>("frmStart", "OptOld")->isChecked());
        QCOMPARE(clock.reads, 2);

        // The clock moves on before the next Start, so the second run is measured from 10:30:00
        // and reads 1 minute and 15 seconds.
        clock.Set(10, 30, 0);
        const QStringList asked = RunBand(Qt::Key_1, QTime(10, 31, 15));
        QCOMPARE(asked.size(), 20);
        QCOMPARE(flow->State().intTopFactor, std::int16_t{5});
        QCOMPARE(TimeMessage(), QString("It took you 1 minute and 15 seconds") + kSecondLine);
        QCOMPARE(ends, 0);
    }

    void exitAnsweredNoStaysThenYesLeavesThroughTheSplash() {
        Begin();
        StartBand(Qt::Key_1);
        Find<QPushButton>("frmMain", "btnExit")->click();
        // The two scripted answers are used one per click: No keeps the result window, then Yes
        // leaves for the splash.
        boxes.answers = {BoxAnswer::No, BoxAnswer::Yes};
        Find<QPushButton>("frmTimeEnd", "btnExit")->click();
        QVERIFY(IsOpen("frmTimeEnd"));
        QVERIFY(!IsOpen("frmSplash"));

        Find<QPushButton>("frmTimeEnd", "btnExit")->click();
        QCOMPARE(boxes.Texts(), QStringList(2, "Do you want to exit now?"));
        QVERIFY(!IsOpen("frmTimeEnd"));
        QCOMPARE(VisibleWindowCount(), 1);
        QCOMPARE(Find<QLabel>("frmSplash", "lblProductName")->text(), QStringLiteral("Quorvel"));
        QCOMPARE(Find<QLabel>("frmSplash", "lblVersion")->text(), QStringLiteral("Version 1.50.0"));
        // the real splash stands six seconds
        QCOMPARE(Find<QTimer>("frmSplash", "tmrClose")->interval(), 6000);
        QVERIFY(Find<QTimer>("frmSplash", "tmrClose")->isActive());
        QCOMPARE(ends, 0);
    }

    void theSplashEndsTheProgramWhenItsTimeIsUp() {
        // A 40 ms splash interval lets the program end well within the 2000 ms wait below.
        Begin(40);
        StartBand(Qt::Key_1);
        Find<QPushButton>("frmMain", "btnExit")->click();
        Find<QPushButton>("frmTimeEnd", "btnExit")->click();  // Yes is the default
        QVERIFY(IsOpen("frmSplash"));
        QCOMPARE(ends, 0);
        QTest::keyClick(Window("frmSplash"), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 2000);
        // Waiting a further 100 ms shows the end callback runs only once.
        QTest::qWait(100);
        QCOMPARE(ends, 1);
    }

    void aboutOpensModallyAndTheGradeWindowKeepsItsBand() {
        Begin();
        Find<QRadioButton>("frmStart", "OptOld")->click();
        // About opens over the grade window as its modal child.
        Find<QPushButton>("frmStart", "btnAbout")->click();
        QWidget* about = Window("frmAbout");
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quorvel"));
        QCOMPARE(about->parentWidget(), Window("frmStart"));
        QCOMPARE(QApplication::activeModalWidget(), about);

        Find<QPushButton>("frmAbout", "cmdSysInfo")->click();
        // The system information button only reports through a box, and About stays open.
        QCOMPARE(boxes.Texts(), QStringList{"System Information Is Unavailable At This Time"});
        QVERIFY(IsOpen("frmAbout"));

        QTest::keyClick(about, Qt::Key_Escape);
        QTRY_VERIFY(!IsOpen("frmAbout"));
        // Dismissing About keeps the chosen band, so Start goes straight to the older band, whose
        // top factor is 12.
        QVERIFY(Find<QRadioButton>("frmStart", "OptOld")->isChecked());
        Find<QPushButton>("frmStart", "btnStart")->click();
        QCOMPARE(flow->State().intTopFactor, std::int16_t{12});
        QVERIFY(IsOpen("frmMain"));
        QCOMPARE(ends, 0);
    }

    void everyWindowIsCentredOnTheScreenWhenItOpens() {
        // The frame's centre must lie within 1 px of the screen's centre, allowing for sizes that
        // split unevenly.
        const auto centred = [this](const char* name) {
            const QWidget* window = Window(name);
            const QPoint offset =
                window->frameGeometry().center() - window->screen()->geometry().center();
            return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
        };
        Begin();
        QVERIFY(centred("frmStart"));
        Find<QPushButton>("frmStart", "btnAbout")->click();
        QVERIFY(centred("frmAbout"));
        Find<QPushButton>("frmAbout", "cmdOK")->click();
        StartBand(Qt::Key_1);
        QVERIFY(centred("frmMain"));
        Find<QPushButton>("frmMain", "btnExit")->click();
        QVERIFY(centred("frmTimeEnd"));
        Find<QPushButton>("frmTimeEnd", "btnExit")->click();
        QVERIFY(centred("frmSplash"));
    }

    // The result lists the products a run missed; Start Over begins a run that has missed none,
    // and leaving that one early, before any mistake, earns no praise.
    void theResultListsTheRunsMissedProductsAndANewStartForgetsThem() {
        Begin();
        RunBand(Qt::Key_1, QTime(10, 3, 7));
        // The younger band, with a mistake before every fifth question, misses the last product of
        // each row.
        QCOMPARE(Find<QLabel>("frmTimeEnd", "lblPractise")->text(),
                 QStringLiteral("Practise these: 2 X 5, 3 X 5, 4 X 5, 5 X 5"));
        Find<QPushButton>("frmTimeEnd", "BtnStartOver")->click();
        StartBand(Qt::Key_4);
        // A new start begins with no products missed.
        QVERIFY(flow->State().missed.Questions().empty());
        AnswerRight();
        Find<QPushButton>("frmMain", "btnExit")->click();
        // One right answer followed by Exit is a run left early with nothing wrong, so no practise
        // line appears.
        QVERIFY(!Window("frmTimeEnd")->findChild<QLabel*>("lblPractise"));
    }

    void everyOpeningCreatesTheWindowAnew() {
        Begin();
        QPointer<QWidget> firstStart = Window("frmStart");
        StartBand(Qt::Key_1);
        AnswerRight();
        QPointer<QWidget> firstMain = Window("frmMain");
        Find<QPushButton>("frmMain", "btnExit")->click();
        Find<QPushButton>("frmTimeEnd", "BtnStartOver")->click();
        StartBand(Qt::Key_1);
        // Queued deletions run now, and a QPointer turns null once its object is deleted, so the
        // checks below show the earlier windows are gone.
        FlushClosedWindows();
        QVERIFY(firstStart.isNull());
        QVERIFY(firstMain.isNull());
        // The new question window starts again at 2 X 1 with an empty answer box, keeping nothing
        // from the first.
        QCOMPARE(Question(), QStringLiteral("2 X 1"));
        QCOMPARE(Find<QLineEdit>("frmMain", "txtAnswer")->text(), QString());
    }
};

// QTEST_MAIN builds the application and runs every private slot, calling init before each one and
// cleanup after it.
QTEST_MAIN(WindowFlowTest)
#include "window_flow_test.moc"
