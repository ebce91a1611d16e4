// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "box_styles.h"
#include "cumulator_win.h"
#include "lottavo_dlg.h"
#include "show_cumulated_lists.h"
#include "test_suites.h"
#include "window_rig.h"

using namespace lottavo;

namespace {

// This is the fixed start of the refused-seed report. The typed text, a closing bracket and the
// status line follow it, as refusedSeeds assembles.
const std::string kSeedMessage =
    "Generate: Please enter a decimal seed value\n between 0 and 32000.\n\nInvalid input = [";
// The first two lines of list 1 from seed 0 when the clock shows k mod 1000 at its k-th
// reading, as worked out by hand for the engine.
const std::string kList1Start = "00  0185304347 = 0B0B851B\n01  1052578384 = 3EBD1250\n";
// init puts this text on the clipboard, so tests can prove that a command left the clipboard
// alone.
const QString kOtherText = QStringLiteral("text from another program");

}  // namespace

// Drives LottavoDlgC through the services of a fresh WindowRigC in each test. Message boxes the
// dialog raises are read back from rig->box.shown with their caption, text, style and owner.
// rig->box.answer and rig->box.duringShow set how a box replies and what runs while it is up.
class GeneratorDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowRigC> rig;
    std::unique_ptr<LottavoDlgC> dlg;

    QLineEdit* seedBox() { return dlg->findChild<QLineEdit*>(QStringLiteral("InStr")); }
    QPushButton* button(const char* name) {
        return dlg->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Assigning to dlg destroys any previous dialog first. The new one has no parent, so it is a
    // top-level window.
    void makeDialog(const AppServicesC& services) {
        dlg = std::make_unique<LottavoDlgC>(nullptr, services);
        dlg->show();
    }
    void generateLists(int count) {
        for (int n = 0; n < count; ++n) click("Generate");
    }
    std::vector<RecordingMsgBoxC::ShownC> listBoxes() { return rig->boxesCaptioned(kListCaption); }
    // The dialog is cast to QWidget* before becoming void*, so it compares equal to the owner
    // pointer a box records for the dialog.
    void* dialogOwner() { return static_cast<QWidget*>(dlg.get()); }

private slots:
    void init() {
        rig = std::make_unique<WindowRigC>();
        makeDialog(rig->services());
        QGuiApplication::clipboard()->setText(kOtherText);
    }
    // The dialog is destroyed before the rig whose services it was built with.
    void cleanup() {
        dlg.reset();
        rig.reset();
    }

    void theUntouchedBoxMakesList1FromSeed0() {
        QCOMPARE(seedBox()->text(), QString());
        // An untouched, empty box still reads as the seed string "0", which an emptied box does
        // not (see refusedSeeds).
        QCOMPARE(dlg->getUSeedStr(), "0");
        click("Generate");
        QCOMPARE(dlg->getListNum(), 1);
        QCOMPARE(dlg->getSeedVal(), 0);
        const auto lists = listBoxes();
        QCOMPARE(lists.size(), std::size_t{1});
        QCOMPARE(lists[0].caption, kListCaption + "001");
        // A list box has no owner and brings itself to the foreground. In contrast, the Copy and
        // Quit boxes are owned by the dialog.
        QCOMPARE(lists[0].owner, nullptr);
        QCOMPARE(lists[0].style, kBoxIconInformation | kBoxOk | kBoxSetForeground);
        QVERIFY(lists[0].text.starts_with(kList1Start));
        // Making one list records exactly 40 waits of 11 in rig->waits.
        QCOMPARE(std::count(rig->waits.waits.begin(), rig->waits.waits.end(), 11u), 40);
    }

    void theDefaultButtonIsGenerate() {
        QVERIFY(button("Generate")->isDefault());
        QVERIFY(!button("Copy")->isDefault());
        QVERIFY(!button("Quit")->isDefault());
        QTest::keyClicks(seedBox(), QStringLiteral("12"));
        // Return in the seed box triggers the default button, so Generate runs with seed 12.
        QTest::keyClick(seedBox(), Qt::Key_Return);
        QCOMPARE(dlg->getListNum(), 1);
        QCOMPARE(dlg->getSeedVal(), 12);
    }

    void refusedSeeds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        // Status -2 covers an empty box or a leading blank, -3 covers non-digits including a minus
        // sign, and -4 covers values above 32000.
        QTest::newRow("emptied box") << QString() << -2;
        QTest::newRow("letters") << QStringLiteral("abc") << -3;
        QTest::newRow("above 32000") << QStringLiteral("32001") << -4;
        QTest::newRow("leading blank") << QStringLiteral(" 5") << -2;
        QTest::newRow("minus sign") << QStringLiteral("-1") << -3;
    }
    void refusedSeeds() {
        QFETCH(QString, typed);
        QFETCH(int, status);
        // Typing and then deleting a character leaves the box edited but empty. This is what
        // separates the "emptied box" row from the untouched box, which reads as "0".
        QTest::keyClicks(seedBox(), QStringLiteral("7"));
        QTest::keyClick(seedBox(), Qt::Key_Backspace);
        QTest::keyClicks(seedBox(), typed);
        click("Generate");

        QCOMPARE(rig->box.shown.size(), std::size_t{1});
        const auto& report = rig->box.shown[0];
        QCOMPARE(report.caption, kErrorCaption);
        const std::string expected = kSeedMessage + typed.toStdString() +
                                     "]\n\n   -----> Status = " + std::to_string(status) +
                                     " *****\n";
        QCOMPARE(report.text, expected);
        // A refusal resets both the box and the seed string to "0" and counts no list.
        QCOMPARE(seedBox()->text(), QStringLiteral("0"));
        QCOMPARE(dlg->getUSeedStr(), "0");
        QCOMPARE(dlg->getListNum(), 0);

        click("Generate");  // the reset box is a valid seed
        QCOMPARE(dlg->getListNum(), 1);
        QCOMPARE(dlg->getSeedVal(), 0);
    }

    void acceptedSeeds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("five digits at the top") << QStringLiteral("32000") << 32000;
        // Leading zeros are accepted, so "00000" gives 0. The box keeps the text exactly as typed.
        QTest::newRow("zeros") << QStringLiteral("00000") << 0;
        QTest::newRow("small") << QStringLiteral("17") << 17;
    }
    void acceptedSeeds() {
        QFETCH(QString, typed);
        QFETCH(int, value);
        QTest::keyClicks(seedBox(), typed);
        click("Generate");
        QCOMPARE(rig->boxesCaptioned(kErrorCaption).size(), std::size_t{0});
        QCOMPARE(dlg->getListNum(), 1);
        QCOMPARE(dlg->getSeedVal(), value);
        QCOMPARE(seedBox()->text(), typed);
    }

    void aSixthCharacterCannotBeTyped() {
        QTest::keyClicks(seedBox(), QStringLiteral("123456"));
        // maxLength drops the sixth key, and the seed string follows the box.
        QCOMPARE(seedBox()->text(), QStringLiteral("12345"));
        QCOMPARE(dlg->getUSeedStr(), "12345");
    }

    // Five characters of the box are five bytes of the engine's seed, whatever was typed.
    void theSeedMirrorsTheBoxByteForCharacter() {
        for (int i = 0; i < 5; ++i) {  // keys outside ASCII, as a keyboard layout sends them
            QTest::sendKeyEvent(QTest::Click, seedBox(), Qt::Key_unknown, QStringLiteral("\u20ac"),
                                Qt::NoModifier);
        }
        QCOMPARE(seedBox()->text(), QStringLiteral("\u20ac\u20ac\u20ac\u20ac\u20ac"));
        // Each character outside ASCII becomes a single '?' byte, and the error report echoes
        // those bytes.
        QCOMPARE(dlg->getUSeedStr(), "?????");
        click("Generate");
        QCOMPARE(rig->box.shown.size(), std::size_t{1});
        QVERIFY(rig->box.shown[0].text.starts_with(kSeedMessage + "?????]\n"));
    }

    void copyBeforeAnyListLeavesTheClipboard() {
        // Without a list, Copy only raises a system-modal question box owned by the dialog, and
        // the clipboard keeps kOtherText.
        click("Copy");
        QCOMPARE(rig->box.shown.size(), std::size_t{1});
        const auto& shown = rig->box.shown[0];
        QCOMPARE(shown.text, std::string("Nothing Generated yet."));
        QCOMPARE(shown.caption, std::string("  COPY to Clipboard  "));
        QCOMPARE(shown.style, kBoxIconQuestion | kBoxOk | kBoxSystemModal);
        QCOMPARE(shown.owner, dialogOwner());
        QCOMPARE(QGuiApplication::clipboard()->text(), kOtherText);
    }

    void copyAfterList3PutsList3OnTheClipboard() {
        generateLists(3);
        // The third list box, at index 2, holds list 3's text, which Copy must place on the
        // clipboard.
        const std::string list3 = listBoxes().at(2).text;
        click("Copy");
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), list3);
        const std::string confirmation = "Copied List #003 to Windows Clipboard.\n (List cleared).";
        QCOMPARE(rig->box.shown.back().text, confirmation);
        QCOMPARE(rig->box.shown.back().owner, dialogOwner());

        click("Copy");  // the confirmation is what the box holds now
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), confirmation);
        QCOMPARE(rig->box.shown.back().text, confirmation);
        // No blocks remain held in rig->clipboard after both copies.
        QCOMPARE(rig->clipboard.blockCount(), std::size_t{0});
    }

    void aFailedClipboardStepEndsTheProgram() {
        // The Open step of the memory clipboard is set to fail, and the dialog is rebuilt on
        // services that use it.
        rig->memoryClipboard.failing = MemoryClipboardC::StepE::Open;
        makeDialog(rig->servicesWith(rig->memoryClipboard));
        generateLists(1);
        int32_t ended = 0;
        try {
            // The call is made directly rather than by click, so the thrown ProgramEndedC reaches
            // this catch. If nothing is thrown, ended stays 0 and the check fails.
            dlg->doCopyThisList();
        } catch (const ProgramEndedC& end) {
            ended = end.status;
        }
        QCOMPARE(ended, -2);
        const auto reports = rig->boxesCaptioned(kErrorCaption);
        // Two reports appear in order: the clipboard step's failure, then the dialog's fatal
        // report ending in the abort line.
        QCOMPARE(reports.size(), std::size_t{2});
        QVERIFY(reports[0].text.starts_with("RandomizeC::copyListTextToClipboard() failed.\n"));
        QVERIFY(reports[1].text.starts_with(
            "LottavoDlgC::doCopyThisList() failed.\nCant copy the list as text to Windows "
            "clipboard.\n   -----> Status = -2 *****\n"));
        QVERIFY(reports[1].text.ends_with("\n\nFatal Error.   Aborting ...\n"));
    }

    void quitBeforeAnyListAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("No keeps the dialog") << kButtonNo << false;
        QTest::newRow("Yes closes it") << kButtonYes << true;
    }
    void quitBeforeAnyListAsks() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        // This sets the reply the next captured box returns.
        rig->box.answer = answer;
        QSignalSpy finished(dlg.get(), &QDialog::finished);
        click("Quit");
        QCOMPARE(rig->box.shown.size(), std::size_t{1});
        const auto& asked = rig->box.shown[0];
        QCOMPARE(asked.text, std::string("Are you sure you want to quit?"));
        QCOMPARE(asked.caption, std::string(" Lottavo:  QUITTING?"));
        QCOMPARE(asked.style, kQuitBoxStyle);
        // kQuitBoxStyle is also pinned to its numeric value, so a change in the style constants
        // shows up here.
        QCOMPARE(asked.style, 0x11024u);
        QCOMPARE(asked.owner, dialogOwner());
        QCOMPARE(finished.size(), closes ? 1 : 0);
        // Answering Yes ends the dialog with Accepted.
        if (closes) QCOMPARE(finished[0][0].toInt(), int{QDialog::Accepted});
        QCOMPARE(dlg->isVisible(), !closes);
    }

    void escapeTakesTheWayOfQuit() {
        QSignalSpy finished(dlg.get(), &QDialog::finished);
        // With no list and the rig's default answer, Escape asks the quit question and the dialog
        // stays open.
        QTest::keyClick(seedBox(), Qt::Key_Escape);
        QCOMPARE(rig->box.shown.size(), std::size_t{1});
        QCOMPARE(rig->box.shown[0].caption, std::string(" Lottavo:  QUITTING?"));
        QCOMPARE(finished.size(), 0);

        generateLists(1);
        bool opened = false;
        // The callback runs while the cumulative-list window is open. Once a list exists, Escape
        // opens that window and ends the dialog.
        whenCumulatorOpen([&](CumulatorWinC*) { opened = true; });
        QTest::keyClick(seedBox(), Qt::Key_Escape);
        QVERIFY(opened);
        QCOMPARE(finished.size(), 1);
    }

    void quitAfterListsShowsTheCumulativeList() {
        generateLists(3);
        const auto lists = listBoxes();
        // The cumulated text is read before Quit, because showing it empties it (see getTextPtrLen
        // below).
        const std::string cumulated = dlg->getTextPtr();
        QSignalSpy finished(dlg.get(), &QDialog::finished);
        whenCumulatorOpen([&](CumulatorWinC* win) {
            QCOMPARE(win->window()->windowTitle(), QString::fromLatin1(kCumulatorName));
            QCOMPARE(win->window()->frameGeometry().topLeft(), QPoint(50, 50));
            QCOMPARE(win->window()->size(), QSize(640, 100));
            const std::string shown = win->toPlainText().toStdString();
            QCOMPARE(shown, cumulated);
            QVERIFY(
                shown.starts_with("Cumulated lists this session (save for proper format):  \n"));
            // Searching on from the previous match forces lists 1, 2 and 3 to appear in order.
            // Each header must be followed by that list box's text and a newline.
            std::size_t at = 0;
            for (int n = 0; n < 3; ++n) {
                const std::string header = "\n\nList #00" + std::to_string(n + 1) + ":\n";
                at = shown.find(header + lists[n].text + "\n", at);
                QVERIFY2(at != std::string::npos, header.c_str());
            }
        });
        click("Quit");
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toInt(), int{QDialog::Accepted});
        // When lists exist, Quit skips the question and goes straight to the cumulative window.
        QCOMPARE(rig->boxesCaptioned(" Lottavo:  QUITTING?").size(), std::size_t{0});
        QCOMPARE(dlg->getTextPtrLen(), 0u);
        QCOMPARE(dlg->getCumShown(), 1);
    }

    void commandsDoNothingWhileTheCumulativeListIsOpen() {
        generateLists(2);
        const std::size_t boxesBefore = rig->box.shown.size();
        std::size_t boxesWhileOpen = 0;
        // While the window is open, every command and Escape raise no box, make no list and leave
        // the clipboard untouched.
        whenCumulatorOpen([&](CumulatorWinC*) {
            QTest::keyClicks(seedBox(), QStringLiteral("abc"));
            click("Generate");
            click("Copy");
            click("Quit");
            QTest::keyClick(seedBox(), Qt::Key_Escape);
            boxesWhileOpen = rig->box.shown.size() - boxesBefore;
        });
        click("Quit");
        QCOMPARE(boxesWhileOpen, std::size_t{0});
        QCOMPARE(dlg->getListNum(), 2);
        QCOMPARE(QGuiApplication::clipboard()->text(), kOtherText);
        // Even after the window has closed, Generate makes no further list and raises no box.
        click("Generate");  // and after it has closed
        QCOMPARE(dlg->getListNum(), 2);
        QCOMPARE(rig->box.shown.size(), boxesBefore);
    }

    // The list box leaves the dialog working: a second list runs inside the first box's wait.
    void aListMadeWhileTheLastIsShownComesAfterIt() {
        // The nested Generate runs while the first list's box is up.
        rig->box.duringShow = [this] { click("Generate"); };
        click("Generate");
        QCOMPARE(dlg->getListNum(), 2);
        const auto lists = listBoxes();
        QCOMPARE(lists.size(), std::size_t{2});
        QCOMPARE(lists[0].caption, kListCaption + "001");
        QCOMPARE(lists[1].caption, kListCaption + "002");
        const std::string text = dlg->getTextPtr();
        // List 1's text is added to the cumulated text before list 2's, even though list 2 was
        // made during list 1's box.
        QVERIFY(text.find("List #001:") < text.find("List #002:"));
    }
};

// Returns the qExec result for this suite.
int runGeneratorDialogTests(int argc, char** argv) {
    GeneratorDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "generator_dialog_test.moc"
