// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "fake_launcher.h"
#include "frm_main.h"
#include "window_test_doubles.h"

using namespace quorvel;

// Drives one frmMain per test through real key clicks and button clicks, with fake message boxes
// and a fake program launcher, so each test can check which boxes the window asked for and which
// programs it tried to start.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Shared with the window: the window is built from it, and the tests later read state.missed
    // from it. theOlderBandAsksUpToTwelve changes intTopFactor after construction and expects the
    // window to follow that change.
    DrillState state;
    // Records each box request instead of showing one; Texts() gives their messages in order, and
    // shown[i].request holds the icon and title.
    RecordingBoxes boxes;
    // The tests fill installed with the programs that may start; tried and started list, in order,
    // the programs the window asked for and the ones that did start.
    FakeLauncher launcher;
    // A QPointer clears itself if the window deletes itself on closing, which is why the loops and
    // checks below test it for null before using it.
    QPointer<frmMain> window;

    template <typename T>
    T* Find(const char* name) {
        return Child<T>(window, name);
    }
    QLineEdit* Answer() { return Find<QLineEdit>("txtAnswer"); }
    // Rebuilds the question as "a X b" from the two factor labels, so it compares directly with
    // strings like "2 X 3".
    QString Question() {
        return Find<QLabel>("lblValueA")->text() + " X " + Find<QLabel>("lblValueB")->text();
    }
    // Types into the answer box, replacing what is selected, and presses Enter.
    void Type(const QString& text) {
        QTest::keyClicks(Answer(), text);
        QTest::keyClick(Answer(), Qt::Key_Return);
    }

private slots:
    // The C locale makes number parsing the same on every machine, and tests that need a locale
    // set their own. A top factor of 5 gives a table of 2..5 times 1..5, which is 20 questions.
    // Waiting until the window is active lets the focus checks pass.
    void init() {
        QLocale::setDefault(QLocale::c());
        state = {};
        state.intTopFactor = 5;
        boxes = {};
        launcher = {};
        window = new frmMain(state, boxes, launcher);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // The window may already have deleted itself, in which case data() is null and delete does
    // nothing. The locale is reset because answerFormsToTwoTimesThree changes the default.
    void cleanup() {
        delete window.data();
        FlushClosedWindows();
        QLocale::setDefault(QLocale::c());
    }

    // Geometries are relative to each widget's parent, and the answer box and the Enter Answer
    // button have fraNumbers as their parent.
    void isLaidOutInTwipsAtTheScreensResolution_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("fraNumbers") << "fraNumbers" << QRect(16, 16, 358, 240);
        QTest::newRow("lblValueA") << "lblValueA" << QRect(48, 16, 96, 91);
        QTest::newRow("lblTimes") << "lblTimes" << QRect(144, 16, 72, 91);
        QTest::newRow("lblValueB") << "lblValueB" << QRect(223, 16, 96, 91);
        QTest::newRow("txtAnswer") << "txtAnswer" << QRect(32, 121, 167, 91);
        QTest::newRow("btnAnswer") << "btnAnswer" << QRect(215, 136, 111, 61);
        QTest::newRow("btnHElp") << "btnHElp" << QRect(64, 267, 80, 31);
        QTest::newRow("btnExit") << "btnExit" << QRect(248, 267, 80, 31);
    }
    void isLaidOutInTwipsAtTheScreensResolution() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(Find<QWidget>(qPrintable(name))->geometry(), geometry);
        QCOMPARE(window->size(), QSize(392, 320));
        // the question and the answer sit in the frame
        QCOMPARE(Answer()->parentWidget(), Find<QWidget>("fraNumbers"));
        QCOMPARE(Find<QWidget>("btnAnswer")->parentWidget(), Find<QWidget>("fraNumbers"));
        QCOMPARE(Find<QWidget>("btnExit")->parentWidget(), window.data());
    }

    // An alignment of 0 marks the buttons, whose branch below checks only the text and ignores the
    // alignment.
    void showsItsTextsInThePlayfulFace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<int>("alignment");
        QTest::newRow("lblValueA") << "lblValueA"
                                   << "2" << 72.0 << int(Qt::AlignRight);
        QTest::newRow("lblTimes") << "lblTimes"
                                  << "X" << 72.0 << int(Qt::AlignHCenter);
        QTest::newRow("lblValueB") << "lblValueB"
                                   << "1" << 72.0 << int(Qt::AlignLeft);
        QTest::newRow("txtAnswer") << "txtAnswer"
                                   << "" << 48.0 << int(Qt::AlignHCenter);
        QTest::newRow("btnAnswer") << "btnAnswer"
                                   << "Enter Answer" << 15.75 << 0;
        QTest::newRow("btnHElp") << "btnHElp"
                                 << "Help" << 12.0 << 0;
        QTest::newRow("btnExit") << "btnExit"
                                 << "Exit" << 12.0 << 0;
    }
    void showsItsTextsInThePlayfulFace() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(qreal, points);
        QFETCH(int, alignment);
        QWidget* control = Find<QWidget>(qPrintable(name));
        QCOMPARE(control->font().pointSizeF(), points);
        // Every control in the rows, labels, edit and buttons alike, must use a bold font.
        QVERIFY(control->font().bold());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(edit->text(), text);
            QCOMPARE(int(edit->alignment() & Qt::AlignHorizontal_Mask), alignment);
        } else {
            QCOMPARE(qobject_cast<QPushButton*>(control)->text(), text);
        }
    }

    void isAFixedWindowWithACloseBoxOnly() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorvel"));
        QVERIFY(!window->windowIcon().isNull());
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
    }

    void opensAtTwoTimesOneWithAnEmptyFocusedAnswerBox() {
        QCOMPARE(Question(), QStringLiteral("2 X 1"));
        QCOMPARE(Answer()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), Answer());
        QCOMPARE(Answer()->cursor().shape(), Qt::IBeamCursor);
        // The answer box takes practically any length, so the 401-character "huge" row reaches the
        // number check and is not cut short by the edit.
        QVERIFY(Answer()->maxLength() > 1000000);
        QVERIFY(Find<QPushButton>("btnAnswer")->isDefault());
    }

    // Four Tabs starting from the answer box pass through the three buttons and return to the
    // answer, so the labels take no focus.
    void tabsFromTheAnswerToTheButtons() {
        QList<QWidget*> visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, (QList<QWidget*>{Find<QWidget>("btnAnswer"), Find<QWidget>("btnHElp"),
                                           Find<QWidget>("btnExit"), Answer()}));
    }

    // Answering 2 and then 4 brings up 2 X 3, and 6 is the right answer, which moves on to 2 X 4.
    // A German locale accepts "6,0" but rejects "6.0" as no number, while English accepts "6.0".
    // The "huge" row is 1 followed by 400 zeros and counts as no number. "-6" is a number, so it
    // is simply wrong.
    void answerFormsToTwoTimesThree_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // empty: none
        QTest::addColumn<QString>("question");  // after the answer
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QString needNumber = "You need to enter a number!";
        QTest::newRow("6") << english << "6"
                           << ""
                           << "2 X 4";
        QTest::newRow("06") << english << "06"
                            << ""
                            << "2 X 4";
        QTest::newRow("+6") << english << "+6"
                            << ""
                            << "2 X 4";
        QTest::newRow("blanks") << english << " 6 "
                                << ""
                                << "2 X 4";
        QTest::newRow("6.0") << english << "6.0"
                             << ""
                             << "2 X 4";
        QTest::newRow("6,0 with comma") << german << "6,0"
                                        << ""
                                        << "2 X 4";
        QTest::newRow("6.0 with comma") << german << "6.0" << needNumber << "2 X 3";
        QTest::newRow("six") << english << "six" << needNumber << "2 X 3";
        QTest::newRow("blank") << english << " " << needNumber << "2 X 3";
        QTest::newRow("huge") << english << "1" + QString(400, '0') << needNumber << "2 X 3";
        QTest::newRow("7") << english << "7"
                           << "Try Again!"
                           << "2 X 3";
        QTest::newRow("-6") << german << "-6"
                            << "Try Again!"
                            << "2 X 3";
    }
    void answerFormsToTwoTimesThree() {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, question);
        QLocale::setDefault(locale);
        Type("2");
        Type("4");
        QCOMPARE(Question(), QStringLiteral("2 X 3"));

        Type(typed);
        // An empty message in the row means no box at all; otherwise exactly one box with that
        // text is expected.
        QCOMPARE(boxes.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(Question(), question);
        if (message.isEmpty()) {
            QCOMPARE(Answer()->text(), QString());
        } else {
            // the whole answer is selected, so the next key replaces it
            QCOMPARE(Answer()->text(), typed);
            QCOMPARE(Answer()->selectedText(), typed);
            QCOMPARE(boxes.shown[0].request.icon, BoxIcon::Exclamation);
            QCOMPARE(boxes.shown[0].request.title, QStringLiteral("Quorvel"));
        }
        QCOMPARE(QApplication::focusWidget(), Answer());
    }

    // The wrong "3" stays selected, so typing "2" replaces it instead of making "32". That answers
    // 2 X 1 correctly and moves on to 2 X 2.
    void typingAfterTryAgainReplacesTheWrongAnswer() {
        Type("3");
        QCOMPARE(boxes.Texts(), QStringList{"Try Again!"});
        Type("2");
        QCOMPARE(boxes.Texts(), QStringList{"Try Again!"});
        QCOMPARE(Question(), QStringLiteral("2 X 2"));
    }

    // The first answer moves on to 2 X 2. After that, both Return on the empty box and a click on
    // the button ask for a number, giving two boxes, and the question and the window stay as they
    // were.
    void anEmptyAnswerAsksForANumberAndKeepsTheQuestion() {
        Type("2");
        QTest::keyClick(Answer(), Qt::Key_Return);
        Find<QPushButton>("btnAnswer")->click();
        QCOMPARE(boxes.Texts(), QStringList(2, "You need to enter a number!"));
        QCOMPARE(Question(), QStringLiteral("2 X 2"));
        QCOMPARE(Answer()->text(), QString());
        QVERIFY(window->isVisible());
    }

    // Each wrong number is noted once for the result window; an empty answer or text that is no
    // number is not a mistake.
    void notesTheProductsAnsweredWrong_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("missed");
        QTest::newRow("all right") << QStringList{"2", "4", "6"} << QStringList{};
        QTest::newRow("one wrong") << QStringList{"2", "5", "4"} << QStringList{"2 X 2"};
        QTest::newRow("wrong twice, noted once")
            << QStringList{"3", "5", "2", "4"} << QStringList{"2 X 1"};
        // Traced with top factor 5: 2, 4 right; 7 wrong for 2 X 3, 6 right; 8 right for 2 X 4; 9
        // wrong for 2 X 5, 10 right; then 3 X 1, where 4 is wrong and 3 right. That leaves 2 X 3,
        // 2 X 5 and 3 X 1 noted.
        QTest::newRow("several, in question order")
            << QStringList{"2", "4", "7", "6", "8", "9", "10", "4", "3"}
            << QStringList{"2 X 3", "2 X 5", "3 X 1"};
        QTest::newRow("empty and no number")
            << QStringList{"", "six", " ", "2", "x"} << QStringList{};
    }
    void notesTheProductsAnsweredWrong() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, missed);
        for (const QString& text : typed) {
            // Selecting everything first makes each entry replace whatever the previous one left
            // in the box, whether or not it was selected.
            Answer()->selectAll();
            Type(text);
        }
        QStringList noted;
        for (const auto& question : state.missed.Questions()) {
            noted << QString::number(question.a) + " X " + QString::number(question.b);
        }
        QCOMPARE(noted, missed);
    }

    // Each question is answered right, straight from its labels, until the window hides or deletes
    // itself. The limit of 100 stops the loop if it never closes; a 5-factor table should take
    // exactly 20 answers, with completion signalled before unloading.
    void theLastRightAnswerReportsTheTableCompleteThenCloses() {
        QStringList events;
        connect(window, &frmMain::tableCompleted, this, [&] { events << "completed"; });
        connect(window, &DrillDialog::unloaded, this, [&] { events << "unloaded"; });
        int asked = 0;
        while (window && window->isVisible() && asked < 100) {
            const int a = Find<QLabel>("lblValueA")->text().toInt();
            const int b = Find<QLabel>("lblValueB")->text().toInt();
            ++asked;
            Type(QString::number(a * b));
        }
        QCOMPARE(asked, 20);
        QCOMPARE(events, (QStringList{"completed", "unloaded"}));
        QVERIFY(boxes.shown.isEmpty());
    }

    void theOlderBandAsksUpToTwelve() {
        // With factors up to 12, answering 2 X 1 through 2 X 5 leads to 2 X 6, whereas a top
        // factor of 5 would go on to 3 X 1.
        state.intTopFactor = 12;
        for (int b = 1; b <= 5; ++b) Type(QString::number(2 * b));
        QCOMPARE(Question(), QStringLiteral("2 X 6"));
    }

    void exitAndTheCloseBoxCloseWithoutCompleting_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void exitAndTheCloseBoxCloseWithoutCompleting() {
        QFETCH(bool, closeBox);
        QSignalSpy completed(window.data(), &frmMain::tableCompleted);
        QSignalSpy unloaded(window.data(), &DrillDialog::unloaded);
        // One answer first puts the run under way, so closing happens partway through the table:
        // it must unload once and must not report completion.
        Type("2");
        if (closeBox) {
            window->close();
        } else {
            Find<QPushButton>("btnExit")->click();
        }
        QCOMPARE(unloaded.count(), 1);
        QCOMPARE(completed.count(), 0);
        QVERIFY(window.isNull() || !window->isVisible());
    }

    void escapeDoesNotClose() {
        QSignalSpy unloaded(window.data(), &DrillDialog::unloaded);
        QTest::keyClick(Answer(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QCOMPARE(unloaded.count(), 0);
    }

    // The desktop path is always tried first. It starts when it is installed; otherwise the
    // launcher goes on to the next candidate, and with only kcalc installed that is the one
    // started.
    void helpStartsACalculatorAndLeavesTheQuestionAlone_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started");
        QTest::newRow("desktop calculator")
            << QStringList{"C:\\WINDOWS\\CALC.EXE", "kcalc"} << "C:\\WINDOWS\\CALC.EXE";
        QTest::newRow("linux calculator") << QStringList{"kcalc"} << "kcalc";
    }
    void helpStartsACalculatorAndLeavesTheQuestionAlone() {
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        for (const QString& program : installed) launcher.installed.insert(program.toStdString());
        // The question moves on to 2 X 2, and "4" is typed without Return; Help must neither
        // submit nor clear it.
        Type("2");
        QTest::keyClicks(Answer(), "4");
        Find<QPushButton>("btnHElp")->click();
        QCOMPARE(launcher.started, std::vector<std::string>{started.toStdString()});
        QCOMPARE(launcher.tried.front(), std::string("C:\\WINDOWS\\CALC.EXE"));
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(Question(), QStringLiteral("2 X 2"));
        QCOMPARE(Answer()->text(), QStringLiteral("4"));
    }

    // With nothing installed, all nine candidates are tried and none starts, so one exclamation
    // box explains this and the opening question stays.
    void helpWithoutACalculatorSaysSo() {
        Find<QPushButton>("btnHElp")->click();
        QVERIFY(launcher.started.empty());
        QCOMPARE(launcher.tried.size(), size_t{9});
        QCOMPARE(boxes.Texts(),
                 QStringList{"Sorry, no calculator could be started on this computer."});
        QCOMPARE(boxes.shown[0].request.title, QStringLiteral("Quorvel"));
        QCOMPARE(boxes.shown[0].request.icon, BoxIcon::Exclamation);
        QCOMPARE(Question(), QStringLiteral("2 X 1"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
