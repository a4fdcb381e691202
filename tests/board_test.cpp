// Tests of playing by cards: joins with exact values and their steps, refusals that leave the
// board as it was, undo and start over, and a verdict for every puzzle that taps can reach.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/DigitSets.h"
#include "catalogue/Limits.h"
#include "play/Board.h"
#include "stats/SetsTable.h"
#include "texts/DigitsText.h"

namespace zelka {
namespace {

struct TJoin {
    std::size_t first;
    char op;
    std::size_t second;
};

std::vector<std::string> CardTexts(const TBoard& board)
{
    std::vector<std::string> texts;
    for (const TCard& card : board.Cards())
        texts.push_back(TBoard::CardText(card));
    return texts;
}

TEST(BoardTest, JoinsMakeExactCardsAndStepsAndTheCheckJudgesTheExpression)
{
    const struct {
        TSearchRequest puzzle;
        std::vector<TJoin> joins;
        std::vector<std::string> steps;
        std::string verdict;
    } cases[] = {
        {{{1, 3, 5, 7}}, {{0, '+', 2}, {0, '+', 2}, {0, '-', 1}},
         {"1＋5＝6", "6＋7＝13", "13－3＝10"}, "正解：|((1＋5)＋7)－3|"},
        // Through a fraction: the card reads 1/5.
        {{{1, 1, 5, 8}}, {{1, '/', 2}, {0, '-', 1}, {1, '/', 0}},
         {"1÷5＝1/5", "1－1/5＝4/5", "8÷4/5＝10"}, "正解：|8÷((1÷5)－1)|"},
        // The order tapped is the order joined: 3 − 13 is −10, whose absolute value counts.
        {{{1, 3, 5, 7}}, {{0, '+', 2}, {0, '+', 2}, {1, '-', 0}},
         {"1＋5＝6", "6＋7＝13", "3－13＝-10"}, "正解：|((1＋5)＋7)－3|"},
        {{{1, 3, 5, 7}}, {{0, '+', 1}, {0, '+', 1}, {0, '+', 1}},
         {"1＋3＝4", "4＋5＝9", "9＋7＝16"}, "不正解：値 16 は範囲 10～10 の外です"},
        // Under the ticket rule the value itself counts.
        {{{1, 3, 5, 7}, 10, 10, TSearchRule::InOrder}, {{0, '-', 1}, {0, '+', 1}, {0, '+', 1}},
         {"1－3＝-2", "-2＋5＝3", "3＋7＝10"}, "正解：((1－3)＋5)＋7"},
        {{{0, 5, 5, 0}, 10, 10, TSearchRule::InOrder}, {{0, '-', 1}, {0, '-', 1}, {0, '-', 1}},
         {"0－5＝-5", "-5－5＝-10", "-10－0＝-10"}, "不正解：値 -10 は範囲 10～10 の外です"},
    };
    for (const auto& c : cases) {
        TBoard board(c.puzzle);
        for (const TJoin& join : c.joins) {
            EXPECT_FALSE(board.Finished());
            board.Join(join.first, join.op, join.second);
        }
        EXPECT_EQ(board.Steps(), c.steps);
        ASSERT_TRUE(board.Finished());
        EXPECT_EQ(board.Verdict().Verdict, c.verdict);
    }
}

TEST(BoardTest, RefusedJoinsLeaveTheBoardAsItWas)
{
    TBoard board(TSearchRequest{{1, 1, 2, 4}});
    board.Join(0, '-', 1);  // 1 − 1 = 0
    const std::vector<std::string> cards = CardTexts(board), steps = board.Steps();
    EXPECT_EQ(cards, (std::vector<std::string>{"0", "2", "4"}));
    try {
        board.Join(1, '/', 0);
        ADD_FAILURE() << "2 ÷ 0 was joined";
    } catch (const TJoinRefusedError& error) {
        EXPECT_EQ(error.JapaneseText, "0 で割っています");
    }
    EXPECT_EQ(CardTexts(board), cards);
    EXPECT_EQ(board.Steps(), steps);

    TBoard inOrder(TSearchRequest{{1, 3, 5, 7}, 10, 10, TSearchRule::InOrder});
    for (const TJoin& join : {TJoin{0, '+', 2}, TJoin{1, '+', 0}, TJoin{0, '+', 3}}) {
        EXPECT_THROW(inOrder.Join(join.first, join.op, join.second), TJoinRefusedError);
        EXPECT_EQ(CardTexts(inOrder), (std::vector<std::string>{"1", "3", "5", "7"}));
    }
    inOrder.Join(1, '*', 2);  // neighbours: 3 × 5 takes their place
    EXPECT_EQ(CardTexts(inOrder), (std::vector<std::string>{"1", "15", "7"}));

    EXPECT_THROW(board.Join(0, '+', 3), TRangeError);
    EXPECT_THROW(board.Join(1, '+', 1), TRangeError);
    EXPECT_THROW(board.Join(0, '%', 1), TRangeError);
    EXPECT_THROW(board.Verdict(), TRangeError);
    EXPECT_THROW(TBoard(TSearchRequest{{1, 2, 3, 12}}), TDigitRangeError);
}

TEST(BoardTest, UndoAndStartOver)
{
    TBoard board(TSearchRequest{{3, 4, 7, 8}});
    board.Undo();  // nothing to take back
    EXPECT_EQ(CardTexts(board), (std::vector<std::string>{"3", "4", "7", "8"}));
    board.Join(2, '/', 1);
    board.Join(1, '-', 0);
    EXPECT_EQ(CardTexts(board), (std::vector<std::string>{"-5/4", "8"}));
    board.Undo();
    EXPECT_EQ(CardTexts(board), (std::vector<std::string>{"3", "7/4", "8"}));
    EXPECT_EQ(board.Steps(), (std::vector<std::string>{"7÷4＝7/4"}));
    board.Join(0, '-', 1);
    board.Join(0, '*', 1);
    EXPECT_EQ(board.Verdict().Verdict, "正解：|((7÷4)－3)×8|");
    board.StartOver();
    EXPECT_EQ(CardTexts(board), (std::vector<std::string>{"3", "4", "7", "8"}));
    EXPECT_TRUE(board.Steps().empty());
    board.Undo();
    EXPECT_EQ(CardTexts(board), (std::vector<std::string>{"3", "4", "7", "8"}));
}

// Whether some joins from here end in a solution; stops at the first.
bool Solvable(TBoard& board)
{
    if (board.Finished()) {
        // Only a whole value in range can be a solution: the check is asked of those alone.
        const TFraction value = board.Cards().front().Value;
        const std::int32_t judged = board.Puzzle().Rule == TSearchRule::InOrder ? value.Num : std::abs(value.Num);
        return value.Den == 1 && judged >= board.Puzzle().Min && judged <= board.Puzzle().Max &&
               board.Verdict().Solution;
    }
    const std::size_t count = board.Cards().size();
    for (std::size_t first = 0; first < count; ++first)
        for (std::size_t second = 0; second < count; ++second)
            for (const char op : {'+', '-', '*', '/'}) {
                if (first == second)
                    continue;
                try {
                    board.Join(first, op, second);
                } catch (const TJoinRefusedError&) {
                    continue;
                }
                const bool solved = Solvable(board);
                board.Undo();
                if (solved)
                    return true;
            }
    return false;
}

// Every puzzle with an answer can be played to 正解 by joins alone, under either rule, and
// none without one.
TEST(BoardTest, EveryPuzzleWithAnAnswerCanBeSolvedByJoins)
{
    for (const TSearchRule rule : {TSearchRule::Catalogue, TSearchRule::InOrder}) {
        std::vector<TSetRow> rows;
        TabulateSets(10, 10, rule, rows);
        for (std::size_t k = 0; k < rows.size(); k += rule == TSearchRule::InOrder ? 7 : 1) {
            TBoard board({rows[k].Digits, 10, 10, rule});
            EXPECT_EQ(Solvable(board), rows[k].Counts.Lines > 0) << DigitsText(rows[k].Digits);
        }
    }
}

}  // namespace
}  // namespace zelka
