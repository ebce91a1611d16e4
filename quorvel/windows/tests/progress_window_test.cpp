// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>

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

// The rows of `column` holding `colour`.
int RowsOf(const QImage& chart, int column, const QColor& colour) {
    int rows = 0;
    for (int y = 0; y < chart.height(); ++y) rows += chart.pixelColor(column, y) == colour;
    return rows;
}

// The smallest rectangle holding every pixel for which `holds` is true; empty when none does.
QRect PixelsWhere(const QImage& chart, const std::function<bool(QColor, int, int)>& holds) {
    QRect found;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            if (holds(chart.pixelColor(x, y), x, y)) found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// Text and lines in the window's text colour, or blended from it into the background; not the
// blue, green or orange of the bars and the best line.
bool Ink(QColor c) {
    return qGray(c.rgb()) < 160 && qAbs(c.red() - c.blue()) < 40 && qAbs(c.red() - c.green()) < 40;
}

// The orange of the best line and its label, also where text blends it into the background.
bool Orange(QColor c) {
    return c.red() - c.blue() > 60 && c.red() > c.green() + 20;
}

// The row of the chart's base line: the row with the most ink.
int BaseRow(const QImage& chart) {
    int best = -1, most = -1;
    for (int y = 0; y < chart.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < chart.width(); ++x) ink += Ink(chart.pixelColor(x, y));
        if (ink > most) best = y, most = ink;
    }
    return best;
}

}  // namespace

// The result window of a run with a record of earlier runs: the best time and the last runs
// below the products to practise.
class ProgressWindowTest : public ResultWindowRig {
    Q_OBJECT

private:
    MemoryRunBook book;

    // A finished run, 2 minutes 5 seconds long unless the test says otherwise.
    void Open(int minutes = 2, int seconds = 5) {
        ResultWindowRig::Open(10, minutes, seconds, &book);
    }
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
        QCOMPARE(Find<QLabel>("lblBest")->text(),
                 QStringLiteral("New best time! Your best: 2 minutes 5 seconds"));
        QCOMPARE(Find<QLabel>("lblBest")->accessibleName(), Find<QLabel>("lblBest")->text());
        const QString summary = QString::fromUtf8(
            "Your time \u2014 shorter is better: 2 minutes 5 seconds. Your best: 2 minutes 5 "
            "seconds.");
        QCOMPARE(Find<RunChart>("runChart")->accessibleName(), summary);
        QCOMPARE(Find<RunChart>("runChart")->toolTip(), summary);
        const QImage chart = Chart();
        QCOMPARE(BarsOf(chart, RunChart::kThisRun), 1);
        QCOMPARE(BarsOf(chart, RunChart::kEarlierRun), 0);
        QVERIFY(BarsOf(chart, RunChart::kBest) >= 1);
    }

    // "New best time!" when this run is shorter than every earlier run of its band, or is the
    // band's first; a tie is no new best. A run that could not be kept is still this run.
    void showsTheBandsBestAndItsLastTenRuns_data() {
        QTest::addColumn<QList<int>>("younger");
        QTest::addColumn<QList<int>>("older");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("best");
        QTest::addColumn<int>("earlierBars");
        QTest::addColumn<QString>("summary");
        const QString newBest = QStringLiteral("New best time! Your best: 2 minutes 5 seconds");
        QTest::newRow("the best from before")
            << QList<int>{300, 100, 240} << QList<int>{50} << true
            << "Your best: 1 minute 40 seconds" << 3
            << QString::fromUtf8(
                   "Your last 4 times \u2014 shorter is better: 5 minutes 0 seconds, 1 minute 40 "
                   "seconds, 4 minutes 0 seconds, and this time 2 minutes 5 seconds. Your best: 1 "
                   "minute 40 seconds.");
        QTest::newRow("this run the best")
            << QList<int>{300} << QList<int>{} << true << newBest << 1
            << QString::fromUtf8(
                   "Your last 2 times \u2014 shorter is better: 5 minutes 0 seconds, and this "
                   "time 2 minutes 5 seconds. Your best: 2 minutes 5 seconds.");
        QTest::newRow("this run the best, not kept")
            << QList<int>{300} << QList<int>{} << false << newBest << 1
            << QString::fromUtf8(
                   "Your last 2 times \u2014 shorter is better: 5 minutes 0 seconds, and this "
                   "time 2 minutes 5 seconds. Your best: 2 minutes 5 seconds.");
        QTest::newRow("a tie with the best")
            << QList<int>{125, 300} << QList<int>{} << true << "Your best: 2 minutes 5 seconds" << 2
            << QString::fromUtf8(
                   "Your last 3 times \u2014 shorter is better: 2 minutes 5 seconds, 5 minutes 0 "
                   "seconds, and this time 2 minutes 5 seconds. Your best: 2 minutes 5 seconds.");
        QTest::newRow("only the other band before")
            << QList<int>{} << QList<int>{60, 70} << true << newBest << 0
            << QString::fromUtf8(
                   "Your time \u2014 shorter is better: 2 minutes 5 seconds. Your best: 2 "
                   "minutes 5 seconds.");
        QList<int> many;
        for (int i = 0; i < 12; ++i) many << 200 + i;
        QTest::newRow("more than ten")
            << many << QList<int>{} << true << newBest << 9
            << QString::fromUtf8(
                   "Your last 10 times \u2014 shorter is better: 3 minutes 23 seconds, 3 minutes "
                   "24 seconds, 3 minutes 25 seconds, 3 minutes 26 seconds, 3 minutes 27 seconds, "
                   "3 minutes 28 seconds, 3 minutes 29 seconds, 3 minutes 30 seconds, 3 minutes 31 "
                   "seconds, and this time 2 minutes 5 seconds. Your best: 2 minutes 5 seconds.");
    }
    void showsTheBandsBestAndItsLastTenRuns() {
        QFETCH(QList<int>, younger);
        QFETCH(QList<int>, older);
        QFETCH(bool, kept);
        QFETCH(QString, best);
        QFETCH(int, earlierBars);
        QFETCH(QString, summary);
        Keep(5, younger);
        Keep(12, older);
        if (!kept) {
            book.problem = "/home/child/.local/share/Quorvel/runs.csv: Read-only file system";
            book.reason = "Read-only file system";
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be saved"));
        }
        Open();
        QCOMPARE(Find<QLabel>("lblBest")->text(), best);
        QCOMPARE(Find<QLabel>("lblBest")->accessibleName(), best);
        QCOMPARE(Find<RunChart>("runChart")->accessibleName(), summary);
        QVERIFY(Find<RunChart>("runChart")->toolTip().startsWith(summary));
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
        std::vector<Question> missed;
        for (int b = 1; b <= missedCount; ++b) {
            state.missed.Record({12, b}, AnswerOutcome::Wrong);
            missed.push_back({12, b});
        }
        Keep(5, {300, 200});
        Open();
        QCOMPARE(book.asked, (std::vector<RunResult>{{5, 125, missedCount, missed}}));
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
        // With products to practise, their button comes next, between the line and the best.
        if (missedCount > 0) {
            QCOMPARE(QApplication::focusWidget(), Button("btnPractise"));
            QVERIFY(Button("btnPractise")->y() > practise.bottom());
            QVERIFY(best.top() > Button("btnPractise")->geometry().bottom());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), Button("BtnStartOver"));
    }

    void aRunLeftUnfinishedIsNeitherKeptNorCompared() {
        state.finished = false;
        Keep(5, {300});
        Open();
        QVERIFY(book.asked.empty());
        QVERIFY(!window->findChild<QLabel*>("lblBest"));
        QVERIFY(!window->findChild<RunChart*>("runChart"));
        QVERIFY(!window->findChild<QLabel*>("lblPractise"));  // no praise for a run left early
        QCOMPARE(window->height(), 168);
    }

    void aRunThatCouldNotBeKeptIsStillShown() {
        book.problem = "/home/child/.local/share/Quorvel: No space left on device";
        book.reason = "No space left on device";
        Keep(5, {100});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be saved"));
        Open();
        QVERIFY(book.kept.size() == 1);
        QCOMPARE(Find<QLabel>("lblBest")->text(), QStringLiteral("Your best: 1 minute 40 seconds"));
        QCOMPARE(BarsOf(Chart(), RunChart::kThisRun), 1);
        QVERIFY(
            Find<RunChart>("runChart")
                ->toolTip()
                .endsWith("This time could not be kept: " + QString::fromStdString(book.problem)));
    }

    // One line below the products to practise, in the drill's face, says what became of the
    // record; standard error hears the same, with the record's path where the run was not kept.
    void saysWhenTheRunWasNotKeptOrTheRecordSetAside_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("setAside");
        QTest::addColumn<QString>("line");  // empty: no line
        QTest::addColumn<QString>("logged");
        const QString full = "/home/child/.local/share/Quorvel/runs.csv: No space left on device";
        const QString notKept = "This run could not be saved: No space left on device.";
        const QString setAside =
            "Your old record had damaged lines; it was kept as runs-damaged-2026-12-12.csv.";
        QTest::newRow("kept") << ""
                              << ""
                              << ""
                              << ""
                              << "";
        QTest::newRow("not kept") << full << "No space left on device"
                                  << "" << notKept
                                  << "Quorvel: This run could not be saved: " + full + ".";
        QTest::newRow("damaged record set aside")
            << ""
            << ""
            << "runs-damaged-2026-12-12.csv" << setAside << "Quorvel: " + setAside;
        QTest::newRow("set aside, then not kept")
            << full << "No space left on device"
            << "runs-damaged-2026-12-12.csv" << notKept + " " + setAside
            << "Quorvel: This run could not be saved: " + full + ". " + setAside;
    }
    void saysWhenTheRunWasNotKeptOrTheRecordSetAside() {
        QFETCH(QString, problem);
        QFETCH(QString, reason);
        QFETCH(QString, setAside);
        QFETCH(QString, line);
        QFETCH(QString, logged);
        book.problem = problem.toStdString();
        book.reason = reason.toStdString();
        book.setAside = setAside.toStdString();
        Keep(5, {300});
        if (!logged.isEmpty()) QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
        Open();

        auto* notice = window->findChild<QLabel*>("lblRecordNotice");
        if (line.isEmpty()) {
            QVERIFY(!notice);
            QVERIFY(Find<QLabel>("lblBest")->y() >
                    Find<QLabel>("lblPractise")->geometry().bottom());
            return;
        }
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), line);
        QCOMPARE(notice->accessibleName(), line);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), line);
        QCOMPARE(notice->font().family(), Find<QLabel>("lblTimeMsg")->font().family());
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        // whole, between the products to practise and the best time, within the window
        QVERIFY(notice->y() > Find<QLabel>("lblPractise")->geometry().bottom());
        QVERIFY(Find<QLabel>("lblBest")->y() > notice->geometry().bottom());
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
        QVERIFY(notice->geometry().right() < window->width());
        QCOMPARE(window->height(), Find<RunChart>("runChart")->geometry().bottom() + 1 + 16);
        QCOMPARE(Button("BtnStartOver")->geometry(), QRect(56, 112, 105, 41));
        QCOMPARE(Button("btnExit")->geometry(), QRect(200, 112, 105, 41));
    }

    // Beside runs of nearly an hour, a run of ten seconds still shows a bar a child can see:
    // several pixels tall, framed on the top and both sides.
    void thisRunsBarStaysVisibleBesideLongRuns() {
        Keep(5, {3599, 3500, 3400});
        Open(0, 10);
        const QImage chart = Chart();
        QRect bar = PixelsWhere(chart, [](QColor c, int, int) { return c == RunChart::kThisRun; });
        QVERIFY(!bar.isEmpty());
        QVERIFY2(RowsOf(chart, bar.center().x(), RunChart::kThisRun) >= 5,
                 qPrintable(QString::number(RowsOf(chart, bar.center().x(), RunChart::kThisRun))));
        for (int x = bar.left(); x <= bar.right(); ++x) {
            QCOMPARE(chart.pixelColor(x, bar.top() - 1), RunChart::kThisRunOutline);
        }
        for (int y = bar.top(); y <= bar.bottom(); ++y) {
            QCOMPARE(chart.pixelColor(bar.left() - 1, y), RunChart::kThisRunOutline);
            QCOMPARE(chart.pixelColor(bar.right() + 1, y), RunChart::kThisRunOutline);
        }
    }

    // The best line is labelled "best" beside the bars, clear of every bar and of the times
    // written under them, also when the best lies at the foot of a full chart.
    void theBestLineIsLabelledClearOfTheBarsAndTheirTimes() {
        Keep(5, {30, 3000, 3100, 3200, 3300, 3400, 3500, 3550, 3599});
        Open();
        const QImage chart = Chart();
        const int base = BaseRow(chart);
        QVERIFY(BarsOf(chart, RunChart::kBest) >= 1);
        // The line is drawn in its own orange exactly; the word in a darker one, blended at its
        // edges into the background.
        const QRect label = PixelsWhere(
            chart, [](QColor c, int, int) { return Orange(c) && c != RunChart::kBest; });
        QVERIFY2(label.width() >= 8 && label.height() >= 4, "the best line has no label");
        const QRect times =
            PixelsWhere(chart, [&](QColor c, int, int y) { return y > base && Ink(c); });
        QVERIFY(!times.isEmpty());
        QVERIFY(!PixelsWhere(chart, [&](QColor c, int x, int y) {
                     return y > base && Ink(c) && label.contains(x, y);
                 }).isValid());
        QVERIFY(!PixelsWhere(chart, [&](QColor c, int x, int y) {
                     return label.contains(x, y) &&
                            (c == RunChart::kThisRun || c == RunChart::kEarlierRun);
                 }).isValid());
        QCOMPARE(BarsOf(chart, RunChart::kEarlierRun), 9);
        QCOMPARE(BarsOf(chart, RunChart::kThisRun), 1);
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
