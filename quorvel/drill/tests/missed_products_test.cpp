// SPDX-License-Identifier: GPL-3.0-or-later
#include "missed_products.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_name.h"

namespace quorvel {
namespace {

// Answers in these runs use a full stop as the decimal mark and the ASCII signs.
const NumberFormat kFullStop{".", "-", "+"};

// A run played as typed: each answer goes to the question on show, which moves on only when the
// answer is right, exactly as the question window walks the table.
struct TypedRun {
    // The table's top factor is passed to TestAnswer, and it decides which question follows which.
    // The answers are typed in order, and the line is what PractiseLine must give.
    std::string name;
    std::int16_t topFactor;
    std::vector<std::string> answers;
    std::string line;
};

// Types the run's answers, then, for a table done, the right answer to every question left.
MissedProducts Play(const TypedRun& run, bool finish) {
    // Each typed answer is checked against the question on show and recorded with its outcome. The
    // shown question then becomes check.next.
    MissedProducts missed;
    Question question = kFirstQuestion;
    const auto type = [&](const std::string& answer) {
        const AnswerCheck check = TestAnswer(run.topFactor, question, answer, kFullStop);
        missed.Record(question, check.outcome);
        question = check.next;
        return check.outcome;
    };
    for (const std::string& answer : run.answers) type(answer);
    // With finish set, the loop types the right product for each remaining question until the
    // outcome is RightAndComplete. This leaves the table done whatever the typed answers were.
    while (finish &&
           type(std::to_string(question.a * question.b)) != AnswerOutcome::RightAndComplete) {
    }
    return missed;
}

class MissedProductsTest : public ::testing::TestWithParam<TypedRun> {};

TEST_P(MissedProductsTest, ListsTheProductsAnsweredWrongInQuestionOrderEachOnce) {
    const TypedRun& run = GetParam();
    // With the table finished, the flag passed to PractiseLine is true, so a run with nothing
    // missed gives the praise line.
    EXPECT_EQ(PractiseLine(Play(run, true), true), run.line);
}

// Left after the answers typed, before the table was done: the same products, but no praise
// when none was missed.
TEST_P(MissedProductsTest, PraisesNoRunLeftEarly) {
    const TypedRun& run = GetParam();
    const std::string praise = "No mistakes \u2014 well done!";
    // The expected line is the run's own line, except that the praise becomes an empty text.
    EXPECT_EQ(PractiseLine(Play(run, false), false), run.line == praise ? "" : run.line);
}

// With top factor 5, the questions go 2 X 1 up to 2 X 5, then 3 X 1. In the run of several, 3 is
// wrong for 2 X 1, 7 is wrong for 2 X 3, and 4 is wrong for 3 X 1; each stays on show until
// answered right. With top factor 12, the answers 2 to 12 clear 2 X 1 to 2 X 6, and 13 is wrong
// for 2 X 7. Empty and non-number answers leave the question in place and are not recorded as
// missed.
INSTANTIATE_TEST_SUITE_P(
    Runs, MissedProductsTest,
    ::testing::Values(TypedRun{"none missed", 5, {"2", "4", "6"}, "No mistakes \u2014 well done!"},
                      TypedRun{"no answer at all", 5, {}, "No mistakes \u2014 well done!"},
                      TypedRun{"one missed", 5, {"2", "5", "4"}, "Practise these: 2 X 2"},
                      TypedRun{"several in question order",
                               5,
                               {"3", "2", "4", "7", "6", "8", "10", "4", "3"},
                               "Practise these: 2 X 1, 2 X 3, 3 X 1"},
                      TypedRun{"repeated wrong answers counted once",
                               5,
                               {"2", "5", "5", "3", "4"},
                               "Practise these: 2 X 2"},
                      TypedRun{"factors in the order asked",
                               12,
                               {"2", "4", "6", "8", "10", "12", "13", "14"},
                               "Practise these: 2 X 7"},
                      TypedRun{"empty and not-a-number answers not counted",
                               5,
                               {"", "six", " ", "2", "", "x", "4"},
                               "No mistakes \u2014 well done!"},
                      TypedRun{"a wrong number after empty and not-a-number counted",
                               5,
                               {"", "six", "3", "2"},
                               "Practise these: 2 X 1"}),
    NamedBy<&TypedRun::name>{});

// Beyond the first rows: a product asked late, in a wider band, is written as shown, A first.
TEST(MissedProductsRecord, KeepsTheFactorsAsAskedAndTellsOrderedProductsApart) {
    // Products keep the order they were first recorded, each once. The second 12 X 11 is dropped,
    // while 7 X 8 and 8 X 7 stay apart because the factor order counts.
    MissedProducts missed;
    missed.Record({12, 11}, AnswerOutcome::Wrong);
    missed.Record({7, 8}, AnswerOutcome::Wrong);
    missed.Record({8, 7}, AnswerOutcome::Wrong);
    missed.Record({12, 11}, AnswerOutcome::Wrong);
    EXPECT_EQ(PractiseLine(missed, false), "Practise these: 12 X 11, 7 X 8, 8 X 7");
    EXPECT_EQ(missed.Questions(), (std::vector<Question>{{12, 11}, {7, 8}, {8, 7}}));
}

// An outcome, and whether recording a product with it should add that product to the list.
struct OutcomeRow {
    std::string name;
    AnswerOutcome outcome;
    bool counted;
};

class MissedProductsOutcomeTest : public ::testing::TestWithParam<OutcomeRow> {};

// One product recorded with one outcome: the list holds it only when the outcome is Wrong.
TEST_P(MissedProductsOutcomeTest, OnlyAWrongNumberCounts) {
    const OutcomeRow& row = GetParam();
    MissedProducts missed;
    missed.Record({6, 9}, row.outcome);
    EXPECT_EQ(missed.Questions().size(), row.counted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, MissedProductsOutcomeTest,
                         ::testing::Values(OutcomeRow{"empty", AnswerOutcome::Empty, false},
                                           OutcomeRow{"no number", AnswerOutcome::NoNumber, false},
                                           OutcomeRow{"wrong", AnswerOutcome::Wrong, true},
                                           OutcomeRow{"right", AnswerOutcome::Right, false},
                                           OutcomeRow{"right and complete",
                                                      AnswerOutcome::RightAndComplete, false}),
                         NamedBy<&OutcomeRow::name>{});

}  // namespace
}  // namespace quorvel
