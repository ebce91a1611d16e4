// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "practice_words.h"

namespace quorvel {
namespace {

const std::vector<Question> kFive{{7, 8}, {6, 9}, {4, 7}, {12, 3}, {9, 9}};

bool Before(const Question& x, const Question& y) {
    return x.a != y.a ? x.a < y.a : x.b < y.b;
}

std::string Text(const std::vector<Question>& products) {
    std::string text;
    for (const Question& product : products) {
        text += std::to_string(product.a) + "x" + std::to_string(product.b) + " ";
    }
    return text;
}

// The products a round asks, answering each right at once.
std::vector<Question> AskedAllRight(PracticeRound round) {
    std::vector<Question> asked;
    while (!round.Done() && asked.size() < 100) {
        asked.push_back(round.Current());
        round.AnswerRight();
    }
    return asked;
}

TEST(PracticeRound, AsksTheWholeSetInAMixedOrderTheSameForTheSameSeed) {
    std::set<std::string> orders;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const std::vector<Question> asked = AskedAllRight(PracticeRound(kFive, std::mt19937(seed)));
        // Two passes of the set, each pass every product once, the second as the first.
        ASSERT_EQ(asked.size(), 10u);
        const std::vector<Question> first(asked.begin(), asked.begin() + 5);
        EXPECT_EQ(std::vector<Question>(asked.begin() + 5, asked.end()), first);
        std::vector<Question> sorted = first, expected = kFive;
        std::sort(sorted.begin(), sorted.end(), Before);
        std::sort(expected.begin(), expected.end(), Before);
        EXPECT_EQ(sorted, expected);
        orders.insert(Text(first));
        EXPECT_EQ(AskedAllRight(PracticeRound(kFive, std::mt19937(seed))), asked);
    }
    EXPECT_GT(orders.size(), 5u);  // mixed, not one order for every seed
}

TEST(PracticeRound, EachProductLeavesAfterTwoRightAnswersAndTheRoundEnds) {
    PracticeRound round({{7, 8}, {6, 9}}, std::mt19937(3));
    std::map<int, int> rights;  // by product
    EXPECT_EQ(round.Left(), 2u);
    while (!round.Done()) {
        const Question shown = round.Current();
        ++rights[shown.a * 100 + shown.b];
        round.AnswerRight();
        // A product is gone once it was right twice, and only then.
        std::size_t twice = 0;
        for (const auto& [product, count] : rights) twice += count >= 2;
        EXPECT_EQ(round.Left(), 2u - twice);
    }
    EXPECT_EQ(rights, (std::map<int, int>{{609, 2}, {708, 2}}));
    EXPECT_EQ(round.Tries(), 4);

    PracticeRound none({}, std::mt19937(1));
    EXPECT_TRUE(none.Done());
    EXPECT_EQ(none.Tries(), 0);
}

// A wrong answer keeps the product on show; once it is right it comes back two or three
// questions later, with one or two others between, and needs a right answer there to leave.
TEST(PracticeRound, AProductAnsweredWrongComesBackTwoOrThreeQuestionsLater) {
    std::set<std::size_t> distances;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        PracticeRound round(kFive, std::mt19937(seed));
        const Question missed = round.Current();
        round.AnswerWrong();
        EXPECT_EQ(round.Current(), missed);
        round.AnswerWrong();
        EXPECT_EQ(round.Current(), missed);
        round.AnswerRight();
        std::vector<Question> asked;
        while (!round.Done()) {
            asked.push_back(round.Current());
            round.AnswerRight();
        }
        const auto back = std::find(asked.begin(), asked.end(), missed);
        ASSERT_NE(back, asked.end());
        const auto distance = static_cast<std::size_t>(back - asked.begin()) + 1;
        EXPECT_TRUE(distance == 2 || distance == 3) << "seed " << seed << ": " << distance;
        distances.insert(distance);
        // Right once after the wrong answers, right again where it came back: gone after that.
        EXPECT_EQ(std::count(asked.begin(), asked.end(), missed), 1);
        EXPECT_EQ(asked.size(), 4u + 5u);  // the four others twice, the missed one once more
        EXPECT_EQ(round.Tries(), 3 + 9);
    }
    EXPECT_EQ(distances, (std::set<std::size_t>{2, 3}));
}

// Missed when it was about to leave, a product still comes back.
TEST(PracticeRound, AProductMissedOnItsSecondAskingStillComesBack) {
    PracticeRound round({{7, 8}}, std::mt19937(9));
    round.AnswerRight();
    EXPECT_EQ(round.Current(), (Question{7, 8}));  // alone, it is asked again at once
    round.AnswerWrong();
    round.AnswerRight();
    ASSERT_FALSE(round.Done());
    EXPECT_EQ(round.Current(), (Question{7, 8}));
    round.AnswerRight();
    EXPECT_TRUE(round.Done());
    EXPECT_EQ(round.Tries(), 4);
}

// With fewer products left than the distance, it comes back after all of them.
TEST(PracticeRound, ComesBackSoonerWhenFewerAreLeft) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        PracticeRound round({{7, 8}, {6, 9}}, std::mt19937(seed));
        const Question missed = round.Current();
        round.AnswerWrong();
        round.AnswerRight();
        ASSERT_NE(round.Current(), missed);
        round.AnswerRight();
        EXPECT_EQ(round.Current(), missed) << "seed " << seed;
    }
}

// The rule the button's description, the README and the manual page state, one product alone
// in a round (R right, W wrong): it leaves after two right answers with no wrong one between,
// the right answer that follows a wrong one being the first.
struct AnswersToLeave {
    const char* name;
    const char* answers;  // the round is done after the last and not before
};

class PracticeRoundRule : public testing::TestWithParam<AnswersToLeave> {};

TEST_P(PracticeRoundRule, AProductLeavesOnceAnsweredRightTwiceInARow) {
    PracticeRound round({{7, 8}}, std::mt19937(5));
    const std::string answers = GetParam().answers;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        ASSERT_FALSE(round.Done()) << "done before answer " << i + 1;
        if (answers[i] == 'W') {
            round.AnswerWrong();
        } else {
            round.AnswerRight();
        }
    }
    EXPECT_TRUE(round.Done());
    EXPECT_EQ(round.Tries(), static_cast<int>(answers.size()));
}

INSTANTIATE_TEST_SUITE_P(Answers, PracticeRoundRule,
                         testing::Values(AnswersToLeave{"RightTwice", "RR"},
                                         AnswersToLeave{"WrongFirst", "WRR"},
                                         AnswersToLeave{"WrongOnItsSecondAsking", "RWRR"},
                                         AnswersToLeave{"WrongTwiceInOneAsking", "RWWRR"},
                                         AnswersToLeave{"WrongWhereItCameBack", "WRWRR"}),
                         [](const testing::TestParamInfo<AnswersToLeave>& info) {
                             return info.param.name;
                         });

TEST(PracticeWords, TellTheProductsTheRuleAndTheTries) {
    EXPECT_EQ(PractisedLine(9), "All practised \u2014 well done! It took 9 tries.");
    EXPECT_EQ(PractisedLine(1), "All practised \u2014 well done! It took 1 try.");
    EXPECT_EQ(PractiseTheseDescription({{7, 8}}),
              "Asks 7 X 8 again, until it is answered right twice in a row.");
    EXPECT_EQ(PractiseTheseDescription({{7, 8}, {6, 9}, {12, 4}}),
              "Asks 7 X 8, 6 X 9 and 12 X 4 again, each until it is answered right twice in a "
              "row.");
}

// The button and the line below the products this run missed name what the round holds beyond
// them.
struct RoundWords {
    const char* name;
    std::vector<Question> thisRun;
    std::vector<Question> set;
    std::string caption;
    std::string more;
};

class PractiseWords : public testing::TestWithParam<RoundWords> {};

TEST_P(PractiseWords, NameWhatTheRoundHoldsBeyondThoseListed) {
    const RoundWords& words = GetParam();
    EXPECT_EQ(PractiseButtonCaption(words.thisRun), words.caption);
    EXPECT_EQ(PractiseMoreLine(words.thisRun, words.set), words.more);
}

std::vector<Question> TwelveOf(int a) {
    std::vector<Question> products;
    for (int b = 1; b <= 12; ++b) products.push_back({a, b});
    return products;
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, PractiseWords,
    testing::Values(
        RoundWords{"OnlyThisRun", {{2, 3}, {4, 4}}, {{2, 3}, {4, 4}}, "Practise These", ""},
        RoundWords{"TenMoreFromBefore",
                   {{2, 3}, {4, 4}},
                   {{2, 3},
                    {4, 4},
                    {12, 1},
                    {12, 2},
                    {12, 3},
                    {12, 4},
                    {12, 5},
                    {12, 6},
                    {12, 7},
                    {12, 8},
                    {12, 9},
                    {12, 10}},
                   "Practise These",
                   "\u2026and 10 more you missed before"},
        RoundWords{"OneMore",
                   {{7, 8}},
                   {{7, 8}, {6, 9}},
                   "Practise These",
                   "\u2026and 1 more you missed before"},
        RoundWords{"ThisRunMissedMoreThanTheRoundHolds",
                   [] {
                       std::vector<Question> missed = TwelveOf(11);
                       missed.push_back({12, 12});
                       return missed;
                   }(),
                   TwelveOf(11), "Practise These", ""},
        RoundWords{"OnlyEarlierMistakes", {}, {{4, 4}, {5, 1}}, "Practise Earlier Mistakes", ""}),
    [](const testing::TestParamInfo<RoundWords>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
