// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "box_styles.h"
#include "cumulator_win.h"
#include "frame_window.h"
#include "icon_420.h"
#include "lottavo_app.h"
#include "lottavo_dlg.h"
#include "owl_main.h"
#include "test_hook.h"
#include "test_suites.h"
#include "window_rig.h"

using namespace lottavo;

// The registration lets ShowModeE serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(lottavo::ShowModeE)

namespace {

// The two leading spaces are part of the expected name and title.
const QString kAppName = QStringLiteral("  Random Integer Generator  Lottavo 2.01");

// Runs the application; then, inside its loop, act on its frame.
int32_t runWith(LottavoC& app, std::function<void(FrameWindowC&)> act) {
    // A zero timer fires only once run() has entered its event loop, so the frame exists by then.
    // QFAIL returns from this lambda, not from the test, but still records the failure.
    QTimer::singleShot(0, [&app, act] {
        if (app.mainWindow() == nullptr) QFAIL("no main window");
        act(*app.mainWindow());
    });
    // run() returns only when the application's loop ends, so act has finished by the time the
    // status comes back.
    return app.run();
}

void clickQuit(LottavoC& app) {
    // The button is found by its object name. Clicking it asks the quitting question, which
    // rig->box.answer then decides.
    app.dialog()->findChild<QPushButton*>(QStringLiteral("Quit"))->click();
}

}  // namespace

// Each test gets a fresh rig, so recorded boxes, queued answers and file dialog replies never
// carry over between tests.
class AppShellTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowRigC> rig;

private slots:
    void init() { rig = std::make_unique<WindowRigC>(); }
    void cleanup() { rig.reset(); }

    void theNameNamesTheProgramAndVersion() {
        QCOMPARE(QString::fromStdString(applicationName()), kAppName);
    }

    // A dialog frame and nothing else: no window buttons, no sizing; the frame fits the dialog.
    void theGeneratorWindow() {
        LottavoC app(kAppName.toLatin1().constData(), rig->services());
        // The answer is Yes so the Quit click inside the loop really ends the program.
        rig->box.answer = kButtonYes;
        const int32_t status = runWith(app, [&app](FrameWindowC& frame) {
            QVERIFY(frame.isVisible());
            QCOMPARE(frame.windowTitle(), kAppName);
            const Qt::WindowFlags flags = frame.windowFlags();
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            // The frame must have a title bar but none of the system menu, close, minimize or
            // maximize buttons.
            for (Qt::WindowType absent :
                 {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                  Qt::WindowMaximizeButtonHint}) {
                QVERIFY(!flags.testFlag(absent));
            }
            // Equal minimum and maximum sizes mean the user cannot resize the frame.
            QCOMPARE(frame.minimumSize(), frame.maximumSize());
            QCOMPARE(frame.centralWidget(), app.dialog());
            QCOMPARE(frame.size(), app.dialog()->size());
            QCOMPARE(app.dialog()->windowTitle(), QStringLiteral("Random Integer Generator"));
            QCOMPARE(frame.windowIcon().pixmap(kIcon420Size).toImage(), icon420Image());
            clickQuit(app);
        });
        QCOMPARE(status, 0);
        // The main window still exists after run() but must no longer be visible.
        QVERIFY(!app.mainWindow()->isVisible());
    }

    // Each row gives a start mode and the mode the main window must actually use.
    void showModes_data() {
        QTest::addColumn<ShowModeE>("started");
        QTest::addColumn<ShowModeE>("shown");
        QTest::newRow("normal") << ShowModeE::Normal << ShowModeE::Normal;
        QTest::newRow("maximized") << ShowModeE::Maximized << ShowModeE::Normal;
        QTest::newRow("minimized") << ShowModeE::Minimized << ShowModeE::Normal;
        QTest::newRow("minimized, not active")
            << ShowModeE::MinimizedNoActivate << ShowModeE::MinimizedNoActivate;
        QTest::newRow("hidden") << ShowModeE::Hidden << ShowModeE::Hidden;
    }
    void showModes() {
        QFETCH(ShowModeE, started);
        QFETCH(ShowModeE, shown);
        QCOMPARE(mainWindowShowMode(started), shown);
    }

    void startedMaximizedOpensNormal() {
        AppServicesC services = rig->services();
        // Only this copy of the services starts maximized; the rig's own services are left
        // unchanged.
        services.startMode = ShowModeE::Maximized;
        LottavoC app(kAppName.toLatin1().constData(), services);
        rig->box.answer = kButtonYes;
        // state starts as Maximized so that, if the lambda never ran, the comparison below fails.
        Qt::WindowStates state = Qt::WindowMaximized;
        runWith(app, [&](FrameWindowC& frame) {
            state = frame.windowState();
            clickQuit(app);
        });
        QCOMPARE(state, Qt::WindowNoState);
    }

    // The desktop's close request takes the way of Quit: the question before any list.
    void aCloseRequestBeforeAnyListAsks() {
        LottavoC app(kAppName.toLatin1().constData(), rig->services());
        rig->box.answer = kButtonNo;
        bool closedAtOnce = true;
        bool openAfterNo = false;
        const int32_t status = runWith(app, [&](FrameWindowC& frame) {
            // close() returns false because the No answer refused the request.
            closedAtOnce = frame.close();
            // The second step runs in a later event, after the first close has been fully handled,
            // so visibility is read after the refusal.
            QTimer::singleShot(0, [&] {
                openAfterNo = frame.isVisible();
                rig->box.answer = kButtonYes;
                frame.close();
            });
        });
        QCOMPARE(status, 0);
        QVERIFY(!closedAtOnce);
        QVERIFY(openAfterNo);
        const auto asked = rig->boxesCaptioned(" Lottavo:  QUITTING?");
        // Both close requests must have asked: once answered No, once Yes.
        QCOMPARE(asked.size(), std::size_t{2});
        QVERIFY(!app.mainWindow()->isVisible());
    }

    // After lists it shows them, and the program ends once their window has closed.
    void aCloseRequestAfterListsShowsThem() {
        LottavoC app(kAppName.toLatin1().constData(), rig->services());
        bool shown = false;
        const int32_t status = runWith(app, [&](FrameWindowC& frame) {
            // generate() makes list #001, so the close below finds lists and opens the cumulative
            // window instead of asking.
            app.dialog()->generate();
            whenCumulatorOpen(
                [&](CumulatorWinC* win) { shown = win->toPlainText().contains(u"List #001:"); });
            frame.close();
        });
        QCOMPARE(status, 0);
        QVERIFY(shown);
        // With lists present, the quitting question is never asked.
        QCOMPARE(rig->boxesCaptioned(" Lottavo:  QUITTING?").size(), std::size_t{0});
    }

    void owlMainEndsWithStatus0() {
        rig->box.answer = kButtonYes;
        const char* argv[] = {"lottavo"};
        const int32_t status = OwlMain(1, argv, rig->err, [&](const char* name) {
            auto app = std::make_unique<LottavoC>(name, rig->services());
            // The timer is queued before OwlMain runs the application, so it fires inside that
            // application's loop.
            QTimer::singleShot(0, [raw = app.get()] { clickQuit(*raw); });
            return app;
        });
        QCOMPARE(status, 0);
        // A successful run shows no error report.
        QCOMPARE(rig->boxesCaptioned(kErrorCaption).size(), std::size_t{0});
    }

    void aFailedStartIsReportedWithTheArguments() {
        // The format specifiers in the argument check that the report copies argument text
        // verbatim instead of using it as a format.
        const char* argv[] = {"lottavo", "%s%n%x"};
        const int32_t status = OwlMain(2, argv, rig->err, [&](const char* name) {
            return std::make_unique<StartFailureC>(name, rig->services());
        });
        QCOMPARE(status, -1);
        QCOMPARE(rig->box.shown.size(), std::size_t{1});
        QCOMPARE(rig->box.shown[0].caption, kErrorCaption);
        // The report always lists argv[0] to argv[2]. With argc 2, the third entry reads "(null)".
        QCOMPARE(QString::fromStdString(rig->box.shown[0].text),
                 QStringLiteral("OwlMain:  appMain.Run() returned failure.\n\nCalled with "
                                "argc=[2];\n\n            argv[0]: -->|lottavo|<--\n"
                                "            argv[1]: -->|%s%n%x|<--\n"
                                "            argv[2]: -->|(null)|<--\n.\n"
                                "   -----> Status = -1 *****\n"));
    }

    void failedStartReports_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("report");
        const QString head = QStringLiteral("OwlMain:  appMain.Run() returned failure.\n\n");
        const QString line = QStringLiteral("            argv[%1]: -->|%2|<--\n");
        // With no arguments, all three lines read "(null)". With four arguments, only the first
        // three are listed and "d" is dropped.
        QTest::newRow("none") << QStringList{}
                              << head + "Called with argc=[0];\n\n" + line.arg(0).arg("(null)") +
                                     line.arg(1).arg("(null)") + line.arg(2).arg("(null)") + ".";
        QTest::newRow("four") << QStringList{"a", "b", "c", "d"}
                              << head + "Called with argc=[4];\n\n" + line.arg(0).arg("a") +
                                     line.arg(1).arg("b") + line.arg(2).arg("c") + ".";
    }
    void failedStartReports() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, report);
        // bytes owns the Latin-1 copies for the whole call, and argv only points into its
        // elements. The pointers are taken after bytes is complete.
        std::vector<QByteArray> bytes;
        std::vector<const char*> argv;
        for (const QString& argument : arguments) bytes.push_back(argument.toLatin1());
        for (const QByteArray& argument : bytes) argv.push_back(argument.constData());
        QCOMPARE(QString::fromStdString(failedStartReport(int(argv.size()), argv.data())), report);
    }

    void aMissingArgumentTextIsNull() {
        // A null entry within argc is printed as "(null)", the same as an entry past argc.
        const char* argv[] = {"lottavo", nullptr};
        const std::string report = failedStartReport(2, argv);
        QVERIFY(report.find("argv[1]: -->|(null)|<--") != std::string::npos);
    }

    void aLongArgumentIsCutNotOverrun() {
        const std::string longArgument(10000, 'x');
        const char* argv[] = {"lottavo", longArgument.c_str()};
        // A 10000-character argument is cut so that the whole report is 4095 characters.
        QCOMPARE(failedStartReport(2, argv).size(), std::size_t{4095});
    }
};

int runAppShellTests(int argc, char** argv) {
    AppShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_shell_test.moc"
