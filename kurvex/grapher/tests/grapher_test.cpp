// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine.h"
#include "recording_canvas.h"
#include "recording_messages.h"

namespace kurvex {
namespace {

// The text a zero value gets in the table and in the output boxes while the decimal separator is
// ".": eighteen decimals after the point.
const std::string kZero = "0.000000000000000000";

// Each test drives one Grapher through the Go button. The Boxes stand for the window's edit boxes
// and the radio choice. Services sends messages and drawing to recorders, so a test reads back
// whatever a Go showed, wrote or left in the table.
class GrapherTest : public ::testing::Test {
protected:
    // The number of samples a scan takes. Table rows 1 to kW hold one sample each, and row 0 holds
    // the headings, so Cell(…, kW) is the last sample and kW / 2 the middle one.
    static constexpr int kW = 200;

    // Resize runs before any Go so the store and the table already have kW + 1 rows. A PiItemIndex
    // of 0 reads the limits as plain numbers; 1 multiplies them by kPi.
    GrapherTest() {
        grapher.Resize(kW, 100, 208);
        boxes.PiItemIndex = 0;
    }

    // Sets all four input boxes on every call, so a test never inherits an earlier Go's text. An
    // empty specX means no specific X is typed.
    void Go(const std::string& equation, const std::string& low, const std::string& high,
            const std::string& specX = "") {
        boxes.Equation = equation;
        boxes.LowLim = low;
        boxes.HighLim = high;
        boxes.SpecX = specX;
        grapher.GoButtonClick(boxes, services);
    }

    // Counts the recorded steps of one kind in one colour. The tests take red lines as the curve
    // and black lines as the axes.
    int Count(const std::string& kind, Rgb color) const {
        return static_cast<int>(std::count_if(
            picture.steps.begin(), picture.steps.end(),
            [&](const RecordingCanvas::Step& s) { return s.kind == kind && s.color == color; }));
    }
    // Texts() is taken once as a copy and then searched for an exact match.
    bool Wrote(const std::string& text) const {
        const auto texts = picture.Texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const RecordingCanvas::Step& s) { return s.text == text; });
    }

    RecordingMessages messages;
    RecordingCanvas picture;
    Boxes boxes;
    // Services holds references to messages and picture, so those two fields must stay declared
    // above it. The decimal separator starts as "." and the progress hook starts empty.
    Services services{messages, picture, ".", {}, {}};
    Grapher grapher;
};

// There are no typed limits and no earlier ones, so nothing is scanned or drawn and MaxY keeps its
// empty text. The specific X is still evaluated: x+1 at 2 gives "3". The table lists the store's
// zeros.
TEST_F(GrapherTest, FirstGoWithoutLimitsScansNothingButListsZeros) {
    Go("x+1", "", "", "2");
    EXPECT_TRUE(picture.steps.empty());
    EXPECT_EQ(boxes.SpecY, "3");
    EXPECT_EQ(boxes.MaxY, "");
    EXPECT_EQ(grapher.Cell(0, 0), "    X Value");
    EXPECT_EQ(grapher.Cell(1, 0), "    YValue");
    // Checks the first, middle and last sample rows.
    for (int i : {1, kW / 2, kW}) {
        EXPECT_EQ(grapher.Cell(0, i), kZero);
        EXPECT_EQ(grapher.Cell(1, i), kZero);
    }
}

// Equal limits give a zero increment, so nothing is scanned. Every row's X is the low limit 3, and
// every Y stays zero.
TEST_F(GrapherTest, EqualLimitsListTheLowXWithoutScanning) {
    Go("x", "3", "3");
    EXPECT_TRUE(picture.steps.empty());
    EXPECT_EQ(grapher.Cell(0, 1), "3.000000000000000000");
    EXPECT_EQ(grapher.Cell(0, kW), "3.000000000000000000");
    EXPECT_EQ(grapher.Cell(1, kW), kZero);
}

// With low 2 and high 0 the increment is (0 - 2) / 200 = -0.01. Row i lists 2 + i × (-0.01): row 1
// gives 1.99 and row kW gives 0. The Y column stays zero because no scan runs.
TEST_F(GrapherTest, ReversedLimitsListFallingXWithoutScanning) {
    Go("x", "2", "0");
    EXPECT_TRUE(picture.steps.empty());
    EXPECT_LT(grapher.XIncrement(), 0);
    EXPECT_EQ(grapher.Cell(0, 1), "1.990000000000000000");
    EXPECT_EQ(grapher.Cell(0, kW), kZero);
    EXPECT_EQ(grapher.Cell(1, 1), kZero);
}

// The limits become -2π and 2π, and the last row lists the high limit 2π in the value format.
TEST_F(GrapherTest, TimesPiAppliesToTheLimitsOnlyAsTheyAreRead) {
    boxes.PiItemIndex = 1;
    Go("x", "-2", "2", "1");
    EXPECT_EQ(grapher.LowX(), -2 * Grapher::kPi);
    EXPECT_EQ(grapher.HighX(), 2 * Grapher::kPi);
    EXPECT_EQ(boxes.SpecY, "1");  // the specific X is never times pi
    EXPECT_EQ(grapher.Cell(0, kW), FormatValue(2 * Grapher::kPi));

    // Without limits the last ones stay, whatever the units choice says now.
    boxes.PiItemIndex = 0;
    // An empty low limit keeps the stored -2π, even though the units choice is now plain numbers.
    Go("x", "", "2");
    EXPECT_EQ(grapher.LowX(), -2 * Grapher::kPi);
}

// x over -2..2 has extremes -1.98 and 2. The positive one is larger, so MaxY is 2 and MaxX is the
// X where it occurs.
TEST_F(GrapherTest, PositiveExtremeWinsWithItsSign) {
    Go("x", "-2", "2");
    EXPECT_EQ(boxes.MaxY, "2.000000000000000000");
    EXPECT_EQ(boxes.MaxX, "2.000000000000000000");
}

// The increment is 4 / 200 = 0.02, and sampling starts at row 1, so X = -3 itself is never
// sampled. The lowest Y is -2.98 at X = -2.98, and both boxes show it without its minus sign.
TEST_F(GrapherTest, NegativeExtremeIsShownWithoutSign) {
    Go("x", "-3", "1");
    EXPECT_EQ(boxes.MaxY, "2.980000000000000000");
    EXPECT_EQ(boxes.MaxX, "2.980000000000000000");
}

// Samples run from X = -0.99 to 1. The largest Y is 0, so MaxY shows the size of the minimum, 1,
// and MaxX shows 0, where that minimum lies.
TEST_F(GrapherTest, ZeroMaximumGivesWayToTheNegativeExtreme) {
    Go("x^2-1", "-1", "1");  // Y is 0 at X = 1 and -1 at X = 0
    EXPECT_EQ(boxes.MaxY, "1.000000000000000000");
    EXPECT_EQ(boxes.MaxX, kZero);
}

// A curve that is zero everywhere gives zero extremes. Only the black axes are drawn: no red curve
// and no text at all.
TEST_F(GrapherTest, AllZeroValuesDrawTheAxesOnly) {
    Go("0", "-1", "1");
    EXPECT_EQ(boxes.MaxY, kZero);
    EXPECT_EQ(boxes.MaxX, kZero);
    EXPECT_GT(Count("line", kBlack), 0);
    EXPECT_EQ(Count("line", kRed), 0);
    EXPECT_TRUE(picture.Texts().empty());
}

// The first Go fills SpecY, MaxY and table row 7. The picture is cleared so that only the second
// Go's steps are counted.
TEST_F(GrapherTest, MathErrorEverywhereWritesTheNoticeAndKeepsTheOutputs) {
    Go("x", "-1", "1", "5");
    const std::string tableY = grapher.Cell(1, 7);
    picture.steps.clear();
    // 1/(x-x) fails at every sample. The command writes only the notice and ends before the
    // specific X 9 is evaluated, so SpecY keeps "5".
    Go("1/(x-x)", "-1", "1", "9");
    ASSERT_EQ(picture.Texts().size(), 1u);
    const RecordingCanvas::Step notice = picture.Texts()[0];
    EXPECT_EQ(notice.text, "Math Error for all values within limits");
    EXPECT_EQ(notice.x, 100);
    EXPECT_EQ(notice.y, 300);
    EXPECT_EQ(notice.size, 36);
    EXPECT_EQ(notice.color, kRed);
    EXPECT_EQ(boxes.SpecY, "5");
    EXPECT_EQ(boxes.MaxY, "1.000000000000000000");
    EXPECT_EQ(grapher.Cell(1, 7), tableY);
}

// Samples near ±π/2 are stored as ±100 with a cut mark, and TanCutSeen is set.
TEST_F(GrapherTest, LimitedTanSamplesAreMarkedAndCountForTheMaximum) {
    Go("tan(x)", "-2", "2");
    EXPECT_TRUE(grapher.State().TanCutSeen);
    // +100 first at X = -1.58, -100 first at X = 1.58: the tie goes to the negative extreme.
    EXPECT_EQ(boxes.MaxY, "100.000000000000000000");
    EXPECT_EQ(boxes.MaxX, "1.580000000000000000");
    // Each cut sample's row shows the cut text instead of a number. With X stepping by 0.02 over
    // -2..2, both sides of π/2 and of -π/2 land in the table.
    int cutRows = 0;
    for (int i = 1; i <= kW; ++i) cutRows += grapher.Cell(1, i) == " Tanlimit - Curve cut";
    EXPECT_GE(cutRows, 2);
    // Row kW / 2 is X = -2 + 100 × 0.02 = 0.
    EXPECT_EQ(grapher.Cell(1, kW / 2), kZero);  // tan 0
}

TEST_F(GrapherTest, SpecificXTexts) {
    struct Row {
        const char* equation;
        const char* specX;
        const char* specY;
    };
    // No limits are typed, so each Go only evaluates the specific X. SpecY uses a short form, not
    // the table's eighteen decimals: 15 significant digits for 1/3, and E notation from 10^18 up.
    // Its tan cut text is spelled unlike the table's.
    for (const Row& row :
         {Row{"x/3", "1", "0.333333333333333"}, Row{"1/x", "0", "Math Error at that value"},
          Row{"tan(x)/0", "1.5707", "TanLimit - curve cut"},
          Row{"x*1000000000000000000", "3", "3E18"},
          // a value of 18 digits or more is read whole by the next stage
          Row{"x*1", "1000000000000000000", "1E18"}, Row{"x+1", "1e18", "1E18"},
          // a negative X after a sign
          Row{"-x", "-2", "2"}, Row{"x*-x", "-3", "-9"}, Row{"x/-x", "-3", "-1"}}) {
        // Only SpecY is checked. It is rewritten by every Go in the loop.
        Go(row.equation, "", "", row.specX);
        EXPECT_EQ(boxes.SpecY, row.specY) << row.equation;
    }
}

TEST_F(GrapherTest, MathFaultMidScanEndsTheScanAtThatSample) {
    // The "earlier" text shows whether the command writes the extreme boxes at all.
    boxes.MaxY = boxes.MaxX = "earlier";
    // The increment is 8 / 200 = 0.04, so sample 26 at X = 3.04 is the first with a negative base.
    Go("(3-x)^1.5", "2", "10");  // a negative base from X = 3 on raises a fault
    const GraphState& s = grapher.State();
    int fault = 0;
    // The stored Y 9999 marks the sample where the fault happened. Requiring fault > 1 makes sure
    // at least one good sample came before it.
    for (int i = 1; i <= kW && !fault; ++i)
        if (s.SampleY[i] == 9999) fault = i;
    ASSERT_GT(fault, 1);
    EXPECT_TRUE(s.SampleMathError[fault]);
    for (int i = 1; i < fault; ++i) EXPECT_FALSE(s.SampleMathError[i]);
    // Nothing after the fault is computed: those samples keep zero and carry no marks.
    for (int i = fault + 1; i <= kW; ++i) {
        EXPECT_EQ(s.SampleY[i], 0);
        EXPECT_FALSE(s.SampleMathError[i] || s.SampleTanCut[i]);
    }
    // A mid-scan fault skips showing the extremes and the all-error notice. The curve is still
    // drawn from the good samples, and the fault's row reads "MathError".
    EXPECT_EQ(boxes.MaxY, "earlier");
    EXPECT_EQ(boxes.MaxX, "earlier");
    EXPECT_FALSE(Wrote("Math Error for all values within limits"));
    EXPECT_GT(Count("line", kRed), 0);  // the command goes on with what the scan found
    EXPECT_EQ(grapher.Cell(1, fault), "      MathError");
    EXPECT_EQ(grapher.Cell(1, kW), kZero);
}

TEST_F(GrapherTest, FaultAtTheFirstSampleEndsTheCommand) {
    // This Go has no limits and only sets SpecY to "1", so a later change to it would show.
    Go("x", "", "", "1");
    // The first sample, X = 0.05, already has a negative base. That fault ends the whole command:
    // nothing is drawn, the specific X 5 is never evaluated, and row 1 stays zero.
    Go("(x-3)^1.5", "0", "10", "5");
    EXPECT_TRUE(picture.steps.empty());
    EXPECT_EQ(boxes.SpecY, "1");
    EXPECT_EQ(grapher.Cell(1, 1), kZero);
}

// The high limit is read first. Its failure throws before either limit or the increment is
// replaced, so -1, 1 and 2 / kW remain.
TEST_F(GrapherTest, HighLimitFailureLeavesBothLimits) {
    Go("x", "-1", "1");
    EXPECT_THROW(Go("x", "-5", "abc"), ConversionFault);
    EXPECT_EQ(grapher.LowX(), -1);
    EXPECT_EQ(grapher.HighX(), 1);
    EXPECT_EQ(grapher.XIncrement(), 2.0L / kW);
}

// The high limit 7 is stored before the low text fails. The increment is not recomputed and stays
// 2 / kW from the first Go. The fault's message quotes the text as typed.
TEST_F(GrapherTest, LowLimitFailureLeavesTheHighLimitTaken) {
    Go("x", "-1", "1");
    try {
        Go("x", "1.5.", "7");
        ADD_FAILURE() << "no conversion fault";
    } catch (const ConversionFault& fault) {
        EXPECT_STREQ(fault.what(), "'1.5.' is not a valid floating point value");
    }
    EXPECT_EQ(grapher.LowX(), -1);
    EXPECT_EQ(grapher.HighX(), 7);
    EXPECT_EQ(grapher.XIncrement(), 2.0L / kW);
}

// The specific X is read after the scan and the drawing. 2x gives MaxY 2 and red lines, then "one"
// throws before the table is refreshed.
TEST_F(GrapherTest, SpecificXFailureComesAfterTheDrawingAndBeforeTheTable) {
    Go("x", "-1", "1");
    EXPECT_THROW(Go("2x", "-1", "1", "one"), ConversionFault);
    EXPECT_EQ(boxes.MaxY, "2.000000000000000000");
    EXPECT_GT(Count("line", kRed), 0);
    EXPECT_EQ(grapher.Cell(1, kW), "1.000000000000000000");  // the table of the first Go
}

// Faults from evaluating the specific X reach the caller. x^1.5 at -8 throws, unlike 1/x at 0,
// which gets the "Math Error at that value" text.
TEST_F(GrapherTest, SpecificXFaultsAreNotCaught) {
    EXPECT_THROW(Go("x^1.5", "", "", "-8"), InvalidArgumentFault);
    EXPECT_THROW(Go("x+()", "", "", "1"), ConversionFault);
}

TEST_F(GrapherTest, ConversionFaultDuringTheScanEndsTheCommand) {
    // The fault during the scan ends the command before the table is filled, so row 1 reads empty
    // rather than zero.
    EXPECT_THROW(Go("()+x", "-1", "1"), ConversionFault);
    EXPECT_EQ(grapher.Cell(1, 1), "");
}

// A refused equation gets its message box, and the picture, MaxY and table rows keep the earlier
// Go's values. The store, though, is already cleared before the check refuses the equation.
TEST_F(GrapherTest, SyntaxRefusalShowsItsMessageAndChangesNothingShown) {
    Go("x", "-1", "1");
    const size_t stepsBefore = picture.steps.size();
    Go("sin x", "-5", "5", "2");
    EXPECT_EQ(messages.texts, std::vector<std::string>{
                                  "Syntax Error - equation containes unrecognised characters"});
    EXPECT_EQ(picture.steps.size(), stepsBefore);
    EXPECT_EQ(boxes.MaxY, "1.000000000000000000");
    EXPECT_EQ(grapher.Cell(1, kW), "1.000000000000000000");
    EXPECT_EQ(grapher.State().SampleY[kW], 0);  // the store was already cleared
    // The flag was reset: the next Go computes again.
    Go("sin(x)", "-5", "5");
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(grapher.Cell(1, 1), kZero);
}

TEST_F(GrapherTest, UpperCaseEquationsAreLowerCasedButDrawnAsTyped) {
    // The equation is lowercased and sin is shortened to s before computing. The scale texts write
    // the box text exactly as typed.
    Go("SIN(X)+2", "-1", "1");
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(grapher.Equation(), "s(x)+2");
    EXPECT_TRUE(Wrote("SIN(X)+2"));
}

TEST_F(GrapherTest, EighteenDigitMessageOncePerGo) {
    const std::vector<std::string> once{
        "Intermediate calculation is more than 18 digits before decimal point. Closing"};
    // Every sample fails, so the message is shown once and the all-error notice is drawn.
    Go("(x)+2e3", "-1", "1");
    EXPECT_EQ(messages.texts, once);
    EXPECT_TRUE(Wrote("Math Error for all values within limits"));

    // (x^20) passes 18 digits from X = 8 on: a math error in every such row, and the specific
    // X meets it too, all under one message.
    messages.texts.clear();
    // The increment is 100 / 200 = 0.5, so row 15 is X = 7.5 and row 16 is X = 8, where 8^20 =
    // 2^60 has nineteen digits. The specific X 9 fails under the same single message.
    Go("(x^20)", "0", "100", "9");
    EXPECT_EQ(messages.texts, once);
    EXPECT_EQ(boxes.SpecY, "Math Error at that value");
    EXPECT_EQ(grapher.Cell(1, 15), "317121193893399322.000000000000000000");  // 7.5^20
    for (int i = 16; i <= kW; ++i) EXPECT_EQ(grapher.Cell(1, i), "      MathError") << i;

    // The next Go shows it again.
    Go("(x^20)", "0", "100");
    EXPECT_EQ(messages.texts, std::vector<std::string>(2, once[0]));
}

// With "," as separator, limits and the specific X are read with a comma, and "2e0" is accepted.
// x/4 peaks at 0.5 at X = 2, and 0.5 / 4 = 0.125. A "." in a limit then fails to convert.
TEST_F(GrapherTest, TextsUseTheLocaleSeparator) {
    services.decimalSeparator = ",";
    Go("x/4", "-1,5", "2e0", "0,5");
    EXPECT_EQ(boxes.MaxY, "0,500000000000000000");
    EXPECT_EQ(boxes.MaxX, "2,000000000000000000");
    EXPECT_EQ(boxes.SpecY, "0,125");
    EXPECT_EQ(grapher.Cell(0, kW), "2,000000000000000000");
    EXPECT_THROW(Go("x", "-1.5", "2"), ConversionFault);
}

// A row's texts are made when first read: each Go, separator and Clear must show anew.
TEST_F(GrapherTest, TableTextsFollowEachGoOnceRead) {
    Go("x", "-1", "1");
    EXPECT_EQ(grapher.Cell(1, kW), "1.000000000000000000");
    Go("2x", "-1", "1");
    EXPECT_EQ(grapher.Cell(1, kW), "2.000000000000000000");
    services.decimalSeparator = ",";
    Go("2x", "-1", "1");
    EXPECT_EQ(grapher.Cell(0, kW), "1,000000000000000000");
    EXPECT_EQ(grapher.Cell(1, kW), "2,000000000000000000");
    grapher.EmptyTableRows();
    EXPECT_EQ(grapher.Cell(0, kW), "");
    EXPECT_EQ(grapher.Cell(1, kW), "");
    EXPECT_EQ(grapher.Cell(1, 0), "    YValue");
}

// Joining both columns checks that every sample row is blank in each, while the heading row stays.
TEST_F(GrapherTest, EmptyTableRowsKeepsTheHeadings) {
    Go("x", "-1", "1");
    grapher.EmptyTableRows();
    EXPECT_EQ(grapher.Cell(0, 0), "    X Value");
    for (int i = 1; i <= kW; ++i) EXPECT_EQ(grapher.Cell(0, i) + grapher.Cell(1, i), "");
}

TEST_F(GrapherTest, StoreAndTableFollowAWideWindow) {
    // Widening to 1901 samples grows the store and the table on the next Go.
    grapher.Resize(1901, 900, 1008);
    // Limits 0..1901 give an increment of 1, so row i lists X = i and Y = i.
    Go("x", "0", "1901");
    EXPECT_EQ(grapher.TableRowCount(), 1902);
    EXPECT_EQ(grapher.Cell(0, 1901), "1901.000000000000000000");
    EXPECT_EQ(grapher.Cell(1, 1901), "1901.000000000000000000");
}

// π × 1e4932 is beyond the long double range, so the fault is thrown before the high limit is
// stored. Both limits keep a fresh grapher's 0.
TEST_F(GrapherTest, LimitTimesPiBeyondTheRangeFailsBeforeItIsStored) {
    boxes.PiItemIndex = 1;
    EXPECT_THROW(Go("x", "-1", "1e4932"), OverflowFault);
    EXPECT_EQ(grapher.HighX(), 0);
    EXPECT_EQ(grapher.LowX(), 0);

    // A Go without limits now shows what it shows on a fresh window.
    Go("x", "", "");
    // A grapher that never saw the failed Go answers the same empty-limit Go. Its table and output
    // boxes must match.
    Grapher fresh;
    fresh.Resize(kW, 100, 208);
    Boxes freshBoxes = boxes;
    freshBoxes.MaxX = freshBoxes.MaxY = "";
    fresh.GoButtonClick(freshBoxes, services);
    EXPECT_EQ(boxes.MaxX, "");
    EXPECT_EQ(boxes.MaxY, "");
    EXPECT_TRUE(picture.steps.empty());
    for (int i = 0; i <= kW; ++i) {
        EXPECT_EQ(grapher.Cell(0, i), fresh.Cell(0, i)) << i;
        EXPECT_EQ(grapher.Cell(1, i), fresh.Cell(1, i)) << i;
    }
    EXPECT_EQ(grapher.Cell(1, kW), kZero);

    // The low limit fails the same way, after the high one was taken.
    EXPECT_THROW(Go("x", "-1e4932", "1"), OverflowFault);
    // The high limit 1 × π was stored before the low limit overflowed.
    EXPECT_EQ(grapher.HighX(), Grapher::kPi);
    EXPECT_EQ(grapher.LowX(), 0);
}

TEST_F(GrapherTest, LimitsBeyondTheRangeAreAConversionFailure) {
    // 1e5000 cannot even be read, so it is a conversion failure. ±1e4932 are read, but their
    // difference overflows.
    EXPECT_THROW(Go("x", "-1", "1e5000"), ConversionFault);
    EXPECT_THROW(Go("x", "-1e4932", "1e4932"), OverflowFault);  // their range overflows
}

// ---- The progress hook ------------------------------------------------------------------------

// Everything of a grapher that the window or a later command can see.
struct Seen {
    // Holds everything a later Go or the window reads: the store, the lowercased equation, the
    // limits, the increment, PrevTanArg and every table cell. The defaulted == then compares all
    // of it at once.
    GraphState state;
    std::string equation;
    long double lowX, highX, xIncrement, prevTanArg;
    std::vector<std::string> cells;

    explicit Seen(const Grapher& g)
        : state(g.State()),
          equation(g.Equation()),
          lowX(g.LowX()),
          highX(g.HighX()),
          xIncrement(g.XIncrement()),
          prevTanArg(g.PrevTanArg()) {
        // Reads both columns of each row, headings included, in row order.
        for (int row = 0; row < g.TableRowCount(); ++row)
            cells.insert(cells.end(), {g.Cell(0, row), g.Cell(1, row)});
    }
    bool operator==(const Seen&) const = default;
};

// The reports a hook heard: (samples done, W).
using Reports = std::vector<std::pair<int, int>>;

// Gives the reports a hook should hear: one every kProgressEvery samples, up to and including
// upTo, each paired with total. An upTo of 0, or anything below kProgressEvery, gives no reports.
Reports EveryReport(int upTo, int total) {
    Reports reports;
    for (int done = Grapher::kProgressEvery; done <= upTo; done += Grapher::kProgressEvery)
        reports.emplace_back(done, total);
    return reports;
}

// A hook that hears each report and goes on until `stopAt` samples are done.
std::function<bool(int, int)> HookUntil(Reports& heard, int stopAt) {
    // Keeps heard by reference, so the vector must outlive the hook. The hook returns false, which
    // abandons the Go, at the first report whose count reaches stopAt.
    return [&heard, stopAt](int done, int total) {
        heard.emplace_back(done, total);
        return done < stopAt;
    };
}

TEST_F(GrapherTest, TheHookHearsEveryFewSamplesUntilTheScanEnds) {
    const struct {
        const char* equation;
        const char* low;
        const char* high;
        int lastReport;  // samples done at the last report, 0 for none
    } cases[] = {
        {"x", "-1", "1", kW},
        {"(3-x)^1.5", "2", "10", 24},  // a fault at sample 26 (X = 3.04) ends the scan
        {"sin x", "-1", "1", 0},       // refused by the syntax check
        {"x", "1", "1", 0},            // no scan
    };
    // Every case runs on the same grapher, one after another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation);
        Reports heard;
        // kW + 1 samples are never reached, so the hook always lets the scan go on, and
        // GoButtonClick returns true.
        services.progress = HookUntil(heard, kW + 1);
        boxes.Equation = c.equation;
        boxes.LowLim = c.low;
        boxes.HighLim = c.high;
        EXPECT_TRUE(grapher.GoButtonClick(boxes, services));
        EXPECT_EQ(heard, EveryReport(c.lastReport, kW));
    }
}

TEST_F(GrapherTest, AHookThatGoesOnLeavesEveryResultAsWithoutOne) {
    // A second grapher, with its own recorders and no hook, runs every Go the hooked one runs. Any
    // difference the hook makes then shows in the comparisons.
    Grapher plain;
    plain.Resize(kW, 100, 208);
    RecordingCanvas plainPicture;
    RecordingMessages plainMessages;
    Services plainServices{plainMessages, plainPicture, ".", {}, {}};
    Boxes plainBoxes = boxes;
    Reports heard;
    services.progress = HookUntil(heard, kW + 1);
    for (const char* equation : {"tan(x)", "(x^20)", "(3-x)^1.5"}) {
        SCOPED_TRACE(equation);
        boxes.Equation = plainBoxes.Equation = equation;
        boxes.LowLim = plainBoxes.LowLim = "2";
        boxes.HighLim = plainBoxes.HighLim = "12";
        boxes.SpecX = plainBoxes.SpecX = "1";
        EXPECT_TRUE(grapher.GoButtonClick(boxes, services));
        plain.GoButtonClick(plainBoxes, plainServices);
        EXPECT_TRUE(Seen(grapher) == Seen(plain));
        EXPECT_EQ(boxes, plainBoxes);
        EXPECT_TRUE(picture.steps == plainPicture.steps);
        EXPECT_EQ(messages.texts, plainMessages.texts);
    }
    EXPECT_FALSE(heard.empty());
}

// Abandoned at the first report, in the middle, and at the report after the last sample, just
// before the extremes are shown: nothing changes, and later commands go on from the state
// before the abandoned Go, as on a grapher that never saw it.
TEST_F(GrapherTest, AnAbandonedGoChangesNothing) {
    // Sets a known state. `never` copies it before any abandoned Go, to show what later commands
    // should give.
    Go("x^2-4", "-3", "1", "1");
    Grapher never = grapher;
    const Seen before(grapher);
    const Boxes boxesBefore = boxes;
    const size_t stepsBefore = picture.steps.size();

    for (const int stopAt : {Grapher::kProgressEvery, 12 * Grapher::kProgressEvery, kW}) {
        SCOPED_TRACE(stopAt);
        Reports heard;
        services.progress = HookUntil(heard, stopAt);
        Boxes abandoned = boxes;
        abandoned.Equation = "tan(x)*x-(x^20)";  // tan cuts, negative values, the 18-digit rule
        abandoned.LowLim = "-1";
        abandoned.HighLim = "3";
        abandoned.SpecX = "0.5";
        abandoned.PiItemIndex = 1;
        // GoButtonClick returns false when the hook abandons the scan. The limits, the pi choice,
        // the table and the picture all stay as before.
        EXPECT_FALSE(grapher.GoButtonClick(abandoned, services));
        EXPECT_EQ(heard, EveryReport(stopAt, kW));
        EXPECT_TRUE(Seen(grapher) == before);
        EXPECT_EQ(abandoned.SpecY, boxesBefore.SpecY);
        EXPECT_EQ(abandoned.MaxX, boxesBefore.MaxX);
        EXPECT_EQ(abandoned.MaxY, boxesBefore.MaxY);
        EXPECT_EQ(picture.steps.size(), stepsBefore);
    }
    // Only the scan that got past sample 177 (X = 10^0.9) met the 18-digit rule; it still
    // showed its message.
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{
                  "Intermediate calculation is more than 18 digits before decimal point. Closing"});

    // Clears the hook. The Gos below, without limits, must then act as on `never`. This shows the
    // abandoned Goes left no limits, pi scaling or equation behind.
    services.progress = {};
    RecordingCanvas neverPicture;
    Services neverServices{messages, neverPicture, ".", {}, {}};
    for (const char* equation : {"0", "tan(x)"}) {
        SCOPED_TRACE(equation);
        Boxes next = boxesBefore, neverNext = boxesBefore;
        next.Equation = neverNext.Equation = equation;
        next.LowLim = next.HighLim = neverNext.LowLim = neverNext.HighLim = "";
        next.SpecX = neverNext.SpecX = "1.5";
        picture.steps.clear();
        grapher.GoButtonClick(next, services);
        never.GoButtonClick(neverNext, neverServices);
        EXPECT_TRUE(Seen(grapher) == Seen(never));
        EXPECT_EQ(next, neverNext);
        EXPECT_TRUE(picture.steps == neverPicture.steps);
        neverPicture.steps.clear();
    }
}

}  // namespace
}  // namespace kurvex
