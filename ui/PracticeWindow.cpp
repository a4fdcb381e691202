// The practice window's components and handlers: every text and rule comes from the core
// (play/), the window only lays them out and shows what it hands back.
#include "ui/PracticeWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string_view>
#include <tuple>

#include "catalogue/TemplateEvaluation.h"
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
    // The digit is an 8-bit number, not a character: QString::number takes it as an int, so 7
    // becomes the text "7".
    for (const std::uint8_t digit : digits)
        texts << QString::number(digit);
    return texts.join(' ');
}

// The operators of ButtonOperators, in their order.
constexpr std::array<char, 4> Operators = {'+', '-', '*', '/'};

// A font of the widget's at times its size, for what is read at a glance.
QFont LargeFont(const QWidget* widget, double times)
{
    // Works on a copy of the font the widget has now, so the result follows the user's own font
    // size: at 10 points, times 2 gives 20. The widget changes only when the caller sets the font
    // returned.
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * times);
    return font;
}

}  // namespace

// FPuzzle must hold the range and the rule before FormCreate runs, which reads them for LabelGoal.
// FormCreate must come before SetPuzzle, which writes into the labels and buttons made there.
// SetPuzzle then builds the board once more from the same digits, so that a first puzzle and a
// later one take the same path.
TPracticeWindow::TPracticeWindow(const TSearchRequest& puzzle, QWidget* parent)
    : QWidget(parent), FPuzzle(puzzle), FBoard(puzzle)
{
    FormCreate();
    SetPuzzle(puzzle.Digits);
}

// The target is given as both ends of the range, so a single value is asked for.
TPracticeWindow::TPracticeWindow(QWidget* parent)
    : TPracticeWindow({PuzzleOfTheDay(TodayUtc()), PuzzleTarget, PuzzleTarget, TSearchRule::Catalogue}, parent)
{
}

// Runs once, from the constructor. Widgets are created in the order Tab is to visit them, since Qt
// takes the tab order from the order of creation; a new control belongs at its place in that
// order, not at the end. LabelGoal is filled here and nowhere else, which holds as long as
// SetPuzzle changes the digits alone and leaves the range and the rule.
void TPracticeWindow::FormCreate()
{
    setObjectName("PracticeWindow");
    setWindowTitle(Utf8Text(PracticeTitle) + " —" + Utf8Text(WindowTitle));
    LabelPuzzle = new QLabel(Utf8Text(LabelPuzzleCaption), this);
    LabelDigits = new QLabel(this);
    LabelDigits->setObjectName("LabelDigits");
    LabelDigits->setFont(LargeFont(LabelDigits, 2));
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
    CreateBoardButtons();
    // The verdict and the hints grow downwards, in a pane that scrolls once they outgrow it:
    // a word-wrapped label's height depends on its width, which a window's least size does
    // not follow.
    ScrollResponse = new QScrollArea(this);
    ScrollResponse->setObjectName("ScrollResponse");
    // Lets the inner widget follow the pane's width, so that the labels wrap at the pane's edge
    // and only their height makes it scroll.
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
    // Takes up the spare height, so that short texts stay together at the top.
    responseLayout->addStretch();
    // Given to the pane only once its layout is in place, as QScrollArea needs to show it. The
    // pane owns the widget from here on.
    ScrollResponse->setWidget(response);

    // The inner layouts are made without a parent; addLayout below hands them to the window's own
    // layout, which then owns them.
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
    auto* cards = new QHBoxLayout;
    for (QPushButton* button : ButtonCards)
        cards->addWidget(button);
    auto* operators = new QHBoxLayout;
    for (QPushButton* button : ButtonOperators)
        operators->addWidget(button);
    operators->addStretch();
    operators->addWidget(ButtonUndo);
    operators->addWidget(ButtonStartOver);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addLayout(cards);
    layout->addLayout(operators);
    layout->addWidget(LabelSteps);
    // The one row with a stretch factor: extra height of the window goes to the response, and the
    // rows above keep theirs.
    layout->addWidget(ScrollResponse, 1);
    setMinimumWidth(420);
    // Room at first for a verdict of two lines and all five hints.
    ScrollResponse->setMinimumHeight(fontMetrics().lineSpacing() * 8);

    connect(ButtonCheck, &QPushButton::clicked, this, &TPracticeWindow::ButtonCheckClick);
    connect(EditAnswer, &QLineEdit::returnPressed, this, &TPracticeWindow::ButtonCheckClick);
    connect(ButtonHint, &QPushButton::clicked, this, &TPracticeWindow::ButtonHintClick);
    connect(ButtonNewPuzzle, &QPushButton::clicked, this, &TPracticeWindow::ButtonNewPuzzleClick);
    // k is captured by value, as the loop's variable is gone when a click comes. Naming this as
    // the context ends the connection with the window.
    for (std::size_t k = 0; k < ButtonCards.size(); ++k)
        connect(ButtonCards[k], &QPushButton::clicked, this, [this, k] { ButtonCardClick(static_cast<int>(k)); });
    for (std::size_t k = 0; k < ButtonOperators.size(); ++k)
        connect(ButtonOperators[k], &QPushButton::clicked, this, [this, k] { ButtonOperatorClick(Operators[k]); });
    connect(ButtonUndo, &QPushButton::clicked, this, &TPracticeWindow::ButtonUndoClick);
    connect(ButtonStartOver, &QPushButton::clicked, this, &TPracticeWindow::ButtonStartOverClick);
}

// Made after 新しい問題 and before the response pane, so that Tab reaches them in that order.
void TPracticeWindow::CreateBoardButtons()
{
    // Enter presses them as well as Space.
    const auto makeButton = [this](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setAutoDefault(true);
        return button;
    };
    // The four cards share one object name, so a search by that name finds them all; it is the
    // index in ButtonCards that tells them apart and that matches the card's place on the board.
    for (std::size_t k = 0; k < ButtonCards.size(); ++k) {
        QPushButton* card = makeButton({}, "ButtonCard");
        card->setCheckable(true);
        card->setFont(LargeFont(card, 2));
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        ButtonCards[k] = card;
    }
    for (std::size_t k = 0; k < ButtonOperators.size(); ++k) {
        QPushButton* button = makeButton(Utf8Text(OperatorSymbolText(Operators[k])), "ButtonOperator");
        button->setCheckable(true);
        button->setFont(LargeFont(button, 1.5));
        ButtonOperators[k] = button;
    }
    ButtonUndo = makeButton(Utf8Text(UndoCaption), "ButtonUndo");
    ButtonStartOver = makeButton(Utf8Text(StartOverCaption), "ButtonStartOver");
    LabelSteps = new QLabel(this);
    LabelSteps->setObjectName("LabelSteps");
    LabelSteps->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for every join of the four cards, so that the layout keeps still as they are made.
    LabelSteps->setMinimumHeight(fontMetrics().lineSpacing() * static_cast<int>(std::tuple_size_v<TDigitSet> - 1));
    LabelSteps->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TPracticeWindow::SetPuzzle(const TDigitSet& digits)
{
    TSearchRequest puzzle = FPuzzle;
    puzzle.Digits = digits;
    // The board is made from the local copy before any member changes. If it raises an error for a
    // digit, FPuzzle, the hints and the labels still belong to the old puzzle.
    FBoard = TBoard(puzzle);
    FPuzzle = puzzle;
    // An empty FHints tells ButtonHintClick that the hints are still to be worked out. Without
    // this the old puzzle's hints would be shown for the new one.
    FHints.clear();
    FHintsShown = 0;
    LabelDigits->setText(SpacedDigits(digits));
    EditAnswer->clear();
    EditAnswer->setPlaceholderText(Utf8Text(std::string(ExampleCaption) + AnswerExample(FPuzzle)));
    LabelVerdict->clear();
    LabelHints->clear();
    // The last hint of the puzzle before may have disabled it.
    ButtonHint->setEnabled(true);
    ShowBoard();
}

// Position counts from 1, and 0 gives no place to go to. The line's cursor counts from 0, so a
// Position of 3 puts it after the second character, just before the one complained of.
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

// Each press adds one hint below those already shown. If working them out fails, FHints stays
// empty and the button enabled, so the next press tries again. With five hints the fifth press
// brings FHintsShown to 5, and the button is disabled as 5 < 5 is false; an empty list disables it
// at the first press.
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
    // The new digits are found before SetPuzzle is entered, so a failure there leaves the present
    // puzzle and its board in play and only writes the verdict. The range and the rule carry over.
    try {
        SetPuzzle(RandomPuzzle(QRandomGenerator::global()->generate64(), AnyLevel, FPuzzle.Min, FPuzzle.Max, FPuzzle.Rule));
    } catch (const std::exception& error) {
        LabelVerdict->setText(Utf8Text(JapaneseErrorText(error)));
    }
}

// Card 0, then +, then card 2 joins 0 with 2. Card 0, then card 2 without an operator only moves
// the choice to 2. The operator may also come first; it then waits for two cards.
void TPracticeWindow::ButtonCardClick(int card)
{
    const auto chosen = static_cast<std::size_t>(card);
    if (FFirstCard && *FFirstCard != chosen && FOperator) {
        JoinCards(*FFirstCard, *FOperator, chosen);
        return;
    }
    // The first card chosen, let go when chosen again, or another one in its place.
    if (FFirstCard == chosen)
        FFirstCard.reset();
    else
        FFirstCard = chosen;
    ShowChoice();
}

// Never joins by itself, even with a card chosen: the second card does that. Pressing the chosen
// operator again keeps it, unlike a card, which is let go.
void TPracticeWindow::ButtonOperatorClick(char op)
{
    FOperator = op;
    ShowChoice();
}

// Backspace calls this too, without regard to whether the button is enabled, so it can run with no
// join made.
void TPracticeWindow::ButtonUndoClick()
{
    FBoard.Undo();
    ShowBoard();
}

void TPracticeWindow::ButtonStartOverClick()
{
    FBoard.StartOver();
    ShowBoard();
}

void TPracticeWindow::keyPressEvent(QKeyEvent* event)
{
    // Shift is left out on purpose, as many keyboards need it to type + or *.
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (EditAnswer->hasFocus() || (event->modifiers() & commands)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Plus: ButtonOperatorClick('+'); break;
    case Qt::Key_Minus: ButtonOperatorClick('-'); break;
    case Qt::Key_Asterisk: ButtonOperatorClick('*'); break;
    case Qt::Key_Slash: ButtonOperatorClick('/'); break;
    case Qt::Key_Backspace: ButtonUndoClick(); break;
    case Qt::Key_Escape: ButtonStartOverClick(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    // Keeps a key used here from going on to the parent widget; the default case returns before
    // this.
    event->accept();
}

void TPracticeWindow::JoinCards(std::size_t first, char op, std::size_t second)
{
    // A join refused or failed: the choice goes, the board stays as it was.
    const auto refuse = [this](const std::string& why) {
        // Only ShowChoice is called, as ShowBoard would replace the verdict with its own and the
        // reason would be lost.
        FFirstCard.reset();
        FOperator.reset();
        ShowChoice();
        LabelVerdict->setText(Utf8Text(why));
    };
    try {
        FBoard.Join(first, op, second);
    } catch (const TJoinRefusedError& error) {
        refuse(error.JapaneseText);
        return;
    } catch (const std::exception& error) {
        refuse(JapaneseErrorText(error));
        return;
    }
    // The keyboard's place moves to the joined card, in first's place with second's closed up.
    const bool focusOnCards = std::any_of(ButtonCards.begin(), ButtonCards.end(),
                                          [](const QPushButton* button) { return button->hasFocus(); });
    // With first 3 and second 1, the cards after 1 move up and the joined card stands at 2; with
    // first 0 and second 2 it stays at 0. The focus moves before ShowBoard hides the button that
    // is no longer needed, since Qt would pass the focus of a hidden button to some other widget.
    if (focusOnCards)
        ButtonCards[second < first ? first - 1 : first]->setFocus();
    ShowBoard();
}

void TPracticeWindow::ShowBoard()
{
    // The choice holds places on the board, which mean other cards once a join or an undo has
    // moved them.
    FFirstCard.reset();
    FOperator.reset();
    const std::vector<TCard>& cards = FBoard.Cards();
    for (std::size_t k = 0; k < ButtonCards.size(); ++k) {
        if (k < cards.size())
            ButtonCards[k]->setText(Utf8Text(TBoard::CardText(cards[k])));
        ButtonCards[k]->setVisible(k < cards.size());
    }
    QStringList steps;
    for (const std::string& step : FBoard.Steps())
        steps << Utf8Text(step);
    LabelSteps->setText(steps.join('\n'));
    ButtonUndo->setEnabled(!FBoard.Steps().empty());
    ButtonStartOver->setEnabled(!FBoard.Steps().empty());
    ShowChoice();
    // Also clears the verdict while more than one card is left, so an earlier check's or refusal's
    // text goes with the next change of the board.
    try {
        LabelVerdict->setText(FBoard.Finished() ? Utf8Text(FBoard.Verdict().Verdict) : QString());
    } catch (const std::exception& error) {
        LabelVerdict->setText(Utf8Text(JapaneseErrorText(error)));
    }
}

// A click toggles a checkable button by itself, before its handler runs; this sets every button
// back to what FFirstCard and FOperator say. An empty optional equals no value, so with nothing
// chosen all are unchecked. setChecked emits no clicked signal, so the handlers are not called
// again.
void TPracticeWindow::ShowChoice()
{
    for (std::size_t k = 0; k < ButtonCards.size(); ++k)
        ButtonCards[k]->setChecked(FFirstCard == k);
    for (std::size_t k = 0; k < ButtonOperators.size(); ++k)
        ButtonOperators[k]->setChecked(FOperator == Operators[k]);
}

}  // namespace zelka
