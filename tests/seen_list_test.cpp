// Tests of the seen-list.
#include <gtest/gtest.h>

#include <string>

#include "SeenList.h"
#include "ZelkaErrors.h"

namespace zelka {
namespace {

// Checks that a text is new the first time and seen afterwards, through growth and up to the fixed
// capacity.
TEST(SeenListTest, NewOnceThenSeen)
{
    TSeenList seen;
    EXPECT_TRUE(seen.IsNew("|((9÷3)＋9)－2|"));
    EXPECT_FALSE(seen.IsNew("|((9÷3)＋9)－2|"));
    EXPECT_TRUE(seen.IsNew("|((9÷3)＋9)－1|"));
    // The empty string is an entry like the others and counts towards the three.
    EXPECT_TRUE(seen.IsNew(""));
    EXPECT_FALSE(seen.IsNew(""));
    EXPECT_EQ(seen.Count(), 3u);
}

TEST(SeenListTest, KeepsEverythingWhileGrowing)
{
    // Starting from 1 makes the list grow repeatedly; the second pass shows that no entry was
    // lost.
    TSeenList seen(1);
    for (int i = 0; i < 5000; ++i)
        ASSERT_TRUE(seen.IsNew(std::to_string(i))) << i;
    for (int i = 0; i < 5000; ++i)
        ASSERT_FALSE(seen.IsNew(std::to_string(i))) << i;
    EXPECT_EQ(seen.Count(), 5000u);
}

TEST(SeenListTest, CapacityIsSeenCapacity)
{
    TSeenList seen;
    for (std::size_t i = 0; i < TSeenList::SeenCapacity; ++i)
        ASSERT_TRUE(seen.IsNew(std::to_string(i)));
    // A full list still answers for a text it holds; a new one raises and leaves the count
    // unchanged.
    EXPECT_FALSE(seen.IsNew("0"));
    EXPECT_THROW(seen.IsNew("one too many"), TRangeError);
    EXPECT_EQ(seen.Count(), TSeenList::SeenCapacity);
}

}  // namespace
}  // namespace zelka
