// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "fake_launcher.h"
#include "fake_registry.h"
#include "result_window_rig.h"
#include "window_flow.h"

using namespace quorvel;

namespace {

// "7x8 6x9" as the products it names.
std::vector<Question> Products(const QString& text) {
    std::vector<Question> products;
    for (const QString& product : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList factors = product.split(u'x');
        products.push_back({factors[0].toInt(), factors[1].toInt()});
    }
    return products;
}

const QString kDone = QString::fromUtf8("All practised \u2014 well done! It took %1 tries.");

}  // namespace

// "Practise These" on the result window, and the practice round it starts in the question
// window.
class PracticeWindowTest : public ResultWindowRig {
    Q_OBJECT

private:
    MemoryRunBook book;
    FakeLauncher launcher;
    FakeRegistry registry;
    std::unique_ptr<WindowFlow> flow;
    int ends = 0;

    // Runs of `band` kept before this one, each missing the products named.
    void Keep(int band, const QStringList& runs) {
        for (const QString& run : runs) {
            const std::vector<Question> products = Products(run);
            book.kept.push_back(
                {"2026-12-01T09:00:00", band, 200, static_cast<int>(products.size()), products});
        }
    }

    template <typename T>
    T* In(const char* window, const char* name) {
        return Child<T>(Window(window), name);
    }
    Question Shown() {
        return {In<QLabel>("frmMain", "lblValueA")->text().toInt(),
                In<QLabel>("frmMain", "lblValueB")->text().toInt()};
    }
    void Answer(int number) {
        QLineEdit* answer = In<QLineEdit>("frmMain", "txtAnswer");
        QTest::keyClicks(answer, QString::number(number));
        QTest::keyClick(answer, Qt::Key_Return);
    }

    // A finished run of the younger band through the flow, 2 X 1 and 2 X 3 answered wrong once,
    // ended at 10:03:07; the result window is open.
    void RunWithTwoMissed() {
        flow = std::make_unique<WindowFlow>(
            DrillServices{clock, boxes, launcher, registry, &book, 7}, [this] { ++ends; });
        flow->Begin();
        QWidget* start = Window("frmStart");
        Child<QRadioButton>(start, "OptYoung")->setChecked(true);
        Child<QPushButton>(start, "btnStart")->click();
        while (IsOpen("frmMain")) {
            const Question question = Shown();
            if (question == Question{2, 1} || question == Question{2, 3}) {
                Answer(question.a * question.b + 1);
            }
            if (question == Question{5, 5}) clock.Set(10, 3, 7);
            Answer(question.a * question.b);
        }
        QVERIFY(IsOpen("frmTimeEnd"));
        boxes = {};
    }

    // Starts the round; the result window waits hidden behind the practice window.
    void Practise() {
        In<QPushButton>("frmTimeEnd", "btnPractise")->click();
        QVERIFY(!IsOpen("frmTimeEnd"));
        QCOMPARE(Window("frmMain")->windowTitle(), QString::fromUtf8("Quorvel \u2014 Practice"));
    }

private slots:
    void init() {
        Reset();
        state.finished = true;
        book = {};
        launcher = {};
        registry = {};
        ends = 0;
    }
    void cleanup() {
        Close();
        flow.reset();
        FlushClosedWindows();
    }

    // This run's misses first, then the band's most missed in its last ten runs; a run left
    // early is not kept, but the runs kept before it still count. The practise line names this
    // run's products only: a line below it tells how many more the round holds, and with none
    // missed this time the button is named for the earlier mistakes it asks.
    void theButtonShowsWhenThisRunOrTheBandsLastTenMissed_data() {
        QTest::addColumn<QString>("thisRun");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QStringList>("younger");  // runs kept before, oldest first
        QTest::addColumn<QStringList>("older");
        QTest::addColumn<QString>("asks");  // the button's description; empty: no button
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("more");  // the line below the practise line; empty: none
        const QString these = "Practise These";
        const QString earlier = "Practise Earlier Mistakes";
        QTest::newRow("this run missed")
            << "3x4 2x5" << true << QStringList{} << QStringList{}
            << "Asks 3 X 4 and 2 X 5 again, each until it is answered right twice in a row."
            << these << "";
        QTest::newRow("this run first, then the most missed")
            << "2x2" << true << QStringList{"5x1", "4x4 5x1", "2x2 4x4 5x1"} << QStringList{"7x8"}
            << "Asks 2 X 2, 5 X 1 and 4 X 4 again, each until it is answered right twice in a "
               "row."
            << these << QString::fromUtf8("\u2026and 2 more you missed before");
        QTest::newRow("two listed, ten more from before")
            << "2x3 4x4" << true << QStringList{"5x1 5x2 5x3 5x4 5x5", "4x1 4x2 4x3 3x3 3x4 3x5"}
            << QStringList{}
            << "Asks 2 X 3, 4 X 4, 4 X 1, 4 X 2, 4 X 3, 3 X 3, 3 X 4, 3 X 5, 5 X 1, 5 X 2, "
               "5 X 3 and 5 X 4 again, each until it is answered right twice in a row."
            << these << QString::fromUtf8("\u2026and 10 more you missed before");
        QTest::newRow("left early, one listed, one more")
            << "2x3" << false << QStringList{"3x3"} << QStringList{}
            << "Asks 2 X 3 and 3 X 3 again, each until it is answered right twice in a row."
            << these << QString::fromUtf8("\u2026and 1 more you missed before");
        QTest::newRow("only the record missed")
            << "" << true << QStringList{"4x4"} << QStringList{}
            << "Asks 4 X 4 again, until it is answered right twice in a row." << earlier << "";
        QTest::newRow("left early, the record missed")
            << "" << false << QStringList{"3x3"} << QStringList{}
            << "Asks 3 X 3 again, until it is answered right twice in a row." << earlier << "";
        QTest::newRow("nothing missed") << "" << true << QStringList{"", ""} << QStringList{} << ""
                                        << ""
                                        << "";
        QTest::newRow("left early, nothing missed")
            << "" << false << QStringList{""} << QStringList{} << ""
            << ""
            << "";
        QTest::newRow("only the other band missed")
            << "" << true << QStringList{""} << QStringList{"7x8 6x9"} << ""
            << ""
            << "";
        QStringList longAgo{"5x5"};
        for (int i = 0; i < 9; ++i) longAgo << "";
        QTest::newRow("missed before the band's last ten")
            << "" << true << longAgo << QStringList{} << ""
            << ""
            << "";
    }
    void theButtonShowsWhenThisRunOrTheBandsLastTenMissed() {
        QFETCH(QString, thisRun);
        QFETCH(bool, finished);
        QFETCH(QStringList, younger);
        QFETCH(QStringList, older);
        QFETCH(QString, asks);
        QFETCH(QString, caption);
        QFETCH(QString, more);
        for (const Question& product : Products(thisRun)) {
            state.missed.Record(product, AnswerOutcome::Wrong);
        }
        state.finished = finished;
        Keep(5, younger);
        Keep(12, older);
        Open(10, 2, 5, &book);
        // Only a finished run is recorded; one left early has the record read alone.
        QCOMPARE(book.asked.size(), finished ? 1u : 0u);

        auto* button = window->findChild<QPushButton*>("btnPractise");
        auto* moreLine = window->findChild<QLabel*>("lblPractiseMore");
        QCOMPARE(moreLine != nullptr, !more.isEmpty());
        if (asks.isEmpty()) {
            QVERIFY(!button);
            QVERIFY(window->PracticeProducts().empty());
            return;
        }
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), caption);
        QCOMPARE(button->accessibleDescription(), asks);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
        QCOMPARE(accessible->text(QAccessible::Description), asks);
        QCOMPARE(button->font(), Button("btnExit")->font());
        // The caption on one line, within the window, the button centred below the lines.
        QVERIFY(QFontMetrics(button->font()).horizontalAdvance(caption) < button->width());
        QVERIFY(button->geometry().left() > 0 && button->geometry().right() < window->width());
        QVERIFY(qAbs(button->geometry().center().x() - window->width() / 2) <= 1);
        QCOMPARE(button->height(), Button("btnExit")->height());
        if (!moreLine) return;
        // On a line of its own, between this run's products and the button, read as written.
        QVERIFY(moreLine->isVisible());
        QCOMPARE(moreLine->text(), more);
        QCOMPARE(moreLine->accessibleName(), more);
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(moreLine);
        QVERIFY(line);
        QCOMPARE(line->text(QAccessible::Name), more);
        QCOMPARE(moreLine->font(), Find<QLabel>("lblPractise")->font());
        QCOMPARE(moreLine->focusPolicy(), Qt::NoFocus);
        QVERIFY(Find<QLabel>("lblPractise")->text().startsWith("Practise these: "));
        QVERIFY(moreLine->y() > Find<QLabel>("lblPractise")->geometry().bottom());
        QVERIFY(button->y() > moreLine->geometry().bottom());
        QVERIFY(moreLine->height() >= moreLine->heightForWidth(moreLine->width()));
    }

    // Under the practise line, above the best time, wholly in the window; the specified buttons
    // stay where they are and keep the focus first; Tab reaches it after them.
    void theButtonLiesUnderThePractiseLineLastInTheTabOrder() {
        state.missed.Record({4, 3}, AnswerOutcome::Wrong);
        Keep(5, {"2x2", ""});
        Open(10, 2, 5, &book);
        QPushButton* button = Button("btnPractise");
        QCOMPARE(Button("BtnStartOver")->geometry(), QRect(56, 112, 105, 41));
        QCOMPARE(Button("btnExit")->geometry(), QRect(200, 112, 105, 41));
        QCOMPARE(Find<QLabel>("lblTimeMsg")->y(), 16);
        const QRect line = Find<QLabel>("lblPractise")->geometry();
        QVERIFY(button->y() > line.bottom());
        QVERIFY(Find<QLabel>("lblBest")->y() > button->geometry().bottom());
        QVERIFY(button->geometry().left() > 0 && button->geometry().right() < window->width());
        QCOMPARE(button->height(), Button("btnExit")->height());
        QCOMPARE(window->width(), 372);

        QCOMPARE(QApplication::focusWidget(), Button("BtnStartOver"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button("btnExit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button("BtnStartOver"));
        // The keyboard alone starts the round.
        QSignalSpy practise(window.data(), &frmTimeEnd::practiseRequested);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(practise.count(), 1);
    }

    // The round asks the set in the question window as it is, a wrong answer met with "Try
    // Again!", to its end; the result window comes back with the round's line and nothing else
    // changed: no clock read, no run recorded, the best time and the chart as they were.
    void aRoundRunsThroughTheQuestionWindowToItsEndAndKeepsNothing() {
        RunWithTwoMissed();
        QCOMPARE(book.asked, (std::vector<RunResult>{{5, 187, 2, {{2, 1}, {2, 3}}}}));
        const QString message = In<QLabel>("frmTimeEnd", "lblTimeMsg")->text();
        const QString best = In<QLabel>("frmTimeEnd", "lblBest")->text();
        const QString chart = In<QWidget>("frmTimeEnd", "runChart")->accessibleName();
        const int reads = clock.reads;
        QWidget* result = Window("frmTimeEnd");
        Practise();

        QWidget* question = Window("frmMain");
        QCOMPARE(question->focusWidget(),
                 static_cast<QWidget*>(Child<QLineEdit>(question, "txtAnswer")));
        QList<Question> asked;
        bool wrongGiven = false;
        int answers = 0;
        while (IsOpen("frmMain") && answers < 20) {
            const Question product = Shown();
            asked << product;
            if (!wrongGiven) {
                Answer(product.a * product.b + 1);
                ++answers;
                wrongGiven = true;
                QCOMPARE(boxes.Texts(), QStringList{"Try Again!"});
                QCOMPARE(Shown(), product);  // the question stays, its text selected
                QCOMPARE(In<QLineEdit>("frmMain", "txtAnswer")->selectedText(),
                         QString::number(product.a * product.b + 1));
                QTest::keyClick(In<QLineEdit>("frmMain", "txtAnswer"), Qt::Key_Backspace);
            }
            Answer(product.a * product.b);
            ++answers;
        }
        // One product missed once: right, back two or three questions later, right again; the
        // other right twice.
        QCOMPARE(answers, 5);
        QCOMPARE(asked.size(), 4);
        QVERIFY(asked.count(Question{2, 1}) == 2 && asked.count(Question{2, 3}) == 2);
        QCOMPARE(asked[2], asked[0]);

        QVERIFY(!IsOpen("frmMain"));
        QCOMPARE(Window("frmTimeEnd"), result);
        QCOMPARE(In<QLabel>("frmTimeEnd", "lblPractised")->text(), kDone.arg(5));
        QCOMPARE(In<QLabel>("frmTimeEnd", "lblPractised")->accessibleName(), kDone.arg(5));
        QVERIFY(In<QLabel>("frmTimeEnd", "lblPractised")->y() >
                In<QWidget>("frmTimeEnd", "runChart")->geometry().bottom());
        QVERIFY(result->height() > In<QLabel>("frmTimeEnd", "lblPractised")->geometry().bottom());
        QCOMPARE(In<QLabel>("frmTimeEnd", "lblTimeMsg")->text(), message);
        QCOMPARE(In<QLabel>("frmTimeEnd", "lblBest")->text(), best);
        QCOMPARE(In<QWidget>("frmTimeEnd", "runChart")->accessibleName(), chart);
        QCOMPARE(clock.reads, reads);
        QCOMPARE(book.asked.size(), 1u);
        QCOMPARE(book.kept.size(), 1u);
        QCOMPARE(flow->State().missed.Questions(), (std::vector<Question>{{2, 1}, {2, 3}}));
        QCOMPARE(ends, 0);

        // A second round tells its own tries in the same line.
        Practise();
        while (IsOpen("frmMain")) Answer(Shown().a * Shown().b);
        QCOMPARE(In<QLabel>("frmTimeEnd", "lblPractised")->text(), kDone.arg(4));
        QCOMPARE(Window("frmTimeEnd")->findChildren<QLabel*>("lblPractised").size(), 1);
        QCOMPARE(book.asked.size(), 1u);
    }

    // Exit or the close box ends a round as it ends a run: the result window comes back, as it
    // was, with no line of praise and nothing recorded.
    void exitOrTheCloseBoxEndsARound_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void exitOrTheCloseBoxEndsARound() {
        QFETCH(bool, closeBox);
        RunWithTwoMissed();
        const int reads = clock.reads;
        const int height = Window("frmTimeEnd")->height();
        Practise();
        Answer(Shown().a * Shown().b);
        if (closeBox) {
            Window("frmMain")->close();
        } else {
            In<QPushButton>("frmMain", "btnExit")->click();
        }
        QVERIFY(!IsOpen("frmMain"));
        QVERIFY(IsOpen("frmTimeEnd"));
        QVERIFY(!Window("frmTimeEnd")->findChild<QLabel*>("lblPractised"));
        QCOMPARE(Window("frmTimeEnd")->height(), height);
        QCOMPARE(clock.reads, reads);
        QCOMPARE(book.asked.size(), 1u);
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(ends, 0);
        // The result window goes on as before: its close box ends the program.
        Window("frmTimeEnd")->close();
        QCOMPARE(ends, 1);
    }

    // A round answered to its end, then one left early with Exit and one with the close box:
    // each round left early takes the last round's praise away, and the window back to its
    // height before it; the next round answered to its end tells its own tries.
    void aRoundLeftEarlyLeavesNoEarlierPraiseStanding() {
        RunWithTwoMissed();
        QWidget* result = Window("frmTimeEnd");
        const int height = result->height();
        const int reads = clock.reads;
        Practise();
        Answer(Shown().a * Shown().b + 1);
        QTest::keyClick(In<QLineEdit>("frmMain", "txtAnswer"), Qt::Key_Backspace);
        while (IsOpen("frmMain")) Answer(Shown().a * Shown().b);
        QCOMPARE(In<QLabel>("frmTimeEnd", "lblPractised")->text(), kDone.arg(5));

        for (const bool closeBox : {false, true}) {
            Practise();
            Answer(Shown().a * Shown().b);
            if (closeBox) {
                Window("frmMain")->close();
            } else {
                In<QPushButton>("frmMain", "btnExit")->click();
            }
            QVERIFY(!IsOpen("frmMain"));
            QCOMPARE(Window("frmTimeEnd"), result);
            for (const QLabel* label : result->findChildren<QLabel*>()) {
                QVERIFY2(!label->text().startsWith(QString::fromUtf8("All practised")),
                         qPrintable(label->objectName() + ": " + label->text()));
            }
            QCOMPARE(result->height(), height);
        }

        Practise();
        while (IsOpen("frmMain")) Answer(Shown().a * Shown().b);
        QCOMPARE(In<QLabel>("frmTimeEnd", "lblPractised")->text(), kDone.arg(4));
        QCOMPARE(In<QLabel>("frmTimeEnd", "lblPractised")->accessibleName(), kDone.arg(4));
        QVERIFY(result->height() > In<QLabel>("frmTimeEnd", "lblPractised")->geometry().bottom());
        QCOMPARE(clock.reads, reads);
        QCOMPARE(book.asked.size(), 1u);
        QCOMPARE(ends, 0);
    }
};

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
