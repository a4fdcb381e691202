// Tests of the compact string list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "search/StringList.h"
#include "tests/support/StringListLines.h"

namespace zelka {
namespace {

// Checks the list through the text of its lines, whether they were appended, inserted or written
// straight into room the list hands out. Writing in place takes two steps: AppendRoom gives a
// place for a number of bytes, then AppendWritten turns the bytes used into one or more lines. The
// tests mix these ways because each must leave the list fit for the others.
TEST(StringListTest, InsertsAtAnyPositionAndAppends)
{
    TStringList list;
    list.Append("b");
    list.Insert(0, "a");
    // Position 2 equals the count here, so this insertion appends; the next one, at the same
    // position, pushes "d" to position 3.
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
    // With one line, positions 0 and 1 can be inserted at, but only position 0 can be read.
    EXPECT_THROW(list.Insert(2, "x"), TRangeError);
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"only"}));
}

TEST(StringListTest, LinesWrittenInPlaceJoinTheOthers)
{
    TStringList list;
    list.Append("first");
    // Enough lines to make the text grow several times under lines written in place.
    std::vector<std::string> expected{"first"};
    for (int i = 0; i < 200; ++i) {
        const std::string line = "line " + std::to_string(i);
        char* room = list.AppendRoom(line.size() + 5);
        std::copy(line.begin(), line.end(), room);
        std::fill_n(room + line.size(), 5, '#');  // written but not taken
        // The next line must start right after the bytes taken, so no '#' may show up in any line.
        list.AppendWritten(line.size());
        expected.push_back(line);
    }
    list.AppendRoom(3);
    // Taking no bytes still adds a line, an empty one.
    list.AppendWritten(0);
    expected.emplace_back();
    // Inserting near the front moves all the lines written in place, which must keep their bounds.
    list.Insert(1, "inserted");
    expected.insert(expected.begin() + 1, "inserted");
    EXPECT_EQ(LinesOf(list), expected);

    list.Clear();
    std::copy_n("abc", 3, list.AppendRoom(3));
    list.AppendWritten(2);
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"ab"}));
}

TEST(StringListTest, SeveralLinesWrittenInPlaceAtOnce)
{
    TStringList list;
    list.Append("first");
    std::copy_n("onetwothree", 11, list.AppendRoom(20));
    // The lengths cut the 11 letters in turn: 3, 3, 0 and 5 give "one", "two", an empty line and
    // "three".
    const std::array<std::uint32_t, 4> lengths = {3, 3, 0, 5};
    list.AppendWritten(lengths);
    list.Append("last");
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"first", "one", "two", "", "three", "last"}));
}

TEST(StringListTest, WritingBeyondTheRoomRaises)
{
    TStringList list;
    list.AppendRoom(4);
    EXPECT_THROW(list.AppendWritten(5), TRangeError);
    // The refused call did not use up the room, so this one succeeds and adds the empty line
    // expected first at the end.
    list.AppendWritten(0);
    // Room lasts only until the list changes.
    list.AppendRoom(4);
    list.Append("x");
    EXPECT_THROW(list.AppendWritten(1), TRangeError);
    // Lines that together take more than the room: none is appended.
    list.AppendRoom(4);
    // Each length fits the 4 bytes by itself, but the sum of 5 does not.
    const std::array<std::uint32_t, 2> lengths = {2, 3};
    EXPECT_THROW(list.AppendWritten(lengths), TRangeError);
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"", "x"}));
}

TEST(StringListTest, AppendsItsOwnLinesWhileGrowing)
{
    TStringList list;
    list.Append(std::string(100, 'a'));
    // The text to append comes from the list itself, so it must survive the list's growth during
    // the call.
    for (int i = 0; i < 20; ++i)
        list.Append(list[list.Count() - 1]);
    EXPECT_EQ(LinesOf(list), std::vector<std::string>(21, std::string(100, 'a')));
}

}  // namespace
}  // namespace zelka
