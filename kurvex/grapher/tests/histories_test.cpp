// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "equation_history.h"
#include "limits_history.h"

namespace kurvex {
namespace {

// Three Goes are remembered, oldest first, so "cos(x)" is the newest.
class EquationHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* equation : {"sin(x)", "x^2", "cos(x)"}) history.Remember(equation);
    }
    EquationHistory history;
};

// Older takes the text in the box. Newer hands it back after the newest entry, and gives nothing
// past that.
TEST_F(EquationHistoryTest, OlderAndNewerWalkThroughTheGoesAndBackToTheTyping) {
    EXPECT_EQ(history.Older("tan("), "cos(x)");
    EXPECT_EQ(history.Older("cos(x)"), "x^2");
    EXPECT_EQ(history.Older("x^2"), "sin(x)");
    EXPECT_EQ(history.Older("sin(x)"), std::nullopt);  // the first Go's: it stays
    EXPECT_EQ(history.Newer(), "x^2");
    EXPECT_EQ(history.Newer(), "cos(x)");
    EXPECT_EQ(history.Newer(), "tan(");
    EXPECT_EQ(history.Newer(), std::nullopt);
}

// After Typed, Newer has nothing, and the next Older takes "x^3" as the text to return to.
TEST_F(EquationHistoryTest, TypingEndsTheWalkAndIsKept) {
    EXPECT_EQ(history.Older(""), "cos(x)");
    EXPECT_EQ(history.Older("cos(x)"), "x^2");
    history.Typed();  // the recalled x^2 edited to x^3
    EXPECT_EQ(history.Newer(), std::nullopt);
    EXPECT_EQ(history.Older("x^3"), "cos(x)");
    EXPECT_EQ(history.Newer(), "x^3");
}

// Remembering "x^2" again and then an empty equation adds nothing. The list walked back is sin(x),
// x^2, cos(x), x^2.
TEST_F(EquationHistoryTest, AGoAddsItsEquationOnceAndEndsTheWalk) {
    EXPECT_EQ(history.Older(""), "cos(x)");
    EXPECT_EQ(history.Older("cos(x)"), "x^2");
    history.Remember("x^2");  // Go pressed on a recalled equation
    history.Remember("x^2");
    history.Remember("");
    EXPECT_EQ(history.Older("x^2"), "x^2");
    EXPECT_EQ(history.Older("x^2"), "cos(x)");
    EXPECT_EQ(history.Older("cos(x)"), "x^2");
    EXPECT_EQ(history.Older("x^2"), "sin(x)");
}

TEST(EquationHistoryEmptyTest, NothingToWalkBeforeTheFirstGo) {
    EquationHistory history;
    EXPECT_EQ(history.Older("x"), std::nullopt);
    EXPECT_EQ(history.Newer(), std::nullopt);
}

// Pushes and pops are last in, first out. Pop gives nullopt whenever the history is empty.
TEST(LimitsHistoryTest, TheLatestComesBackFirst) {
    LimitsHistory history;
    EXPECT_TRUE(history.Empty());
    EXPECT_EQ(history.Pop(), std::nullopt);
    history.Push({"-2", "2", 1});
    history.Push({"-1.000", "0.500", 1});
    EXPECT_FALSE(history.Empty());
    EXPECT_EQ(history.Pop(), (ShownLimits{"-1.000", "0.500", 1}));
    EXPECT_EQ(history.Pop(), (ShownLimits{"-2", "2", 1}));
    EXPECT_TRUE(history.Empty());
    EXPECT_EQ(history.Pop(), std::nullopt);
}

}  // namespace
}  // namespace kurvex
