// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "engine_rig.h"

namespace lottavo {
namespace {

class ListBatchTest : public ::testing::Test, public EngineRig {
protected:
    void SetUp() override {
        errno = 0;
        // A seed inside the accepted 0 to 32000 range, so every list in these tests is made.
        engine.setUSeedStr("12345");
    }

    // Makes up to `count` lists, keeping each, and stops after `stopAfter` when given.
    int32_t make(int32_t count, std::size_t stopAfter = SIZE_MAX) {
        // The callback keeps each list and returns whether to continue. The default SIZE_MAX never
        // stops it. With stopAfter 2, the second list makes size 2 < 2 false, and makeLists ends
        // there.
        return makeLists(engine, err, count, [&](const MadeListC& list) {
            lists.push_back(list);
            return lists.size() < stopAfter;
        });
    }

    std::vector<MadeListC> lists;
};

// The numbers of a list's lines "NN  dddddddddd = XXXXXXXX" in what it added to the text.
std::vector<uint32_t> numbersInText(const std::string& cumulated) {
    // Scans only the first list header it finds, then exactly kEntryCount lines, and breaks. Any
    // malformed line, wrong entry number or decimal and hex that disagree gives an empty vector,
    // so the comparison fails.
    std::vector<uint32_t> numbers;
    for (std::size_t at = cumulated.find("List #"); at != std::string::npos;) {
        at = cumulated.find('\n', at) + 1;
        for (int line = 0; line < RandomizeC::kEntryCount; ++line) {
            unsigned entry = 0, decimal = 0, hex = 0;
            if (std::sscanf(cumulated.c_str() + at, "%2u  %10u = %8X", &entry, &decimal, &hex) !=
                    3 ||
                entry != static_cast<unsigned>(line) || decimal != hex) {
                return {};
            }
            numbers.push_back(decimal);
            at = cumulated.find('\n', at) + 1;
        }
        break;
    }
    return numbers;
}

TEST_F(ListBatchTest, EachListAddsItsPartOfTheCumulativeTextAndItsNumbers) {
    ASSERT_EQ(make(3), 0);
    ASSERT_EQ(lists.size(), 3u);
    std::string joined;
    for (std::size_t n = 0; n < lists.size(); ++n) {
        EXPECT_EQ(lists[n].number, static_cast<int32_t>(n + 1));
        const std::vector<uint32_t> numbers = numbersInText(lists[n].cumulated);
        EXPECT_EQ(numbers, std::vector<uint32_t>(lists[n].values.begin(), lists[n].values.end()));
        joined += lists[n].cumulated;
    }
    // The parts, joined in order, rebuild the whole cumulative text, so each part holds only what
    // its own list added.
    EXPECT_EQ(joined, engine.getTextPtr());
    // Only the first part carries the session header.
    EXPECT_EQ(lists[0].cumulated.rfind("Cumulated lists this session", 0), 0u);
    EXPECT_EQ(lists[2].cumulated.rfind("\n\nList #003:\n", 0), 0u);
    // the same waits and the same list box a press of Generate gives
    EXPECT_EQ(std::count(waits.waits.begin(), waits.waits.end(), RandomizeC::kListWait),
              3 * RandomizeC::kValueCount);
    EXPECT_EQ(box.shown.size(), 3u);
}

TEST_F(ListBatchTest, StopsWhenToldWithTheListsMadeSoFar) {
    // Asking for 10 but stopping after 2 leaves the list number at 2, so no third list was begun.
    ASSERT_EQ(make(10, 2), 0);
    EXPECT_EQ(lists.size(), 2u);
    EXPECT_EQ(engine.getListNum(), 2);
}

TEST_F(ListBatchTest, ARefusedSeedMakesNoListAndGivesItsStatus) {
    engine.setUSeedStr("32001");
    // 32001 is above the range, so the status is -4, no callback runs and the list number stays 0.
    // The refusal still shows one error box.
    EXPECT_EQ(make(3), -4);
    EXPECT_TRUE(lists.empty());
    EXPECT_EQ(engine.getListNum(), 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].caption, "Lottavo ERROR");
}

}  // namespace
}  // namespace lottavo
