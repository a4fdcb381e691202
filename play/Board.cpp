// The board's joins, checked and undone; the verdict is the answer check's, so that a
// tapped answer and a typed one are judged the one way.
#include "play/Board.h"

#include <string_view>

#include "catalogue/Limits.h"
#include "catalogue/TemplateEvaluation.h"
#include "texts/AnswerTexts.h"
#include "texts/PlayTexts.h"

namespace zelka {

// The request is checked before any card is dealt. FPuzzle keeps its own copy, so StartOver can
// deal the same digits again at any time.
TBoard::TBoard(const TSearchRequest& puzzle) : FPuzzle(puzzle)
{
    CheckSearchRequest(puzzle);
    StartOver();
}

void TBoard::StartOver()
{
    FCards.clear();
    for (const std::uint8_t digit : FPuzzle.Digits)
        FCards.push_back({{digit, 1}, std::to_string(digit)});
    FSteps.clear();
    FEarlier.clear();
}

// Each way to fail comes before the first change to FCards, FSteps or FEarlier, so a join that
// throws there leaves nothing half done.
void TBoard::Join(std::size_t first, char op, std::size_t second)
{
    if (first >= FCards.size() || second >= FCards.size() || first == second)
        throw TRangeError("cards " + std::to_string(first) + " and " + std::to_string(second) + " of " +
                          std::to_string(FCards.size()));
    if (OperatorSymbolText(op).empty())
        throw TRangeError(std::string("operator '") + op + "'");
    // The ticket rule keeps the digits in their order: only a card and its right neighbour.
    if (FPuzzle.Rule == TSearchRule::InOrder && second != first + 1)
        throw TJoinRefusedError(std::string(NotNeighboursText));
    // References into FCards: they hold only until the card at first is overwritten, so the step's
    // text and the joined expression are built before that.
    const TCard& left = FCards[first];
    const TCard& right = FCards[second];
    TFraction value;
    try {
        switch (op) {
        case '+': AddFraction(left.Value, right.Value, value); break;
        case '-': SubFraction(left.Value, right.Value, value); break;
        case '*': MulFraction(left.Value, right.Value, value); break;
        default: DivFraction(left.Value, right.Value, value); break;
        }
    } catch (const TDivisionByZeroError&) {
        throw TJoinRefusedError(std::string(DivisionByZeroText));
    }
    // FEarlier and FSteps grow by one entry each per join; Undo relies on their equal length and
    // tests only FEarlier.
    FEarlier.push_back(FCards);
    FSteps.push_back(StepText(CardText(left), op, CardText(right), CardText({value, {}})));
    TCard joined{value, "(" + left.Expression + op + right.Expression + ")"};
    // Overwriting comes before erasing because second may lie left of first. With first 2 and
    // second 0, the result is written at 2 and slides to 1 when card 0 goes; erasing first would
    // leave index 2 on another card.
    FCards[first] = std::move(joined);
    FCards.erase(FCards.begin() + static_cast<std::ptrdiff_t>(second));
}

void TBoard::Undo()
{
    if (FEarlier.empty())
        return;
    FCards = std::move(FEarlier.back());
    FEarlier.pop_back();
    FSteps.pop_back();
}

std::string TBoard::CardText(const TCard& card)
{
    return FractionText(card.Value);
}

TCheckResult TBoard::Verdict() const
{
    if (!Finished())
        throw TRangeError(std::to_string(FCards.size()) + " cards left, not one");
    return CheckAnswer(FPuzzle, FCards.front().Expression);
}

}  // namespace zelka
