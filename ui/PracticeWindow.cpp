// The practice window's components and handlers: every text and rule comes from the core
// (play/), the window only lays them out and shows what it hands back.
#include "ui/PracticeWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>
#include <string_view>

#include "play/Puzzles.h"
#include "ui/CoreText.h"
#include "texts/ErrorTexts.h"
#include "texts/PlayTexts.h"
#include "texts/ResultsCaption.h"
#include "texts/WindowTexts.h"

namespace zelka {

namespace {

// The digits spaced apart, as the puzzle shows them: "1 3 5 7".
QString SpacedDigits(const TDigitSet& digits)
{
    QStringList texts;
    for (const std::uint8_t digit : digits)
        texts << QString::number(digit);
    return texts.join(' ');
}

}  // namespace

TPracticeWindow::TPracticeWindow(const TSearchRequest& puzzle, QWidget* parent) : QWidget(parent), FPuzzle(puzzle)
{
    FormCreate();
    SetPuzzle(puzzle.Digits);
}

TPracticeWindow::TPracticeWindow(QWidget* parent)
    : TPracticeWindow({PuzzleOfTheDay(TodayUtc()), PuzzleTarget, PuzzleTarget, TSearchRule::Catalogue}, parent)
{
}

void TPracticeWindow::FormCreate()
{
    setObjectName("PracticeWindow");
    setWindowTitle(Utf8Text(PracticeTitle) + " —" + Utf8Text(WindowTitle));
    LabelPuzzle = new QLabel(Utf8Text(LabelPuzzleCaption), this);
    LabelDigits = new QLabel(this);
    LabelDigits->setObjectName("LabelDigits");
    QFont digitFont = LabelDigits->font();
    digitFont.setPointSize(digitFont.pointSize() * 2);
    LabelDigits->setFont(digitFont);
    LabelDigits->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelGoalCaption = new QLabel(Utf8Text(GoalCaption), this);
    LabelGoal = new QLabel(Utf8Text(GoalText(FPuzzle)), this);
    LabelGoal->setObjectName("LabelGoal");
    LabelAnswer = new QLabel(Utf8Text(LabelAnswerCaption), this);
    EditAnswer = new QLineEdit(this);
    EditAnswer->setObjectName("EditAnswer");
    LabelAnswer->setBuddy(EditAnswer);
    ButtonCheck = new QPushButton(Utf8Text(ButtonCheckCaption), this);
    ButtonHint = new QPushButton(Utf8Text(ButtonHintCaption), this);
    ButtonNewPuzzle = new QPushButton(Utf8Text(ButtonNewPuzzleCaption), this);
    // The verdict and the hints grow downwards, in a pane that scrolls once they outgrow it:
    // a word-wrapped label's height depends on its width, which a window's least size does
    // not follow.
    ScrollResponse = new QScrollArea(this);
    ScrollResponse->setObjectName("ScrollResponse");
    ScrollResponse->setWidgetResizable(true);
    ScrollResponse->setFrameShape(QFrame::NoFrame);
    auto* response = new QWidget(ScrollResponse);
    LabelVerdict = new QLabel(response);
    LabelVerdict->setObjectName("LabelVerdict");
    LabelVerdict->setWordWrap(true);
    LabelVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelHints = new QLabel(response);
    LabelHints->setObjectName("LabelHints");
    LabelHints->setWordWrap(true);
    LabelHints->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* responseLayout = new QVBoxLayout(response);
    responseLayout->setContentsMargins(0, 0, 0, 0);
    responseLayout->addWidget(LabelVerdict);
    responseLayout->addWidget(LabelHints);
    responseLayout->addStretch();
    ScrollResponse->setWidget(response);

    auto* grid = new QGridLayout;
    grid->addWidget(LabelPuzzle, 0, 0);
    grid->addWidget(LabelDigits, 0, 1);
    grid->addWidget(LabelGoalCaption, 1, 0);
    grid->addWidget(LabelGoal, 1, 1);
    grid->addWidget(LabelAnswer, 2, 0);
    grid->addWidget(EditAnswer, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonCheck);
    buttons->addWidget(ButtonHint);
    buttons->addWidget(ButtonNewPuzzle);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(ScrollResponse, 1);
    setMinimumWidth(420);
    // Room at first for a verdict of two lines and all five hints.
    ScrollResponse->setMinimumHeight(fontMetrics().lineSpacing() * 8);

    connect(ButtonCheck, &QPushButton::clicked, this, &TPracticeWindow::ButtonCheckClick);
    connect(EditAnswer, &QLineEdit::returnPressed, this, &TPracticeWindow::ButtonCheckClick);
    connect(ButtonHint, &QPushButton::clicked, this, &TPracticeWindow::ButtonHintClick);
    connect(ButtonNewPuzzle, &QPushButton::clicked, this, &TPracticeWindow::ButtonNewPuzzleClick);
}

void TPracticeWindow::SetPuzzle(const TDigitSet& digits)
{
    FPuzzle.Digits = digits;
    FHints.clear();
    FHintsShown = 0;
    LabelDigits->setText(SpacedDigits(digits));
    EditAnswer->clear();
    EditAnswer->setPlaceholderText(Utf8Text(std::string(ExampleCaption) + AnswerExample(FPuzzle)));
    LabelVerdict->clear();
    LabelHints->clear();
    ButtonHint->setEnabled(true);
}

void TPracticeWindow::ButtonCheckClick()
{
    try {
        const TCheckResult result = FChecker.Check(FPuzzle, EditAnswer->text().toStdString());
        LabelVerdict->setText(Utf8Text(result.Verdict));
        // A reading error puts the cursor where it is, so that it can be mended at once.
        if (result.Reason == TCheckReason::Syntax && result.Position > 0)
            EditAnswer->setCursorPosition(static_cast<int>(result.Position) - 1);
    } catch (const std::exception& error) {
        LabelVerdict->setText(Utf8Text(JapaneseErrorText(error)));
    }
}

void TPracticeWindow::ButtonHintClick()
{
    try {
        if (FHints.empty())
            FHints = Hints(FPuzzle);
    } catch (const std::exception& error) {
        LabelVerdict->setText(Utf8Text(JapaneseErrorText(error)));
        return;
    }
    if (FHintsShown < FHints.size()) {
        const THint& hint = FHints[FHintsShown++];
        QString text = LabelHints->text();
        if (!text.isEmpty())
            text += '\n';
        LabelHints->setText(text + Utf8Text(HintLine(hint)));
    }
    ButtonHint->setEnabled(FHintsShown < FHints.size());
}

void TPracticeWindow::ButtonNewPuzzleClick()
{
    try {
        SetPuzzle(RandomPuzzle(QRandomGenerator::global()->generate64(), AnyLevel, FPuzzle.Min, FPuzzle.Max, FPuzzle.Rule));
    } catch (const std::exception& error) {
        LabelVerdict->setText(Utf8Text(JapaneseErrorText(error)));
    }
}

}  // namespace zelka
