// Tests of the compact string list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StringList.h"
#include "StringListLines.h"
#include "ZelkaErrors.h"

namespace zelka {
namespace {

TEST(StringListTest, InsertsAtAnyPositionAndAppends)
{
    TStringList list;
    list.Append("b");
    list.Insert(0, "a");
    list.Insert(2, "d");
    list.Insert(2, "c");
    list.Append("");
    list.Append("|((1＋5)＋7)－3|= 10");
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"a", "b", "c", "d", "", "|((1＋5)＋7)－3|= 10"}));
}

TEST(StringListTest, ClearEmptiesAndTheListRefills)
{
    TStringList list;
    list.Append("first");
    list.Append("second");
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    list.Append("third");
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"third"}));
}

TEST(StringListTest, OutOfRangePositionsRaise)
{
    TStringList list;
    list.Append("only");
    EXPECT_THROW(list[1], TRangeError);
    EXPECT_THROW(list.Insert(2, "x"), TRangeError);
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"only"}));
}

}  // namespace
}  // namespace zelka
