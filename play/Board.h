// Playing by joining cards: the four digits as cards, two of them and an operator joined into
// one card of the exact result, step by step, until one card is left and the answer check
// gives its verdict on the expression the joins built.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "arith/PavroBunsuu.h"
#include "arith/ZelkaErrors.h"
#include "catalogue/SearchRequest.h"
#include "play/AnswerCheck.h"

namespace zelka {

// A card: its exact value, and the expression of the digits it stands for, fully bracketed
// as a person would type it, such as "((1+5)+7)".
struct TCard {
    TFraction Value;
    std::string Expression;
};

// A join the board refuses, the board left as it was: a division by zero, or under the ticket
// rule cards that are not neighbours, left then right. JapaneseText says why.
class TJoinRefusedError : public TWordedError {
public:
    explicit TJoinRefusedError(std::string japaneseText) : TWordedError("join refused", std::move(japaneseText)) {}
};

class TBoard {
public:
    // The board of the puzzle: a card for each digit, A to D. Raises TDigitRangeError and
    // TBoundRangeError as CheckSearchRequest does.
    explicit TBoard(const TSearchRequest& puzzle);

    const TSearchRequest& Puzzle() const { return FPuzzle; }
    // The cards left, in their places.
    const std::vector<TCard>& Cards() const { return FCards; }

    // Joins card first and card second, in that order, by op (+ - * /) into one card of the
    // exact value first op second, in first's place; second's place closes up. Under the ticket
    // rule second must be the card right of first. Raises TJoinRefusedError, and TRangeError
    // for a card that is not there or an operator that is none.
    void Join(std::size_t first, char op, std::size_t second);
    // Takes back the last join; nothing to take back does nothing.
    void Undo();
    // Back to the four digits.
    void StartOver();

    // The joins made so far, one line each, such as 「1＋5＝6」, 「6＋7＝13」, 「13－3＝10」.
    const std::vector<std::string>& Steps() const { return FSteps; }
    // One card is left.
    bool Finished() const { return FCards.size() == 1; }
    // The card's text: "6", or "7/4" for a fraction.
    static std::string CardText(const TCard& card);
    // When finished, the answer check's verdict on the last card's expression, as typed
    // answers get it; raises TRangeError before.
    TCheckResult Verdict() const;

private:
    TSearchRequest FPuzzle;
    std::vector<TCard> FCards;
    std::vector<std::string> FSteps;
    std::vector<std::vector<TCard>> FEarlier;  // the cards before each join, for Undo
};

}  // namespace zelka
