// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_name.h"

namespace quorvel {
namespace {

// A run of `band` in the record that missed `products`, in that order.
FinishedRun Missed(int band, std::vector<Question> products) {
    // Only the band and the missed products vary between these runs. The timestamp and the third
    // field are fixed, and the fourth field is the number of products missed.
    return {"2026-12-10T09:00:00", band, 100, static_cast<int>(products.size()),
            std::move(products)};
}

// The products missed in this run, the earlier runs in the record, and the practice set
// PracticeSet must build from them.
struct SetCase {
    std::string name;
    std::vector<Question> thisRun;
    std::vector<FinishedRun> record;  // oldest first
    std::vector<Question> set;
};

class PracticeSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(PracticeSetTest, ThisRunsFirstThenTheBandsMostMissedEachOnce) {
    const SetCase& row = GetParam();
    // The third argument is the band whose runs are counted. Runs of band 5 in the cases below are
    // ignored.
    EXPECT_EQ(PracticeSet(row.thisRun, row.record, 12), row.set);
}

// Eleven runs of the band: the oldest missed 9x9 and is past the last ten.
std::vector<FinishedRun> ElevenRuns() {
    // The oldest run missed 9 X 9, and the ten after it all missed 3 X 4. Only the last ten count,
    // so 9 X 9 is left out.
    std::vector<FinishedRun> runs{Missed(12, {{9, 9}})};
    for (int i = 0; i < 10; ++i) runs.push_back(Missed(12, {{3, 4}}));
    return runs;
}

// In the most-missed case, 8 X 7, missed in two runs, comes first. The rest were missed once each
// and follow newest run first: 2 X 2, then 5 X 5, 6 X 6 and 3 X 4. In the case after it, this
// run's 11 X 12 and 6 X 9 lead, and 6 X 9 is not repeated although the record missed it three
// times.
INSTANTIATE_TEST_SUITE_P(
    Sets, PracticeSetTest,
    ::testing::Values(
        SetCase{"nothing missed anywhere", {}, {Missed(12, {}), Missed(5, {{2, 3}})}, {}},
        SetCase{"this run only, in the order asked", {{7, 8}, {6, 9}}, {}, {{7, 8}, {6, 9}}},
        SetCase{"the record only", {}, {Missed(12, {{4, 7}})}, {{4, 7}}},
        SetCase{"most missed first, then the more lately missed",
                {},
                {Missed(12, {{3, 4}, {8, 7}}), Missed(12, {{6, 6}}), Missed(12, {{8, 7}, {5, 5}}),
                 Missed(12, {{2, 2}})},
                {{8, 7}, {2, 2}, {5, 5}, {6, 6}, {3, 4}}},
        SetCase{"this run's before more often missed ones, and never twice",
                {{11, 12}, {6, 9}},
                {Missed(12, {{4, 7}, {6, 9}}), Missed(12, {{4, 7}, {6, 9}}),
                 Missed(12, {{11, 12}, {6, 9}})},
                {{11, 12}, {6, 9}, {4, 7}}},
        SetCase{"a product named twice in one run counts once",
                {},
                {Missed(12, {{5, 5}}), Missed(12, {{3, 3}, {3, 3}, {3, 3}})},
                {{3, 3}, {5, 5}}},
        SetCase{"the other band's runs do not count",
                {{2, 5}},
                {Missed(5, {{3, 3}}), Missed(12, {{10, 10}}), Missed(5, {{4, 4}})},
                {{2, 5}, {10, 10}}},
        SetCase{"only the band's last ten runs", {}, ElevenRuns(), {{3, 4}}}),
    NamedBy<&SetCase::name>());

// Nine products from this run fill the first nine places. The record's runs missed each product
// once, so the newest run (A = 7) gives its two in the order asked, and the run before it gives 6
// X 12.
TEST(PracticeSet, HoldsAtMostTwelveThisRunsFirst) {
    std::vector<Question> thisRun;
    for (int b = 1; b <= 9; ++b) thisRun.push_back({7, b});
    std::vector<FinishedRun> record;
    for (int a = 2; a <= 7; ++a) record.push_back(Missed(12, {{a, 12}, {a, 11}}));
    const std::vector<Question> set = PracticeSet(thisRun, record, 12);
    ASSERT_EQ(set.size(), kPracticeSetMost);
    EXPECT_EQ(std::vector<Question>(set.begin(), set.begin() + 9), thisRun);
    // Each missed once: the newest run's first, in the order asked.
    EXPECT_EQ(set[9], (Question{7, 12}));
    EXPECT_EQ(set[10], (Question{7, 11}));
    EXPECT_EQ(set[11], (Question{6, 12}));

    // Thirteen products from this run: the set keeps only the first twelve, and nothing from the
    // record is added.
    std::vector<Question> many;
    for (int b = 1; b <= 12; ++b) many.push_back({12, b});
    many.push_back({11, 1});
    EXPECT_EQ(PracticeSet(many, record, 12),
              std::vector<Question>(many.begin(), many.begin() + 12));
}

}  // namespace
}  // namespace quorvel
