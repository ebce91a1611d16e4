// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <memory>

#include "box_styles.h"
#include "lottavo_dlg.h"
#include "qt_clipboard.h"
#include "qt_msg_box.h"
#include "test_suites.h"
#include "window_rig.h"

using namespace lottavo;

namespace {

// The visible message boxes, in the order they were opened.
QList<QMessageBox*> openBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only visible boxes count, so boxes that are closed but not yet deleted are left out.
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
            boxes << box;
        }
    }
    return boxes;
}

void closeBoxes() {
    // Rejecting closes each box as escaped, without pressing any of its buttons.
    for (QMessageBox* box : openBoxes()) box->reject();
}

}  // namespace

class QtServicesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a style and whether the box has an owner with the icon, buttons, modality and
    // two window hints that boxLookOf must derive.
    void boxLooks_data() {
        QTest::addColumn<uint>("style");
        QTest::addColumn<bool>("owned");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("modality");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<bool>("foreground");
        // Buttons are compared as the int value of QMessageBox::StandardButtons, so a set of
        // buttons is the OR of its members.
        const int ok = QMessageBox::Ok;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        const int yesNoCancel = yesNo | QMessageBox::Cancel;
        QTest::newRow("list") << 0x10040u << false << int{QMessageBox::Information} << ok
                              << int{Qt::NonModal} << false << true;
        QTest::newRow("copy") << 0x1020u << true << int{QMessageBox::Question} << ok
                              << int{Qt::ApplicationModal} << true << false;
        QTest::newRow("quit") << 0x11024u << true << int{QMessageBox::Question} << yesNo
                              << int{Qt::ApplicationModal} << true << true;
        QTest::newRow("error") << 0x2010u << false << int{QMessageBox::Critical} << ok
                               << int{Qt::ApplicationModal} << false << false;
        QTest::newRow("changed text") << 0x23u << true << int{QMessageBox::Question} << yesNoCancel
                                      << int{Qt::WindowModal} << false << false;
        QTest::newRow("write failure") << 0x30u << true << int{QMessageBox::Warning} << ok
                                       << int{Qt::WindowModal} << false << false;
        QTest::newRow("top-most") << 0x40001u << false << int{QMessageBox::NoIcon}
                                  << int{QMessageBox::Ok | QMessageBox::Cancel} << int{Qt::NonModal}
                                  << true << false;
    }
    // Enums go through int so that they match the plain int columns of the data rows.
    void boxLooks() {
        QFETCH(uint, style);
        QFETCH(bool, owned);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, modality);
        QFETCH(bool, onTop);
        QFETCH(bool, foreground);
        const BoxLookC look = boxLookOf(style, owned);
        QCOMPARE(int{look.icon}, icon);
        QCOMPARE(look.buttons.toInt(), buttons);
        QCOMPARE(int{look.modality}, modality);
        QCOMPARE(look.onTop, onTop);
        QCOMPARE(look.foreground, foreground);
    }

    void answersAreTheStylesButtons() {
        const auto yesNo = QMessageBox::Yes | QMessageBox::No;
        QCOMPARE(buttonOf(QMessageBox::Yes, yesNo), kButtonYes);
        QCOMPARE(buttonOf(QMessageBox::No, yesNo), kButtonNo);
        QCOMPARE(buttonOf(QMessageBox::Ok, QMessageBox::Ok), kButtonOk);
        QCOMPARE(buttonOf(QMessageBox::Cancel, yesNo | QMessageBox::Cancel), kButtonCancel);
        // Never answered: as escaped.
        QCOMPARE(buttonOf(QMessageBox::NoButton, yesNo), kButtonNo);
        // With a Cancel button an unanswered box counts as Cancel. Without one it counts as No, or
        // as OK when OK is the only button.
        QCOMPARE(buttonOf(QMessageBox::NoButton, yesNo | QMessageBox::Cancel), kButtonCancel);
        QCOMPARE(buttonOf(QMessageBox::NoButton, QMessageBox::Ok), kButtonOk);
    }

    // The box shows the text it was given even when the buffer is rewritten while it is up.
    void theBoxKeepsItsOwnTexts() {
        // The markup characters must be shown as they are: the expected text keeps the literal
        // "<b>&amp;".
        char text[64] = "00  0185304347 = 0B0B851B\n<b>&amp;";
        char caption[32] = " Random Number List #001";
        QString shownText;
        QString shownCaption;
        Qt::WindowModality modality = Qt::ApplicationModal;
        // The zero-delay timer fires once events are processed while show() waits for its answer.
        // It rewrites both buffers before reading the box, so the box must have taken copies of
        // its texts when it opened.
        QTimer::singleShot(0, [&] {
            std::strcpy(text, "Copied List #001 to Windows Clipboard.");
            std::strcpy(caption, "  COPY to Clipboard  ");
            QMessageBox* box = openBoxes().value(0);
            if (box == nullptr) QFAIL("no box");
            shownText = box->text();
            shownCaption = box->windowTitle();
            modality = box->windowModality();
            // Clicking OK ends the box, so show() must return kButtonOk.
            box->button(QMessageBox::Ok)->click();
        });
        QtMsgBoxC qtBox;
        QCOMPARE(qtBox.show(nullptr, text, caption, 0x10040), kButtonOk);
        QCOMPARE(shownText, QStringLiteral("00  0185304347 = 0B0B851B\n<b>&amp;"));
        QCOMPARE(shownCaption, QStringLiteral(" Random Number List #001"));
        // Style 0x10040 with no owner is expected non-modal, as in the "list" row of boxLooks.
        QCOMPARE(modality, Qt::NonModal);
    }

    void theClickedButtonIsTheAnswer() {
        QWidget owner;
        owner.show();
        QTimer::singleShot(0, [] {
            // The box is looked up as the active modal widget, so an owned quit box must be modal
            // for the test to find it.
            QMessageBox* box = QApplication::activeModalWidget()
                                   ? qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                                   : nullptr;
            if (box == nullptr) QFAIL("no modal box");
            QCOMPARE(box->icon(), QMessageBox::Question);
            QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            box->button(QMessageBox::Yes)->click();
        });
        QtMsgBoxC qtBox;
        QCOMPARE(qtBox.show(&owner, "Are you sure you want to quit?", " Lottavo:  QUITTING?",
                            kQuitBoxStyle),
                 kButtonYes);
    }

    // The list box has no owner and holds nothing up: Generate works while it is shown, and
    // the second list's box opens above the first.
    void theListBoxLeavesTheDialogWorking() {
        WindowRigC rig;
        QtMsgBoxC qtBox;
        // Every service comes from the rig except the message box, which is the real Qt one, so
        // list boxes actually appear.
        const AppServicesC services{
            {rig.err, rig.clock, rig.waits, qtBox, rig.clipboard, rig.memory}, rig.fileDialog};
        LottavoDlgC dlg(nullptr, services);
        dlg.show();
        auto* generate = dlg.findChild<QPushButton*>(QStringLiteral("Generate"));
        // Starts true so the check below fails if the outer timer never ran.
        bool heldUp = true;
        QStringList captionsWhileSecondUp;
        QTimer::singleShot(0, [&] {
            // heldUp records whether any modal widget is active while the first list box is up.
            heldUp = QApplication::activeModalWidget() != nullptr;
            // This inner timer runs during the second click's handling, when both list boxes
            // should be up. It records their captions and closes them.
            QTimer::singleShot(0, [&] {
                for (QMessageBox* box : openBoxes()) captionsWhileSecondUp << box->windowTitle();
                closeBoxes();
            });
            // The second click is made while the first list box is still open; closeBoxes
            // afterwards closes whatever remains.
            QTest::mouseClick(generate, Qt::LeftButton);
            closeBoxes();
        });
        QTest::mouseClick(generate, Qt::LeftButton);
        QVERIFY(!heldUp);
        // Sorted because only the set of captions is checked, not the order openBoxes returned
        // them in.
        captionsWhileSecondUp.sort();
        QCOMPARE(captionsWhileSecondUp,
                 (QStringList{" Random Number List #001", " Random Number List #002"}));
        QCOMPARE(dlg.getListNum(), 2);
        QVERIFY(openBoxes().isEmpty());
    }

    void clipboardStepsPutTheTextOnTheDesktop() {
        // Putting "before" on the clipboard first proves that the final text comes from setData
        // and close.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QtClipboardC clip;
        const ClipHandleT block = clip.allocate(kClipBlockFlags, 1200);
        QVERIFY(block != 0);
        char* bytes = clip.lock(block);
        QVERIFY(bytes != nullptr);
        // A freshly allocated block must be zero-filled: all 1200 bytes are '\0'.
        QCOMPARE(std::count(bytes, bytes + 1200, '\0'), 1200);
        std::strcpy(bytes, "01  1052578384 = 3EBD1250\n");
        QCOMPARE(clip.unlock(block), 0);
        // lastError stays 0 after a successful unlock, unlike the kErrorNotLocked case in the next
        // test.
        QCOMPARE(clip.lastError(), 0u);
        QCOMPARE(clip.open(nullptr), 1);
        QCOMPARE(clip.open(nullptr), 0);  // already open
        QCOMPARE(clip.empty(), 1);
        // setData returns the handle it accepted.
        QCOMPARE(clip.setData(kClipFormatText, block), block);
        QCOMPARE(clip.close(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("01  1052578384 = 3EBD1250\n"));
        // After close no block is counted any more. In the next test a block that was refused
        // stays counted.
        QCOMPARE(clip.blockCount(), std::size_t{0});
    }

    void clipboardStepsOutOfOrderFail() {
        QtClipboardC clip;
        const ClipHandleT block = clip.allocate(kClipBlockFlags, 16);
        // Unlocking a block that was never locked fails and sets kErrorNotLocked.
        QCOMPARE(clip.unlock(block), 0);
        QCOMPARE(clip.lastError(), QtClipboardC::kErrorNotLocked);
        // A handle that was never allocated (block + 1) locks to null.
        QVERIFY(clip.lock(block + 1) == nullptr);
        // empty, setData and close all fail before open; close then sets kErrorClipboardNotOpen.
        QCOMPARE(clip.empty(), 0);
        QCOMPARE(clip.setData(kClipFormatText, block), ClipHandleT{0});
        QCOMPARE(clip.close(), 0);
        QCOMPARE(clip.lastError(), QtClipboardC::kErrorClipboardNotOpen);
        QCOMPARE(clip.open(nullptr), 1);
        // A format other than kClipFormatText is refused even while the clipboard is open.
        QCOMPARE(clip.setData(kClipFormatText + 1, block), ClipHandleT{0});
        QCOMPARE(clip.close(), 1);
        // The refused block stays counted until the caller releases it.
        QCOMPARE(clip.blockCount(), std::size_t{1});
        clip.release(block);
        QCOMPARE(clip.blockCount(), std::size_t{0});
    }

    void anEmptiedClipboardClosedWithoutDataIsCleared() {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QtClipboardC clip;
        QCOMPARE(clip.open(nullptr), 1);
        QCOMPARE(clip.empty(), 1);
        QCOMPARE(clip.close(), 1);
        // Opening, emptying and closing without data must leave the clipboard empty rather than
        // holding "before".
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
};

int runQtServicesTests(int argc, char** argv) {
    QtServicesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_services_test.moc"
