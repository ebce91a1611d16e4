// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "result_window_rig.h"

using namespace quorvel;

// Each slot runs against a result window that init opens with Open(10, 2, 5), the end time in
// hours, minutes and seconds. The expected "2 minutes and 5 seconds" rests on the run having begun
// at 10:00:00, 125 seconds earlier. Tests that need other inputs delete that window, set up the
// clock and state, and open their own.
class TimeEndWindowTest : public ResultWindowRig {
    Q_OBJECT

private slots:
    void init() {
        Reset();
        Open(10, 2, 5);
    }
    void cleanup() { Close(); }

    void measuresTheRunOnceWhenItOpens() {
        const QString message =
            "It took you 2 minutes and 5 seconds\r\nto complete your multiplication table.";
        // The clock is read once, while the window opens, and the message built from that reading
        // goes both into the shared state and onto the label.
        QCOMPARE(clock.reads, 1);
        QCOMPARE(QString::fromStdString(state.strTimeMsg), message);
        QCOMPARE(Find<QLabel>("lblTimeMsg")->text(), message);
        // The elapsed time is kept as a fraction of a day, so multiplying by 86400 gives seconds:
        // 2 × 60 + 5 = 125. The small tolerance allows for rounding in that fraction.
        QVERIFY(qAbs(state.sngElapsed * 86400.0 - 125.0) < 0.01);
        // the clock moving on changes nothing that is shown
        clock.Set(10, 7, 0);
        window->show();
        QCOMPARE(Find<QLabel>("lblTimeMsg")->text(), message);
        // The count staying at 1 shows that showing the window again reuses the reading taken at
        // opening rather than measuring again.
        QCOMPARE(clock.reads, 1);
    }

    // The rows trace how the message keeps only minutes and seconds. From 8:00:00 to 9:03:20 is
    // 3800 seconds, which is one hour, 3 minutes and 20 seconds, and the hour is dropped. An end
    // before the start counts as the next day, so 23:59:01 to 0:00:02 is 61 seconds and 6:00:00 to
    // 5:59:59 is 86399. The words "minute" and "second" are singular when the count is 1.
    void measuresFromTheSharedStartTime_data() {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("seconds");
        QTest::newRow("under a minute")
            << QTime(8, 0, 0) << QTime(8, 0, 45) << "It took you 0 minutes and 45 seconds" << 45;
        QTest::newRow("one minute")
            << QTime(8, 0, 0) << QTime(8, 1, 0) << "It took you 1 minute and 0 seconds" << 60;
        QTest::newRow("over an hour")
            << QTime(8, 0, 0) << QTime(9, 3, 20) << "It took you 3 minutes and 20 seconds" << 3800;
        QTest::newRow("across midnight")
            << QTime(23, 59, 1) << QTime(0, 0, 2) << "It took you 1 minute and 1 second" << 61;
        QTest::newRow("a second short of a day")
            << QTime(6, 0, 0) << QTime(5, 59, 59) << "It took you 59 minutes and 59 seconds"
            << 86399;
    }
    void measuresFromTheSharedStartTime() {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QString, firstLine);
        QFETCH(int, seconds);
        // The window init opened is deleted, so this row's window is the only one and is built
        // from this row's start and end.
        delete window.data();
        clock.Set(start.hour(), start.minute(), start.second());
        // The start is written into the shared state as the clock's day fraction narrowed to
        // float, the type the state holds. The window measures from this value.
        state.sngStartTime = static_cast<float>(clock.now);
        Open(end.hour(), end.minute(), end.second());
        QCOMPARE(Find<QLabel>("lblTimeMsg")->text(),
                 firstLine + "\r\nto complete your multiplication table.");
        // The looser tolerance allows for the float start time, whose rounding is coarser for
        // larger fractions of the day.
        QVERIFY(qAbs(state.sngElapsed * 86400.0 - seconds) < 0.05);
    }

    // At 15 twips to a pixel, 5580 × 2520 twips is 372 × 168 px. The buttons sit at 840 and 3000
    // twips across and 1680 twips down, each 1575 × 615 twips, and the message top is at 240
    // twips.
    void isLaidOutInTwipsWithTheMessageCentred() {
        // 5580 x 2520 twips: a run left early without a mistake has nothing to say below the
        // buttons, so the window keeps its size
        QCOMPARE(window->width(), 372);
        QCOMPARE(window->height(), 168);
        QVERIFY(!window->findChild<QLabel*>("lblPractise"));
        QCOMPARE(Button("BtnStartOver")->geometry(), QRect(56, 112, 105, 41));
        QCOMPARE(Button("btnExit")->geometry(), QRect(200, 112, 105, 41));
        const QLabel* message = Find<QLabel>("lblTimeMsg");
        QCOMPARE(message->y(), 16);
        QVERIFY(qAbs(message->geometry().center().x() - 184) <= 1);  // 2760 twips
        QVERIFY(message->alignment() & Qt::AlignHCenter);
        // grown to fit both lines
        const QFontMetrics metrics(message->font());
        // The width and height checks show the label was sized to its text, so neither the longer
        // first line nor the second line is clipped.
        QVERIFY(message->width() >=
                metrics.horizontalAdvance("It took you 2 minutes and 5 seconds"));
        QVERIFY(message->height() >= 2 * metrics.height());
        // The message must end above the buttons' top edge, so the two never overlap.
        QVERIFY(message->geometry().bottom() < Button("BtnStartOver")->y());
    }

    // Below the time message, in its face: the products missed in question order, or praise for
    // a completed table.
    void listsTheMissedProductsBelowTheTimeMessage_data() {
        QTest::addColumn<QList<QPoint>>("missed");  // A X B as x, y
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << QList<QPoint>{}
                              << QString::fromUtf8("No mistakes \u2014 well done!");
        QTest::newRow("one") << QList<QPoint>{{7, 8}} << "Practise these: 7 X 8";
        QTest::newRow("several") << QList<QPoint>{{7, 8}, {6, 9}, {12, 11}}
                                 << "Practise these: 7 X 8, 6 X 9, 12 X 11";
        QList<QPoint> many;
        // Twelve products, 12 X 1 to 12 X 12, make a line too wide for the window, so this row
        // exercises wrapping.
        for (int b = 1; b <= 12; ++b) many << QPoint(12, b);
        QTest::newRow("many, wrapped")
            << many
            << "Practise these: 12 X 1, 12 X 2, 12 X 3, 12 X 4, 12 X 5, 12 X 6, 12 X 7, 12 X 8, "
               "12 X 9, 12 X 10, 12 X 11, 12 X 12";
    }
    void listsTheMissedProductsBelowTheTimeMessage() {
        QFETCH(QList<QPoint>, missed);
        QFETCH(QString, line);
        delete window.data();
        for (const QPoint& product : missed) {
            // Products are recorded in the row's order, and the line is expected to list them in
            // that same order.
            state.missed.Record({product.x(), product.y()}, AnswerOutcome::Wrong);
        }
        // Marking the run finished lets the row with no misses earn praise; a run left early with
        // no misses shows no line at all, as the next test checks.
        state.finished = true;
        Open(10, 2, 5);

        const QLabel* practise = Find<QLabel>("lblPractise");
        QCOMPARE(practise->text(), line);
        QCOMPARE(practise->accessibleName(), line);
        QVERIFY(practise->wordWrap());
        QCOMPARE(practise->font(), Find<QLabel>("lblTimeMsg")->font());
        QCOMPARE(practise->font().pointSizeF(), 12.0);
        // The line takes no focus, so Tab passes only between the buttons.
        QCOMPARE(practise->focusPolicy(), Qt::NoFocus);
        // below the message and the buttons, whole within the window, which grew to hold it
        QVERIFY(practise->y() > Find<QLabel>("lblTimeMsg")->geometry().bottom());
        QVERIFY(practise->y() > Button("BtnStartOver")->geometry().bottom());
        QVERIFY(practise->geometry().bottom() < window->height());
        QVERIFY(practise->geometry().right() < window->width());
        // heightForWidth gives the height the wrapped text needs at the label's width; any less
        // and the last lines would be cut off.
        QVERIFY(practise->height() >= practise->heightForWidth(practise->width()));
        const QFontMetrics metrics(practise->font());
        // Only text wider than the label must wrap, so only then is a second line's height
        // required.
        if (metrics.horizontalAdvance(line) > practise->width()) {
            QVERIFY(practise->height() >= 2 * metrics.height());
        }
        // the window's width, buttons and message as they were
        QCOMPARE(window->width(), 372);
        QCOMPARE(Button("BtnStartOver")->geometry(), QRect(56, 112, 105, 41));
        QCOMPARE(Button("btnExit")->geometry(), QRect(200, 112, 105, 41));
        QCOMPARE(Button("BtnStartOver")->text(), QStringLiteral("Start Over"));
        QCOMPARE(Button("btnExit")->text(), QStringLiteral("Exit"));
        QCOMPARE(Find<QLabel>("lblTimeMsg")->text(),
                 "It took you 2 minutes and 5 seconds\r\nto complete your multiplication table.");
        QCOMPARE(Find<QLabel>("lblTimeMsg")->y(), 16);
        // Focus starts on Start Over, and Tab walks to Exit, then to Practise when there is one,
        // and back to Start Over; the final check shows the cycle closes.
        QCOMPARE(QApplication::focusWidget(), Button("BtnStartOver"));
        QTest::keyClick(Button("BtnStartOver"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button("btnExit"));
        QTest::keyClick(Button("btnExit"), Qt::Key_Tab);
        // Tab after them reaches the button that practises the products, below the line.
        if (!missed.isEmpty()) {
            QVERIFY(Button("btnPractise")->y() > practise->geometry().bottom());
            QCOMPARE(QApplication::focusWidget(), Button("btnPractise"));
            QTest::keyClick(Button("btnPractise"), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), Button("BtnStartOver"));
    }

    // Praise is for a completed table; a run left early lists only what was answered wrong, and
    // with nothing wrong it shows no line at all, leaving no gap below the buttons.
    void praisesOnlyACompletedTable_data() {
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QList<QPoint>>("missed");  // A X B as x, y
        QTest::addColumn<QString>("line");          // empty: no line
        QTest::newRow("completed, none missed")
            << true << QList<QPoint>{} << QString::fromUtf8("No mistakes \u2014 well done!");
        QTest::newRow("completed, one missed")
            << true << QList<QPoint>{{3, 4}} << "Practise these: 3 X 4";
        QTest::newRow("left early, one missed")
            << false << QList<QPoint>{{3, 4}} << "Practise these: 3 X 4";
        // An empty expected line marks the one case with no label: a run left early with nothing
        // missed.
        QTest::newRow("left early, none missed") << false << QList<QPoint>{} << QString();
    }
    void praisesOnlyACompletedTable() {
        QFETCH(bool, finished);
        QFETCH(QList<QPoint>, missed);
        QFETCH(QString, line);
        delete window.data();
        for (const QPoint& product : missed) {
            state.missed.Record({product.x(), product.y()}, AnswerOutcome::Wrong);
        }
        state.finished = finished;
        Open(10, 2, 5);

        const auto* practise = window->findChild<QLabel*>("lblPractise");
        if (line.isEmpty()) {
            QVERIFY(!practise);
            // Without the label the window keeps its 168 px height, leaving no gap under the
            // buttons.
            QCOMPARE(window->height(), 168);
            return;
        }
        QVERIFY(practise);
        QVERIFY(practise->isVisible());
        QCOMPARE(practise->text(), line);
        QCOMPARE(practise->accessibleName(), line);
        // Below a line of products to practise, the button that practises them.
        auto* button = window->findChild<QPushButton*>("btnPractise");
        // The button exists exactly when products were missed, so praise comes alone while a list
        // of products comes with a way to practise them.
        QCOMPARE(button != nullptr, !missed.isEmpty());
        const QWidget* lowest = button ? static_cast<QWidget*>(button) : practise;
        if (button) QVERIFY(button->y() > practise->geometry().bottom());
        // QRect::bottom is one pixel above the widget's lower edge, so bottom + 17 leaves a 16 px
        // (240 twip) margin under the lowest widget, the same as the gap above the message.
        QCOMPARE(window->height(), lowest->geometry().bottom() + 17);
    }

    // The message is plain and both buttons are bold, all at 12 points.
    void usesThePlayfulFace() {
        QCOMPARE(Find<QLabel>("lblTimeMsg")->font().pointSizeF(), 12.0);
        QVERIFY(!Find<QLabel>("lblTimeMsg")->font().bold());
        for (const char* name : {"BtnStartOver", "btnExit"}) {
            QCOMPARE(Button(name)->font().pointSizeF(), 12.0);
            QVERIFY(Button(name)->font().bold());
        }
        QCOMPARE(Button("BtnStartOver")->text(), QStringLiteral("Start Over"));
        QCOMPARE(Button("btnExit")->text(), QStringLiteral("Exit"));
    }

    void isAResizableWindowWithACloseBox() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel"));
        QVERIFY(!window->windowIcon().isNull());
        // Different minimum and maximum sizes mean the window can be resized; only the close box
        // is offered, without minimise or maximise.
        QVERIFY(window->minimumSize() != window->maximumSize());
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
    }

    void startOverHasTheFocusAndThereIsNoDefaultButton() {
        QCOMPARE(QApplication::focusWidget(), Button("BtnStartOver"));
        QTest::keyClick(Button("BtnStartOver"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button("btnExit"));
        // Enter presses the focused button only; no button is the default when it loses focus
        QVERIFY(!Button("BtnStartOver")->isDefault());
        QTest::keyClick(Button("btnExit"), Qt::Key_Tab);
        // Checking after each Tab shows that neither button becomes the default as focus moves on.
        QVERIFY(!Button("btnExit")->isDefault());
    }

    void exitAnsweredNoLeavesTheWindowAsItWas() {
        QSignalSpy exit(window.data(), &frmTimeEnd::exitConfirmed);
        QSignalSpy unloaded(window.data(), &DrillDialog::unloaded);
        // The scripted No answers the confirmation box; with no answers left, RecordingBoxes
        // returns the box's default instead.
        boxes.answers = {BoxAnswer::No};
        Button("btnExit")->click();
        QCOMPARE(boxes.Texts(), QStringList{"Do you want to exit now?"});
        const BoxRequest& box = boxes.shown[0].request;
        QCOMPARE(box.title, QStringLiteral("Quorvel"));
        QCOMPARE(box.icon, BoxIcon::Exclamation);
        QCOMPARE(box.buttons, BoxButtons::YesNo);
        // Because Yes is the default, the flow tests exit with a single click and no scripted
        // answer.
        QCOMPARE(box.defaultAnswer, BoxAnswer::Yes);
        QVERIFY(window->isVisible());
        QCOMPARE(exit.count(), 0);
        QCOMPARE(unloaded.count(), 0);
        // Declining the exit does not measure the run again, so the clock is still read only once.
        QCOMPARE(clock.reads, 1);
    }

    void exitAnsweredYesAsksForTheSplashThenCloses() {
        QStringList events;
        connect(window, &frmTimeEnd::exitConfirmed, this, [&] { events << "splash"; });
        connect(window, &DrillDialog::unloaded, this, [&] { events << "unloaded"; });
        boxes.answers = {BoxAnswer::Yes};
        Button("btnExit")->click();
        // The splash is requested before the window reports itself unloaded. The extra parentheses
        // keep the list's comma out of the macro arguments.
        QCOMPARE(events, (QStringList{"splash", "unloaded"}));
    }

    void startOverAsksForAGradeWindowThenCloses() {
        QStringList events;
        connect(window, &frmTimeEnd::startOverRequested, this, [&] { events << "start"; });
        connect(window, &DrillDialog::unloaded, this, [&] { events << "unloaded"; });
        // Return on the focused Start Over presses it, since there is no default button.
        QTest::keyClick(Button("BtnStartOver"), Qt::Key_Return);
        QCOMPARE(events, (QStringList{"start", "unloaded"}));
        // Unlike Exit, starting over asks no question.
        QVERIFY(boxes.shown.isEmpty());
    }

    void theCloseBoxClosesWithoutQuestion() {
        QSignalSpy exit(window.data(), &frmTimeEnd::exitConfirmed);
        QSignalSpy startOver(window.data(), &frmTimeEnd::startOverRequested);
        QSignalSpy unloaded(window.data(), &DrillDialog::unloaded);
        // Closing through the close box only unloads the window: neither Exit's signal nor Start
        // Over's is sent, and no box is shown.
        window->close();
        QCOMPARE(unloaded.count(), 1);
        QCOMPARE(exit.count() + startOver.count(), 0);
        QVERIFY(boxes.shown.isEmpty());
    }
};

// QTEST_MAIN builds the application and runs every private slot, calling init before each one and
// cleanup after it.
QTEST_MAIN(TimeEndWindowTest)
#include "time_end_window_test.moc"
