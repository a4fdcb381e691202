// The practice window: a puzzle, an answer line, 答え合わせ, hints step by step, a new puzzle,
// and play by cards: two cards and an operator chosen are joined, until one card is left.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "play/AnswerCheck.h"
#include "play/Board.h"
#include "play/Hints.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace zelka {

class TPracticeWindow : public QWidget {
    Q_OBJECT

public:
    // A window for the puzzle: its digits, its range and its rule.
    explicit TPracticeWindow(const TSearchRequest& puzzle, QWidget* parent = nullptr);
    // A window for the puzzle of the day (today in UTC) at the puzzles' target.
    explicit TPracticeWindow(QWidget* parent = nullptr);

    const TDigitSet& Digits() const { return FPuzzle.Digits; }
    // Sets the puzzle: its digits shown, the answer, the verdict and the hints cleared, a new
    // board of its cards. Raises TDigitRangeError for a digit outside 0 to 9.
    void SetPuzzle(const TDigitSet& digits);

    // The components, in tab order.
    QLabel* LabelPuzzle;  // its caption
    QLabel* LabelDigits;  // the puzzle's digits
    QLabel* LabelGoalCaption;
    QLabel* LabelGoal;    // what to make, and the rule when it is the ticket rule
    QLabel* LabelAnswer;  // EditAnswer's caption
    QLineEdit* EditAnswer;
    QPushButton* ButtonCheck;
    QPushButton* ButtonHint;
    QPushButton* ButtonNewPuzzle;
    // A card for each place on the board, A to D; those beyond the cards left are hidden.
    // Checkable: the card chosen first shows that it is chosen.
    std::array<QPushButton*, 4> ButtonCards;
    // ＋ － × ÷, in that order; the one chosen is checked.
    std::array<QPushButton*, 4> ButtonOperators;
    QPushButton* ButtonUndo;
    QPushButton* ButtonStartOver;
    QLabel* LabelSteps;  // the joins made, one a line
    QScrollArea* ScrollResponse;  // the verdict and the hints, scrolled when they outgrow the window
    QLabel* LabelVerdict;
    QLabel* LabelHints;

protected:
    // + - * / choose the operator, Backspace undoes, Escape starts over; in the answer line
    // they stay the line's own.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void ButtonCheckClick();
    void ButtonHintClick();
    void ButtonNewPuzzleClick();
    void ButtonCardClick(int card);
    void ButtonOperatorClick(char op);
    void ButtonUndoClick();
    void ButtonStartOverClick();

private:
    void FormCreate();
    void CreateBoardButtons();
    // Joins the cards chosen; a refused join says why, the board as it was.
    void JoinCards(std::size_t first, char op, std::size_t second);
    // The cards, the steps and, once one card is left, its verdict; the choice cleared.
    void ShowBoard();
    // The cards and the operator chosen, checked; the others not.
    void ShowChoice();

    TSearchRequest FPuzzle;
    TBoard FBoard;
    std::optional<std::size_t> FFirstCard;  // chosen, waiting for an operator and a second card
    std::optional<char> FOperator;
    TAnswerChecker FChecker;
    std::vector<THint> FHints;  // of the puzzle, worked out at the first press on ヒント
    std::size_t FHintsShown = 0;
};

}  // namespace zelka
