// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "result_window_rig.h"
#include "run_chart.h"

using namespace quorvel;

namespace {

// The bars of `colour` in a picture of the chart: runs of columns holding that colour.
int BarsOf(const QImage& chart, const QColor& colour) {
    int bars = 0;
    bool inBar = false;
    for (int x = 0; x < chart.width(); ++x) {
        bool found = false;
        for (int y = 0; y < chart.height() && !found; ++y) found = chart.pixelColor(x, y) == colour;
        bars += found && !inBar;
        inBar = found;
    }
    return bars;
}

}  // namespace

// The result window of a run with a record of earlier runs: the best time and the last runs
// below the products to practise.
class ProgressWindowTest : public ResultWindowRig {
    Q_OBJECT

private:
    MemoryRunBook book;

    // A finished run, 2 minutes 5 seconds long.
    void Open() { ResultWindowRig::Open(10, 2, 5, &book); }
    void Keep(int band, const QList<int>& seconds) {
        for (int each : seconds) book.kept.push_back({"2026-12-01T09:00:00", band, each, 0});
    }
    QImage Chart() {
        return Find<RunChart>("runChart")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void init() {
        Reset();
        state.finished = true;
        book = {};
    }
    void cleanup() { Close(); }

    void theFirstRunIsItsOwnBest() {
        Open();
        QCOMPARE(book.asked, (std::vector<RunResult>{{5, 125, 0}}));
        QCOMPARE(Find<QLabel>("lblBest")->text(), QStringLiteral("Your best: 2 minutes 5 seconds"));
        QCOMPARE(Find<QLabel>("lblBest")->accessibleName(), Find<QLabel>("lblBest")->text());
        QCOMPARE(Find<RunChart>("runChart")->accessibleName(),
                 QStringLiteral("This time 2 minutes 5 seconds. Your best: 2 minutes 5 seconds."));
        const QImage chart = Chart();
        QCOMPARE(BarsOf(chart, RunChart::kThisRun), 1);
        QCOMPARE(BarsOf(chart, RunChart::kEarlierRun), 0);
        QVERIFY(BarsOf(chart, RunChart::kBest) >= 1);
    }

    void showsTheBandsBestAndItsLastTenRuns_data() {
        QTest::addColumn<QList<int>>("younger");
        QTest::addColumn<QList<int>>("older");
        QTest::addColumn<QString>("best");
        QTest::addColumn<int>("earlierBars");
        QTest::addColumn<QString>("summary");
        QTest::newRow("the best from before")
            << QList<int>{300, 100, 240} << QList<int>{50} << "Your best: 1 minute 40 seconds" << 3
            << "Your last 4 times: 5 minutes 0 seconds, 1 minute 40 seconds, 4 minutes 0 "
               "seconds, and this time 2 minutes 5 seconds. Your best: 1 minute 40 seconds.";
        QTest::newRow("this run the best")
            << QList<int>{300} << QList<int>{} << "Your best: 2 minutes 5 seconds" << 1
            << "Your last 2 times: 5 minutes 0 seconds, and this time 2 minutes 5 seconds. Your "
               "best: 2 minutes 5 seconds.";
        QTest::newRow("only the other band before")
            << QList<int>{} << QList<int>{60, 70} << "Your best: 2 minutes 5 seconds" << 0
            << "This time 2 minutes 5 seconds. Your best: 2 minutes 5 seconds.";
        QList<int> many;
        for (int i = 0; i < 12; ++i) many << 200 + i;
        QTest::newRow("more than ten")
            << many << QList<int>{} << "Your best: 2 minutes 5 seconds" << 9
            << "Your last 10 times: 3 minutes 23 seconds, 3 minutes 24 seconds, 3 minutes 25 "
               "seconds, 3 minutes 26 seconds, 3 minutes 27 seconds, 3 minutes 28 seconds, 3 "
               "minutes 29 seconds, 3 minutes 30 seconds, 3 minutes 31 seconds, and this time 2 "
               "minutes 5 seconds. Your best: 2 minutes 5 seconds.";
    }
    void showsTheBandsBestAndItsLastTenRuns() {
        QFETCH(QList<int>, younger);
        QFETCH(QList<int>, older);
        QFETCH(QString, best);
        QFETCH(int, earlierBars);
        QFETCH(QString, summary);
        Keep(5, younger);
        Keep(12, older);
        Open();
        QCOMPARE(Find<QLabel>("lblBest")->text(), best);
        QCOMPARE(Find<RunChart>("runChart")->accessibleName(), summary);
        const QImage chart = Chart();
        QCOMPARE(BarsOf(chart, RunChart::kEarlierRun), earlierBars);
        QCOMPARE(BarsOf(chart, RunChart::kThisRun), 1);
    }

    // Below the practise line, whatever its length, without moving or adding anything the
    // keyboard reaches.
    void liesBelowTheProductsToPractise_data() {
        QTest::addColumn<int>("missedCount");
        QTest::newRow("none missed") << 0;
        QTest::newRow("two missed") << 2;
        QTest::newRow("twelve missed, wrapped") << 12;
    }
    void liesBelowTheProductsToPractise() {
        QFETCH(int, missedCount);
        for (int b = 1; b <= missedCount; ++b) state.missed.Record({12, b}, AnswerOutcome::Wrong);
        Keep(5, {300, 200});
        Open();
        QCOMPARE(book.asked, (std::vector<RunResult>{{5, 125, missedCount}}));
        const QRect practise = Find<QLabel>("lblPractise")->geometry();
        const QRect best = Find<QLabel>("lblBest")->geometry();
        const QRect chart = Find<RunChart>("runChart")->geometry();
        QVERIFY(best.top() > practise.bottom());
        QVERIFY(chart.top() > best.bottom());
        QCOMPARE(chart.left(), practise.left());
        QCOMPARE(chart.width(), practise.width());
        QCOMPARE(chart.height(), 100);  // 1500 twips
        QCOMPARE(window->height(), chart.bottom() + 1 + 16);
        QCOMPARE(window->width(), 372);
        QCOMPARE(Button("BtnStartOver")->geometry(), QRect(56, 112, 105, 41));
        QCOMPARE(Button("btnExit")->geometry(), QRect(200, 112, 105, 41));
        QCOMPARE(Find<QLabel>("lblBest")->font(), Find<QLabel>("lblTimeMsg")->font());
        QCOMPARE(Find<RunChart>("runChart")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(QApplication::focusWidget(), Button("BtnStartOver"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button("btnExit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button("BtnStartOver"));
    }

    void aRunLeftUnfinishedIsNeitherKeptNorCompared() {
        state.finished = false;
        Keep(5, {300});
        Open();
        QVERIFY(book.asked.empty());
        QVERIFY(!window->findChild<QLabel*>("lblBest"));
        QVERIFY(!window->findChild<RunChart*>("runChart"));
        QCOMPARE(window->height(), Find<QLabel>("lblPractise")->geometry().bottom() + 1 + 16);
    }

    void aRunThatCouldNotBeKeptIsStillShown() {
        book.problem = "/home/child/.local/share/Quorvel: No space left on device";
        Keep(5, {100});
        Open();
        QVERIFY(book.kept.size() == 1);
        QCOMPARE(Find<QLabel>("lblBest")->text(), QStringLiteral("Your best: 1 minute 40 seconds"));
        QCOMPARE(BarsOf(Chart(), RunChart::kThisRun), 1);
        QVERIFY(
            Find<RunChart>("runChart")
                ->toolTip()
                .endsWith("This time could not be kept: " + QString::fromStdString(book.problem)));
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
