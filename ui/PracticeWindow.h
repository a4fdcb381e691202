// The practice window: a puzzle, an answer line, 答え合わせ, hints step by step, and a new puzzle.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "play/AnswerCheck.h"
#include "play/Hints.h"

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
    // Sets the puzzle: its digits shown, the answer, the verdict and the hints cleared.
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
    QScrollArea* ScrollResponse;  // the verdict and the hints, scrolled when they outgrow the window
    QLabel* LabelVerdict;
    QLabel* LabelHints;

private slots:
    void ButtonCheckClick();
    void ButtonHintClick();
    void ButtonNewPuzzleClick();

private:
    void FormCreate();

    TSearchRequest FPuzzle;
    TAnswerChecker FChecker;
    std::vector<THint> FHints;  // of the puzzle, worked out at the first press on ヒント
    std::size_t FHintsShown = 0;
};

}  // namespace zelka
