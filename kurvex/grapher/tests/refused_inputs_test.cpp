// SPDX-License-Identifier: GPL-3.0-or-later
// What a Go refuses, told before the Go, agrees with what the Go itself shows.
#include "refused_inputs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "recording_canvas.h"
#include "recording_messages.h"

namespace kurvex {
namespace {

// One set of typed boxes and what the refusal should read, where nullopt means the input is
// accepted. The separator is the locale's decimal separator and defaults to a point. Per the rows,
// a limit of 1e4932 overflows with piItemIndex 1 but not with 0.
struct RefusalRow {
    const char* name;
    std::string equation, low, high, specX;
    int piItemIndex;
    std::optional<std::string> refusal;
    std::string separator = ".";
};

// gtest prints this name in failure messages instead of a byte dump of the row.
void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

// Compared by exact string equality with what the syntax check reports, so it must match character
// for character.
const std::string kNotRecognised = "Syntax Error - equation containes unrecognised characters";

// The rows fix the order of the checks: high limit before low limit, and both limits before the
// equation. A row whose low limit is left empty passes even with "abc" as the high limit. With a
// comma separator, "-1.5" is refused, and the specific X box is read as a number too.
const RefusalRow kRows[] = {
    {"plain equation and limits", "x^2", "-3", "3", "", 0, std::nullopt},
    {"upper case is lowered first", "SIN(X)", "-1", "1", "0.5", 1, std::nullopt},
    {"limits left empty are not read", "x", "", "abc", "", 0, std::nullopt},
    {"equation the syntax check refuses", "sin x", "-1", "1", "", 0, kNotRecognised},
    {"high limit not a number", "x", "-1", "abc", "", 0,
     "'abc' is not a valid floating point value"},
    {"low limit not a number", "x", "1O", "2", "", 0, "'1O' is not a valid floating point value"},
    {"a bad limit is met before a bad equation", "sin x", "-", "1", "", 0,
     "'-' is not a valid floating point value"},
    {"the high limit is read first", "x", "a", "b", "", 0,
     "'b' is not a valid floating point value"},
    {"a limit times pi beyond the range", "x", "1", "1e4932", "", 1, "Floating point overflow"},
    {"the same limit in units", "x", "1", "1e4932", "", 0, std::nullopt},
    {"a range beyond the range", "x", "-1e4932", "1e4932", "", 0, "Floating point overflow"},
    {"specific X not a number", "x", "0", "1", "one", 0,
     "'one' is not a valid floating point value"},
    {"the locale's separator", "x", "-1,5", "2,5", "0,5", 0, std::nullopt, ","},
    {"a point where the locale writes a comma", "x", "-1.5", "2", "", 0,
     "'-1.5' is not a valid floating point value", ","},
};

// Copies only the typed fields into a Boxes; everything else keeps its default value.
Boxes Typed(const RefusalRow& row) {
    Boxes typed;
    typed.Equation = row.equation;
    typed.LowLim = row.low;
    typed.HighLim = row.high;
    typed.SpecX = row.specX;
    typed.PiItemIndex = row.piItemIndex;
    return typed;
}

// Runs the real Go path on the same input, so RefusedInput can be checked against it.
class RefusedInputTest : public ::testing::TestWithParam<RefusalRow> {
protected:
    // What the Go shows first: its raised failure, else its first message.
    static std::optional<std::string> GoRefusal(const RefusalRow& row) {
        RecordingMessages messages;
        RecordingCanvas picture;
        // The recording sink and canvas capture whatever the Go shows; the two trailing members
        // are left value-initialised.
        Services services{messages, picture, row.separator, {}, {}};
        Grapher grapher;
        // The grapher is given a picture size before the click.
        grapher.Resize(200, 100, 208);
        Boxes boxes = Typed(row);
        // An overflow surfaces as a thrown exception rather than a message, so both paths are
        // caught and compared as one string.
        try {
            grapher.GoButtonClick(boxes, services);
        } catch (const std::exception& failure) {
            return std::string(failure.what());
        }
        // Neither a throw nor a message counts as acceptance, matching nullopt in the rows.
        if (messages.texts.empty()) return std::nullopt;
        return messages.texts.front();
    }
};

// Both the advance check and the Go must give the row's refusal, so neither can drift from the
// other unnoticed.
TEST_P(RefusedInputTest, TellsWhatTheGoWouldShow) {
    const RefusalRow& row = GetParam();
    EXPECT_EQ(RefusedInput(Typed(row), row.separator, {}), row.refusal);
    EXPECT_EQ(GoRefusal(row), row.refusal);
}

// gtest parameter names may hold only letters, digits and underscores, so every other character of
// the row name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Rows, RefusedInputTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RefusalRow>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// "SIN X" lowered would be "sin x", which the row table shows is refused. The stub lowers it to
// "x" instead, and the input is then accepted. This shows the lowered text, not the typed one, is
// what gets checked, and that the lowering function is called exactly once.
TEST(RefusedInput, LowerCasesByTheWindowsLocale) {
    const Boxes typed = Typed({"upper case", "SIN X", "0", "1", "", 0, std::nullopt});
    int lowered = 0;
    const auto lower = [&lowered](const std::string&) {
        ++lowered;
        return std::string("x");
    };
    EXPECT_EQ(RefusedInput(typed, ".", lower), std::nullopt);
    EXPECT_EQ(lowered, 1);
}

}  // namespace
}  // namespace kurvex
