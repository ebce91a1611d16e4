// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "engine_rig.h"

namespace lottavo {
namespace {

using StepE = MemoryClipboardC::StepE;

// Drives copyListTextToClipboard through the rig's in-memory clipboard and recording message box.
// The tests cover four cases: before any list nothing is requested, after a list OutBuf goes to
// the clipboard as text and is replaced by a confirmation, a failed block allocation ends the
// program, and a failure at any later step is reported in a box while OutBuf stays as it was. Each
// test starts from a clipboard holding another program's text, so the tests can tell whether it
// was kept, emptied or replaced.
const std::string kEarlierClipboard = "text from another program";
const std::string kList = "00  0185304347 = 0B0B851B\n\nPrintable:\nP=>";
// The list number is padded to three digits, as in #003.
const std::string kConfirmation3 = "Copied List #003 to Windows Clipboard.\n (List cleared).";

class ClipboardCopyTest : public ::testing::Test, public EngineRig {
protected:
    void SetUp() override {
        errno = 0;
        ASSERT_EQ(clipboard.contents, kEarlierClipboard);
    }

    // As after list 3 has been made.
    void afterList3() {
        // Setting ListNum and OutBuf directly stands for a made list without running the
        // generator.
        engine.setListNum(3);
        engine.setOutBuf(0, kList.c_str());
    }
};

TEST_F(ClipboardCopyTest, BeforeAnyListNothingIsCopied) {
    EXPECT_EQ(engine.copyListTextToClipboard(), 1);
    EXPECT_EQ(engine.getStatus(), 1);
    EXPECT_STREQ(engine.getOutBuf(), "Nothing Generated yet.");
    // With ListNum still 0 no clipboard block is even requested.
    EXPECT_EQ(clipboard.allocations, 0);
    EXPECT_EQ(clipboard.contents, kEarlierClipboard);
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(ClipboardCopyTest, AfterAListItGoesToTheClipboardAsPlainText) {
    afterList3();
    EXPECT_EQ(engine.copyListTextToClipboard(), 2);
    EXPECT_EQ(engine.getStatus(), 2);
    EXPECT_EQ(clipboard.contents, kList);
    EXPECT_EQ(clipboard.dataFormat, kClipFormatText);
    // The block is asked for with fixed flags and kClipBytes bytes, whatever the text's length.
    EXPECT_EQ(clipboard.allocFlags, 0x2142u);
    EXPECT_EQ(clipboard.allocBytes, 1200u);
    EXPECT_FALSE(clipboard.isOpen);
    // Once setData succeeds the clipboard owns the block, so nothing must be left for the engine
    // to release.
    EXPECT_TRUE(clipboard.blocks.empty());  // the clipboard took the block
    EXPECT_EQ(engine.getOutBuf(), kConfirmation3);
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(ClipboardCopyTest, ASecondCopyCopiesTheConfirmation) {
    afterList3();
    engine.copyListTextToClipboard();
    // The first copy replaced OutBuf by the confirmation, so that is what the second copy sends.
    EXPECT_EQ(engine.copyListTextToClipboard(), 2);
    EXPECT_EQ(clipboard.contents, kConfirmation3);
    EXPECT_EQ(engine.getOutBuf(), kConfirmation3);
}

TEST_F(ClipboardCopyTest, ListNumbersKeepThreeDigitsAtLeast) {
    engine.setListNum(1234);
    engine.copyListTextToClipboard();
    // A number of four digits is written in full.
    EXPECT_STREQ(engine.getOutBuf(), "Copied List #1234 to Windows Clipboard.\n (List cleared).");
}

// OutBuf holds up to 1799 characters but the block 1200 bytes: the copy is cut to the block.
TEST_F(ClipboardCopyTest, ATextLongerThanTheBlockIsCutToIt) {
    engine.setListNum(1);
    const std::string longText(1700, 'w');
    engine.setOutBuf(0, longText.c_str());
    EXPECT_EQ(engine.copyListTextToClipboard(), 2);
    // 1700 characters are cut to 1199, leaving the 1200th byte of the block for the terminator.
    EXPECT_EQ(clipboard.contents, std::string(1199, 'w'));
}

TEST_F(ClipboardCopyTest, ATextFillingTheBlockExactlyIsCopiedWhole) {
    engine.setListNum(1);
    const std::string text(1199, 'e');
    engine.setOutBuf(0, text.c_str());
    engine.copyListTextToClipboard();
    EXPECT_EQ(clipboard.contents, text);
}

// The memory clipboard's unlock returns 0 and, when not failing, sets the last error to 0; the
// copy must take that pair as success.
TEST_F(ClipboardCopyTest, AnUnlockGivingZeroWithoutAnErrorIsTheNormalEndOfTheLock) {
    afterList3();
    EXPECT_EQ(engine.copyListTextToClipboard(), 2);
    EXPECT_EQ(clipboard.contents, kList);
}

TEST_F(ClipboardCopyTest, NoMemoryForTheBlockEndsTheProgram) {
    afterList3();
    // Only a failed allocation is fatal: the throwing exit carries status -2, and the box gets the
    // abort line.
    clipboard.failing = StepE::Allocate;
    try {
        engine.copyListTextToClipboard();
        FAIL() << "the program went on";
    } catch (const ProgramEndedC& ended) {
        EXPECT_EQ(ended.status, -2);
    }
    EXPECT_EQ(engine.getStatus(), -2);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(
        box.shown[0].text,
        "RandomizeC::copyListTextToClipboard() failed.\nGlobalAlloc() text buffer for "
        "clipboard failed.\n\n   -----> Status = -2 *****\n\n\nFatal Error.   Aborting ...\n");
    EXPECT_EQ(clipboard.contents, kEarlierClipboard);
}

struct FailedStep {
    const char* name;
    StepE step;
    int32_t status;
    std::string message;
    std::string clipboardAfter;
};

class FailedStepTest : public ClipboardCopyTest,
                       public ::testing::WithParamInterface<FailedStep> {};

TEST_P(FailedStepTest, IsReportedAndLeavesTheListInPlace) {
    afterList3();
    clipboard.failing = GetParam().step;
    const int32_t status = GetParam().status;
    // Each step has its own negative status, both returned and stored.
    EXPECT_EQ(engine.copyListTextToClipboard(), status);
    EXPECT_EQ(engine.getStatus(), status);
    EXPECT_EQ(engine.getOutBuf(), kList);  // no confirmation
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "RandomizeC::copyListTextToClipboard() failed.\n" +
                                     GetParam().message +
                                     "\n   -----> Status = " + std::to_string(status) + " *****\n");
    EXPECT_EQ(box.shown[0].caption, "Lottavo ERROR");
    EXPECT_EQ(clipboard.contents, GetParam().clipboardAfter);
    EXPECT_FALSE(clipboard.isOpen);
    EXPECT_TRUE(clipboard.blocks.empty());  // freed, or taken by the clipboard
}

// Failures before Empty keep the earlier text, a SetData failure leaves the clipboard emptied, and
// a Close failure comes after the list was already set; each test is named after its step.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailedStepTest,
    ::testing::Values(
        FailedStep{"Lock", StepE::Lock, -3, "GlobalLock() buffer for string copy failed.\n",
                   kEarlierClipboard},
        FailedStep{"Unlock", StepE::Unlock, -5,
                   "GlobalUnlock() string buffer after mem copy failed.\n", kEarlierClipboard},
        FailedStep{"Open", StepE::Open, -2,
                   "Can't open the Windows clipboard:\nPossibly locked or disabled.",
                   kEarlierClipboard},
        FailedStep{"Empty", StepE::Empty, -4, "EmptyClipboard() clear the clipboard failed.\n",
                   kEarlierClipboard},
        FailedStep{"SetData", StepE::SetData, -6,
                   // emptied before the failure
                   "SetClipboardData() assign text buffer to the clipboard failed.\n", ""},
        FailedStep{"Close", StepE::Close, -7,
                   "CloseClipboard(): error closing clipboard after copy.\n", kList}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lottavo
