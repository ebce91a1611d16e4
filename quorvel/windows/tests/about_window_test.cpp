// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "fake_launcher.h"
#include "fake_registry.h"
#include "frm_about.h"
#include "sys_info.h"
#include "window_test_doubles.h"

using namespace quorvel;

namespace {

// Word for word, with its double blanks.
const QString kDescriptionText = QStringLiteral(
    "This program is designed to help your child learn  their multiplication tables through rote "
    "memorization.  This program will time them.  The program will time them so they can see how "
    "long it took them to complete the multiplication table.  The faster they can do it, the "
    "better they know it.");

}  // namespace

// Drives frmAbout through test doubles. RecordingBoxes keeps each message box the window asks for,
// FakeRegistry holds the registry values the System Info button looks up, and FakeLauncher records
// what the window tries to start and which programs may start. Every slot gets a newly built
// window from init, so no test sees another's registry text, boxes or launches.
class AboutWindowTest : public QObject {
    Q_OBJECT

private:
    // All three are reset in init before they are handed to the window's constructor, so each test
    // begins with no boxes, no registry values and nothing started.
    RecordingBoxes boxes;
    FakeRegistry registry;
    FakeLauncher launcher;
    // A QPointer reads null once the window is destroyed, which lets cleanup and the closing test
    // cope with a window that closing may already have deleted.
    QPointer<frmAbout> window;

    // Controls are looked up by object name through Child, so these names are what the tests hold
    // the window to.
    template <typename T>
    T* Find(const char* name) {
        return Child<T>(window, name);
    }
    QLabel* Label(const char* name) { return Find<QLabel>(name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }

private slots:
    // The window must be active before a test runs, because the focus check reads
    // QApplication::focusWidget and key clicks go to the active window.
    void init() {
        boxes = {};
        registry = {};
        launcher = {};
        window = new frmAbout(nullptr, boxes, registry, launcher);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // Deleting through data() does nothing when the window is already gone, since deleting a null
    // pointer is a no-op.
    void cleanup() {
        delete window.data();
        FlushClosedWindows();
    }

    // An empty expected text marks the disclaimer, whose wording is checked only by its length.
    void showsTitleVersionAndDescription_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("points");
        QTest::newRow("lblTitle") << "lblTitle"
                                  << "Quorvel" << 15.75;
        QTest::newRow("lblVersion") << "lblVersion"
                                    << "Version 1.50.0" << 8.25;
        QTest::newRow("lblDescription") << "lblDescription" << kDescriptionText << 12.0;
        QTest::newRow("lblDisclaimer") << "lblDisclaimer"
                                       << "" << 11.25;
    }
    // A label that does not wrap must fit its text on one line in its own font. For example,
    // "Version 1.50.0" at 8.25 points must measure no more than lblVersion's 91 pixels.
    void showsTitleVersionAndDescription() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(qreal, points);
        QCOMPARE(window->windowTitle(), QStringLiteral("About Quorvel"));
        const QLabel* label = Label(qPrintable(name));
        if (text.isEmpty()) {
            QVERIFY(label->text().size() > 20);  // a notice of the program's own
        } else {
            QCOMPARE(label->text(), text);
        }
        QCOMPARE(label->font().pointSizeF(), points);
        QVERIFY(!label->font().bold());
        if (!label->wordWrap()) {
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
        }
    }

    // heightForWidth gives the height the wrapped text needs at the label's width. If that exceeds
    // the label's height, the last lines would be cut off.
    void longTextsWrapInsideTheirBoxes() {
        for (const char* name : {"lblDescription", "lblDisclaimer"}) {
            const QLabel* label = Label(name);
            QVERIFY(label->wordWrap());
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        }
    }

    // Pixel rectangles at 15 twips to the pixel. The window's 445 by 306 pixels are 6675 by 4590
    // twips.
    void isLaidOutInTwips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 36, 36);
        QTest::newRow("lblTitle") << "lblTitle" << QRect(70, 16, 259, 32);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(320, 16, 91, 15);
        QTest::newRow("lblDescription") << "lblDescription" << QRect(40, 54, 379, 123);
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(16, 200, 324, 95);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(347, 199, 84, 23);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(348, 229, 83, 23);
        // the etched separator covers its grey line and the white one below it
        QTest::newRow("Line1") << "Line1" << QRect(16, 184, 417, 6);
    }
    void isLaidOutInTwips() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(Find<QWidget>(qPrintable(name))->geometry(), geometry);
        QCOMPARE(window->size(), QSize(445, 306));
        QVERIFY(!Label("picIcon")->pixmap().isNull());
    }

    // Equal minimum and maximum sizes stop the user from resizing the box. It has a close box but
    // no minimize or maximize buttons.
    void isAFixedModalBoxWithACloseBox() {
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
    }

    // Being the default lets Enter press OK from anywhere in the box. The ampersand makes Alt+S
    // the System Info shortcut, which a later test uses.
    void okHasTheFocusAndIsTheDefault() {
        QCOMPARE(QApplication::focusWidget(), Button("cmdOK"));
        QVERIFY(Button("cmdOK")->isDefault());
        QCOMPARE(Button("cmdOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Button("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    }

    void enterEscOkAndTheCloseBoxCloseIt_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("OK") << "OK";
        QTest::newRow("close box") << "close";
    }
    // Esc goes to cmdSysInfo rather than OK, to show that it closes the box whichever control has
    // the focus, without pressing the focused button. QTRY_VERIFY polls until the window is gone
    // or hidden. No box may appear and no start may be tried.
    void enterEscOkAndTheCloseBoxCloseIt() {
        QFETCH(QString, how);
        if (how == "Enter") {
            QTest::keyClick(Button("cmdOK"), Qt::Key_Return);
        } else if (how == "Esc") {
            QTest::keyClick(Button("cmdSysInfo"), Qt::Key_Escape);
        } else if (how == "OK") {
            Button("cmdOK")->click();
        } else {
            window->close();
        }
        QTRY_VERIFY(window.isNull() || !window->isVisible());
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(launcher.tried.empty());
    }

    // The launcher starts only paths listed in installed. The registered path must be started
    // exactly, with no box, and the About box stays open.
    void systemInfoStartsTheRegisteredTool() {
        registry.SetText(kSysInfoKey, "PATH", "C:\\Tools\\MSINFO32.EXE");
        launcher.installed = {"C:\\Tools\\MSINFO32.EXE"};
        Button("cmdSysInfo")->click();
        QCOMPARE(launcher.started, std::vector<std::string>{"C:\\Tools\\MSINFO32.EXE"});
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(window->isVisible());
    }

    // Only a folder is registered here. The expected start, C:\Shared\MSINFO32.EXE, is that folder
    // joined to the tool's file name, which launcher.files reports as present. Alt+S presses the
    // button through its shortcut.
    void systemInfoStartsTheToolInTheRegisteredFolder() {
        registry.SetText(kSysInfoLocationKey, "MSINFO", "C:\\Shared");
        launcher.files = launcher.installed = {"C:\\Shared\\MSINFO32.EXE"};
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(launcher.started, std::vector<std::string>{"C:\\Shared\\MSINFO32.EXE"});
        QVERIFY(boxes.shown.isEmpty());
    }

    // With an empty registry the window falls back to a tool that it starts by name.
    void systemInfoWithoutRegistryStartsALinuxTool() {
        launcher.installed = {"gnome-system-monitor"};
        Button("cmdSysInfo")->click();
        QCOMPARE(launcher.started, std::vector<std::string>{"gnome-system-monitor"});
        QVERIFY(boxes.shown.isEmpty());
    }

    // In the second row a path is registered, but installed stays empty after init, so that
    // program cannot start.
    void systemInfoWithNothingToStartSaysItIsUnavailable_data() {
        QTest::addColumn<bool>("registered");
        QTest::newRow("nothing registered") << false;
        QTest::newRow("registered tool will not start") << true;
    }
    // The texts are compared first. A failing QCOMPARE returns from the test, so reading shown[0]
    // afterwards never indexes an empty list. The owner is recorded as the window's object name.
    void systemInfoWithNothingToStartSaysItIsUnavailable() {
        QFETCH(bool, registered);
        if (registered) registry.SetText(kSysInfoKey, "PATH", "C:\\Gone\\MSINFO32.EXE");
        Button("cmdSysInfo")->click();
        QVERIFY(launcher.started.empty());
        QCOMPARE(boxes.Texts(), QStringList{"System Information Is Unavailable At This Time"});
        const BoxRequest& box = boxes.shown[0].request;
        QCOMPARE(box.title, QStringLiteral("Quorvel"));
        QCOMPARE(box.icon, BoxIcon::None);
        QCOMPARE(box.buttons, BoxButtons::Ok);
        QCOMPARE(boxes.shown[0].owner, QStringLiteral("frmAbout"));
        QVERIFY(window->isVisible());
    }
};

// The widgets need a QApplication, which QTEST_MAIN creates before it runs the slots.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
