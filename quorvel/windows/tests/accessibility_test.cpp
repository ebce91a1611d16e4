// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's five windows for a child who uses assistive technology or only the keyboard:
// every control that can take the focus has an accessible name, which the accessibility
// interface reports; and the keyboard alone reaches every control, Tab in the windows' tab order
// and the arrow keys within the grade choice.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

#include "window_test_doubles.h"
#include "windows_by_name.h"

using namespace quorvel;

// Each window is built by WindowsByName, which owns the drill state, the fake clock and the other
// doubles. The test opens one window per slot and checks its accessible names and its keyboard
// reach.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    // state and clock are references to members of windows, so assigning them in init resets
    // exactly the objects that the windows read.
    WindowsByName windows;
    DrillState& state = windows.state;
    FakeClock& clock = windows.clock;
    QPointer<QWidget> window;

    // A name with "+practise" opens that window after a run that missed a product.
    void Open(QString name) {
        // init starts the run at 10:00:00. Ending it at 10:01:07 makes 67 seconds, which
        // frmTimeEnd reports as "1 minute and 7 seconds".
        clock.Set(10, 1, 7);
        if (name.endsWith("+practise")) {
            // chop(9) removes the nine characters of "+practise". A wrong answer to 3 × 4 then
            // gives the result window a product to practise, so its btnPractise is shown.
            name.chop(9);
            state.missed.Record({3, 4}, AnswerOutcome::Wrong);
        }
        window = windows.Create(name);
        QVERIFY2(window, qPrintable(name));
        window->show();
        // The window is made active explicitly, because the focus walk reads
        // QApplication::focusWidget, which only the active window supplies.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // The mask test needs every bit of the policy. Asking for Qt::ClickFocus keeps StrongFocus
    // controls and lblTimeMsg, whose policy is ClickFocus alone. Asking for Qt::TabFocus drops
    // that label. isVisibleTo skips hidden controls, such as btnPractise when nothing was missed.
    QList<QWidget*> FocusableControls(Qt::FocusPolicy policy) const {
        QList<QWidget*> controls;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisibleTo(window) && (child->focusPolicy() & policy) == policy)
                controls << child;
        }
        return controls;
    }

    QStringList Names(const QList<QWidget*>& widgets) const {
        QStringList names;
        for (const QWidget* widget : widgets) names << widget->objectName();
        return names;
    }

    // Tab from the control that has the focus when the window opens, until the focus is back.
    QList<QWidget*> TabCycle() const {
        QList<QWidget*> visited;
        QWidget* first = QApplication::focusWidget();
        // A window with no focused control, such as the splash, gives an empty cycle, which
        // matches its empty expected order.
        if (!first) return visited;
        visited << first;
        // The cap of 20 presses ends the walk even if the focus never comes back. The overlong
        // list then fails the comparison.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == first) break;
            visited << QApplication::focusWidget();
        }
        return visited;
    }

private slots:
    // The windows are built in each test by Open, not here. Here only the shared state is reset,
    // and the run's start time is taken from the fake clock as a float.
    void init() {
        state = {};
        clock = {};
        clock.Set(10, 0, 0);
        state.sngStartTime = static_cast<float>(clock.now);
        windows.boxes = {};
        windows.launcher = {};
        windows.registry = {};
    }
    void cleanup() {
        delete window.data();
        FlushClosedWindows();
    }

    // lblTimeMsg is listed because it takes click focus, and its accessible name is the whole
    // message, with its \r\n.
    void everyFocusableControlHasAnAccessibleName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");  // control: accessible name
        QTest::newRow("frmStart") << "frmStart"
                                  << QStringList{"btnStart: Start", "OptYoung: 1st - 3rd Grade",
                                                 "OptOld: 4th - 6th Grade", "btnAbout: About"};
        QTest::newRow("frmMain") << "frmMain"
                                 << QStringList{"txtAnswer: Answer", "btnAnswer: Enter Answer",
                                                "btnHElp: Help", "btnExit: Exit"};
        QTest::newRow("frmTimeEnd")
            << "frmTimeEnd"
            << QStringList{
                   "lblTimeMsg: It took you 1 minute and 7 seconds\r\nto complete your "
                   "multiplication table.",
                   "BtnStartOver: Start Over", "btnExit: Exit"};
        QTest::newRow("frmTimeEnd, products to practise")
            << "frmTimeEnd+practise"
            << QStringList{
                   "lblTimeMsg: It took you 1 minute and 7 seconds\r\nto complete your "
                   "multiplication table.",
                   "BtnStartOver: Start Over", "btnExit: Exit", "btnPractise: Practise These"};
        QTest::newRow("frmAbout") << "frmAbout"
                                  << QStringList{"cmdOK: OK", "cmdSysInfo: System Info..."};
        QTest::newRow("frmSplash") << "frmSplash" << QStringList{};
    }
    // Both lists are sorted because findChildren does not follow the tab order. The interface's
    // Name text must equal the widget's accessible name.
    void everyFocusableControlHasAnAccessibleName() {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        Open(name);
        QStringList named;
        for (QWidget* control : FocusableControls(Qt::ClickFocus)) {
            const QString accessibleName = control->accessibleName();
            QVERIFY2(!accessibleName.isEmpty(), qPrintable(control->objectName()));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible, qPrintable(control->objectName()));
            QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
            named << control->objectName() + ": " + accessibleName;
        }
        named.sort();
        expected.sort();
        QCOMPARE(named, expected);
    }

    // The first question is 2 X 1. After the right answer, 2, and Enter, the description moves on
    // to 2 X 2.
    void theAnswerBoxDescribesItsQuestion() {
        Open("frmMain");
        auto* answer = Child<QLineEdit>(window, "txtAnswer");
        QCOMPARE(answer->accessibleDescription(), QStringLiteral("2 X 1"));
        QTest::keyClicks(answer, "2");
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(answer->accessibleDescription(), QStringLiteral("2 X 2"));
    }

    // The time can be selected with the mouse and copied; Tab passes the message by.
    void theTimeMessageCanBeSelected() {
        Open("frmTimeEnd");
        auto* message = Child<QLabel>(window, "lblTimeMsg");
        QVERIFY(message->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(message->focusPolicy(), Qt::ClickFocus);
        // The click gives the label the focus that its ClickFocus policy allows, so Ctrl+A reaches
        // it and selects all of the text.
        QTest::mouseClick(message, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::keyClick(message, Qt::Key_A, Qt::ControlModifier);
        // The selection holds the whole message; its line break reads as a paragraph break.
        QCOMPARE(message->selectedText().replace(QChar::ParagraphSeparator, u'\n'),
                 message->text().remove(u'\r'));
    }

    // Only OptYoung stands for the grade choice, and lblTimeMsg never appears, because its policy
    // lacks TabFocus.
    void theKeyboardReachesEveryControl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("tabOrder");
        QTest::newRow("frmStart") << "frmStart" << QStringList{"btnStart", "OptYoung", "btnAbout"};
        QTest::newRow("frmMain") << "frmMain"
                                 << QStringList{"txtAnswer", "btnAnswer", "btnHElp", "btnExit"};
        QTest::newRow("frmTimeEnd") << "frmTimeEnd" << QStringList{"BtnStartOver", "btnExit"};
        QTest::newRow("frmTimeEnd, products to practise")
            << "frmTimeEnd+practise" << QStringList{"BtnStartOver", "btnExit", "btnPractise"};
        QTest::newRow("frmAbout") << "frmAbout" << QStringList{"cmdOK", "cmdSysInfo"};
        QTest::newRow("frmSplash") << "frmSplash" << QStringList{};
    }
    // Each radio button in the cycle gets the focus, and Right moves the focus to the other grade
    // option, which is added to reached. Every TabFocus control must then be in reached, so OptOld
    // counts only through the arrow key.
    void theKeyboardReachesEveryControl() {
        QFETCH(QString, name);
        QFETCH(QStringList, tabOrder);
        Open(name);
        const QList<QWidget*> cycle = TabCycle();
        QCOMPARE(Names(cycle), tabOrder);

        // The grade options are one tab stop; the arrow keys move between them.
        QSet<QWidget*> reached(cycle.begin(), cycle.end());
        for (QWidget* stop : cycle) {
            if (!qobject_cast<QRadioButton*>(stop)) continue;
            stop->setFocus();
            QTest::keyClick(stop, Qt::Key_Right);
            reached << QApplication::focusWidget();
        }
        for (QWidget* control : FocusableControls(Qt::TabFocus))
            QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
    }
};

// QTEST_MAIN supplies the QApplication that the windows and the accessibility interfaces need.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
