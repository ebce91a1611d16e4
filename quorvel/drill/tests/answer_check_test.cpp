// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_name.h"

namespace quorvel {
namespace {

// The two formats differ only in their first field, which the cases below show acting as the
// decimal mark: "6,0" is no number under kFullStop but a right answer under kComma.
const NumberFormat kFullStop{".", "-", "+"};
const NumberFormat kComma{",", "-", "+"};

// The right answer as the child would type it, e.g. {7, 8} gives "56".
std::string ProductText(Question question) {
    return std::to_string(question.a * question.b);
}

// --- the order of questions ------------------------------------------------------------------

struct Band {
    const char* name;
    std::int16_t topFactor;
    // How many questions a run of right answers asks: rows 2 to the top factor, each of top-factor
    // questions.
    size_t questions;
    Question last;
    // The question after a right 2 X 5, which tells whether row 2 ends at 5 (then row 3 starts) or
    // goes on to 2 X 6.
    Question afterTwoTimesFive;
};

class BandSequenceTest : public ::testing::TestWithParam<Band> {};

// Starts at kFirstQuestion and answers each question rightly, expecting rows from 2 up, each with
// b from 1 to the top factor; the last right answer reports RightAndComplete and points one row
// past the table.
TEST_P(BandSequenceTest, RightAnswersWalkTheTableRowByRowFromTwoTimesOne) {
    const Band& band = GetParam();
    std::vector<Question> expected;
    for (int a = 2; a <= band.topFactor; ++a) {
        for (int b = 1; b <= band.topFactor; ++b) expected.push_back({a, b});
    }

    std::vector<Question> asked;
    Question question = kFirstQuestion;
    // The guard stops a sequence that never completes, so the size check below fails instead of
    // the test hanging; 132 questions is far below it.
    for (size_t guard = 0; guard < 1000; ++guard) {
        asked.push_back(question);
        const AnswerCheck check =
            TestAnswer(band.topFactor, question, ProductText(question), kFullStop);
        if (check.outcome == AnswerOutcome::RightAndComplete) {
            EXPECT_EQ(check.next, (Question{band.topFactor + 1, 1}));
            break;
        }
        // ASSERT ends the test at the first outcome that is not Right, naming the question that
        // gave it.
        ASSERT_EQ(check.outcome, AnswerOutcome::Right) << question.a << " X " << question.b;
        question = check.next;
    }
    EXPECT_EQ(asked.size(), band.questions);
    EXPECT_EQ(asked.back(), band.last);
    EXPECT_EQ(asked, expected);
}

TEST_P(BandSequenceTest, TwoTimesFiveIsFollowedByTheBandsNextQuestion) {
    const Band& band = GetParam();
    const AnswerCheck check = TestAnswer(band.topFactor, {2, 5}, "10", kFullStop);
    EXPECT_EQ(check.outcome, AnswerOutcome::Right);
    EXPECT_EQ(check.next, band.afterTwoTimesFive);
}

TEST_P(BandSequenceTest, OnlyTheLastQuestionCompletesTheTable) {
    const Band& band = GetParam();
    // The question before the last, e.g. 12 X 11 in the older band: its right answer must not yet
    // complete the table.
    const Question beforeLast{band.topFactor, band.topFactor - 1};
    EXPECT_EQ(TestAnswer(band.topFactor, beforeLast, ProductText(beforeLast), kFullStop).outcome,
              AnswerOutcome::Right);
    // A wrong answer to the last question leaves the table open.
    EXPECT_EQ(TestAnswer(band.topFactor, band.last, "1", kFullStop).outcome, AnswerOutcome::Wrong);
}

// The counts follow from the walk: rows 2 to 5 of five questions give 20, rows 2 to 12 of twelve
// give 132.
INSTANTIATE_TEST_SUITE_P(Bands, BandSequenceTest,
                         ::testing::Values(Band{"Young", kYoungTopFactor, 20, {5, 5}, {3, 1}},
                                           Band{"Old", kOldTopFactor, 132, {12, 12}, {2, 6}}),
                         NamedBy<&Band::name>());

// --- the answer forms, asked 2 X 3 in the younger band ---------------------------------------

enum class Mark { FullStop, Comma };

struct Form {
    Mark mark;
    const char* text;
    AnswerOutcome outcome;
};

class AnswerFormTest : public ::testing::TestWithParam<Form> {};

// Each case asks 2 X 3, whose answer is 6: only a Right outcome moves on to 2 X 4; Wrong and
// NoNumber keep 2 X 3.
TEST_P(AnswerFormTest, GivesTheOutcomeAndMovesOnOnlyWhenRight) {
    const Form& form = GetParam();
    const NumberFormat& format = form.mark == Mark::FullStop ? kFullStop : kComma;
    const AnswerCheck check = TestAnswer(kYoungTopFactor, {2, 3}, form.text, format);
    EXPECT_EQ(check.outcome, form.outcome);
    const Question expectedNext =
        form.outcome == AnswerOutcome::Right ? Question{2, 4} : Question{2, 3};
    EXPECT_EQ(check.next, expectedNext);
}

// Short names that keep each case of the tables below on one line.
constexpr AnswerOutcome kRight = AnswerOutcome::Right;
constexpr AnswerOutcome kWrong = AnswerOutcome::Wrong;
constexpr AnswerOutcome kNoNumber = AnswerOutcome::NoNumber;

// Leading zeros, a plus sign, blanks and tabs around the number, a trailing mark and a zero
// fraction all read as 6; "-6", ".6" and "60" are numbers but wrong, while exponents, hex, inf,
// nan, a trailing newline and a comma mark are no number.
INSTANTIATE_TEST_SUITE_P(
    FullStopLocale, AnswerFormTest,
    ::testing::Values(
        Form{Mark::FullStop, "6", kRight}, Form{Mark::FullStop, "06", kRight},
        Form{Mark::FullStop, "+6", kRight}, Form{Mark::FullStop, " 6 ", kRight},
        Form{Mark::FullStop, "\t6  ", kRight}, Form{Mark::FullStop, "6.0", kRight},
        Form{Mark::FullStop, "6.", kRight}, Form{Mark::FullStop, "006.000", kRight},
        Form{Mark::FullStop, " +6.0 ", kRight},
        // read in double precision, as any decimal text is
        Form{Mark::FullStop, "6.00000000000000000001", kRight}, Form{Mark::FullStop, "7", kWrong},
        Form{Mark::FullStop, "-6", kWrong}, Form{Mark::FullStop, "5.9", kWrong},
        Form{Mark::FullStop, ".6", kWrong}, Form{Mark::FullStop, "60", kWrong},
        Form{Mark::FullStop, "0", kWrong}, Form{Mark::FullStop, "six", kNoNumber},
        Form{Mark::FullStop, " ", kNoNumber}, Form{Mark::FullStop, "   ", kNoNumber},
        Form{Mark::FullStop, "6,0", kNoNumber}, Form{Mark::FullStop, "6 0", kNoNumber},
        Form{Mark::FullStop, "6a", kNoNumber}, Form{Mark::FullStop, "6e0", kNoNumber},
        Form{Mark::FullStop, "0x6", kNoNumber}, Form{Mark::FullStop, "+", kNoNumber},
        Form{Mark::FullStop, ".", kNoNumber}, Form{Mark::FullStop, "+-6", kNoNumber},
        Form{Mark::FullStop, "--6", kNoNumber}, Form{Mark::FullStop, "- 6", kNoNumber},
        Form{Mark::FullStop, "6-", kNoNumber}, Form{Mark::FullStop, "6.0.0", kNoNumber},
        Form{Mark::FullStop, "\xef\xbc\x96", kNoNumber}, Form{Mark::FullStop, "6\n", kNoNumber},
        Form{Mark::FullStop, "inf", kNoNumber}, Form{Mark::FullStop, "nan", kNoNumber}),
    NamedBy<&Form::text>());

// With a comma mark, "6,0" is right and "6.0" no number; " -6,0" reads as a number that is wrong.
INSTANTIATE_TEST_SUITE_P(
    CommaLocale, AnswerFormTest,
    ::testing::Values(Form{Mark::Comma, "6", kRight}, Form{Mark::Comma, "06", kRight},
                      Form{Mark::Comma, "+6", kRight}, Form{Mark::Comma, " 6 ", kRight},
                      Form{Mark::Comma, "6,0", kRight}, Form{Mark::Comma, " -6,0", kWrong},
                      Form{Mark::Comma, "6,5", kWrong}, Form{Mark::Comma, "6.0", kNoNumber},
                      Form{Mark::Comma, "6.000", kNoNumber}, Form{Mark::Comma, "six", kNoNumber},
                      Form{Mark::Comma, " ", kNoNumber}),
    NamedBy<&Form::text>());

// An empty answer is its own outcome, apart from the NoNumber of blank text, and keeps the same
// question.
TEST(AnswerCheckTest, AnEmptyAnswerIsNeitherNumberNorWrong) {
    const AnswerCheck check = TestAnswer(kOldTopFactor, {7, 8}, "", kFullStop);
    EXPECT_EQ(check.outcome, AnswerOutcome::Empty);
    EXPECT_EQ(check.next, (Question{7, 8}));
}

// A 1 with 400 zeros is above the largest double, about 1.8e308, so it reads as no number; 300
// nines, about 1e300, still fits.
TEST(AnswerCheckTest, NumbersBeyondTheRangeOfADoubleAreNoNumber) {
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(TestAnswer(kYoungTopFactor, {2, 3}, huge, kFullStop).outcome,
              AnswerOutcome::NoNumber);
    // A long number a double can hold is a wrong answer, not an error.
    EXPECT_EQ(TestAnswer(kYoungTopFactor, {2, 3}, std::string(300, '9'), kFullStop).outcome,
              AnswerOutcome::Wrong);
}

}  // namespace
}  // namespace quorvel
