// Tests of the practice window, driven by keys and clicks as a person drives it, and of its
// entry in the main window's text area menu.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <vector>

#include "play/AnswerCheck.h"
#include "play/Puzzles.h"
#include "stats/AnswerCounts.h"
#include "ui/PracticeWindow.h"
#include "ui/SpinEdit.h"
#include "ui/ZelkaPuzzleU.h"

// A join as clicked: the first card's place, the operator (+ - * /), the second card's place.
struct TJoin {
    int first;
    char op;
    int second;
};

class PracticeWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<zelka::TPracticeWindow> Window;

    void Open(const zelka::TDigitSet& digits, int min = 10, int max = 10,
              zelka::TSearchRule rule = zelka::TSearchRule::Catalogue)
    {
        Window = std::make_unique<zelka::TPracticeWindow>(zelka::TSearchRequest{digits, min, max, rule});
        Window->show();
        QApplication::setActiveWindow(Window.get());
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }

    // Types text into the answer line, ASCII as keys and the rest as an input method commits
    // it, then presses Enter or clicks 答え合わせ.
    void Answer(const QString& text, bool byEnter)
    {
        Window->EditAnswer->clear();
        Window->EditAnswer->setFocus();
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(Window->EditAnswer, text);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(Window->EditAnswer, &commit);
        }
        if (byEnter)
            QTest::keyClick(Window->EditAnswer, Qt::Key_Return);
        else
            QTest::mouseClick(Window->ButtonCheck, Qt::LeftButton);
    }

    // The texts of the cards shown, left to right.
    QStringList CardTexts() const
    {
        QStringList texts;
        for (const QPushButton* card : Window->ButtonCards)
            if (!card->isHidden())
                texts << card->text();
        return texts;
    }

    // The card and operator buttons that show themselves chosen.
    QList<QPushButton*> Chosen() const
    {
        QList<QPushButton*> chosen;
        for (const auto& row : {Window->ButtonCards, Window->ButtonOperators})
            for (QPushButton* button : row)
                if (button->isChecked())
                    chosen << button;
        return chosen;
    }

    QPushButton* OperatorButton(char op) const { return Window->ButtonOperators[QString("+-*/").indexOf(op)]; }

    void ClickJoin(const TJoin& join)
    {
        QTest::mouseClick(Window->ButtonCards[join.first], Qt::LeftButton);
        QTest::mouseClick(OperatorButton(join.op), Qt::LeftButton);
        QTest::mouseClick(Window->ButtonCards[join.second], Qt::LeftButton);
    }

    // A key pressed where the keyboard's focus is.
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

private slots:
    void cleanup() { Window.reset(); }

    void showsThePuzzleAndTheCoresCaptions()
    {
        Open({1, 3, 5, 7});
        QCOMPARE(Window->LabelDigits->text(), QString("1 3 5 7"));
        QCOMPARE(Window->LabelPuzzle->text(), QString("問題"));
        QCOMPARE(Window->LabelAnswer->text(), QString("答え"));
        QCOMPARE(Window->ButtonCheck->text(), QString("答え合わせ"));
        QCOMPARE(Window->ButtonHint->text(), QString("ヒント"));
        QCOMPARE(Window->ButtonNewPuzzle->text(), QString("新しい問題"));
        QVERIFY(Window->LabelVerdict->text().isEmpty());
        QVERIFY(Window->LabelHints->text().isEmpty());
        QCOMPARE(CardTexts(), QStringList({"1", "3", "5", "7"}));
        QStringList operators;
        for (const QPushButton* button : Window->ButtonOperators)
            operators << button->text();
        QCOMPARE(operators, QStringList({"＋", "－", "×", "÷"}));
        QCOMPARE(Window->ButtonUndo->text(), QString("戻す"));
        QCOMPARE(Window->ButtonStartOver->text(), QString("やり直し"));
        QVERIFY(Window->LabelSteps->text().isEmpty());
        QVERIFY(Chosen().isEmpty());
    }

    // Clicks alone play a puzzle to the verdict the same expression gets typed; each join
    // redraws the cards, a fraction among them, and lists its step.
    void solvesByClicksAsTyped()
    {
        const struct {
            zelka::TSearchRequest puzzle;
            std::vector<TJoin> joins;
            std::vector<QStringList> cards;  // after each join
            QString steps;
            std::string typed;
            QString verdict;
        } cases[] = {
            {{{1, 3, 5, 7}}, {{0, '+', 2}, {0, '+', 2}, {0, '-', 1}}, {{"6", "3", "7"}, {"13", "3"}, {"10"}},
             "1＋5＝6\n6＋7＝13\n13－3＝10", "((1+5)+7)-3", "正解：|((1＋5)＋7)－3|"},
            {{{1, 1, 5, 8}}, {{1, '/', 2}, {0, '-', 1}, {1, '/', 0}}, {{"1", "1/5", "8"}, {"4/5", "8"}, {"10"}},
             "1÷5＝1/5\n1－1/5＝4/5\n8÷4/5＝10", "8/(1-1/5)", "正解：|8÷((1÷5)－1)|"},
            {{{1, 3, 5, 7}}, {{0, '+', 1}, {0, '+', 1}, {0, '+', 1}}, {{"4", "5", "7"}, {"9", "7"}, {"16"}},
             "1＋3＝4\n4＋5＝9\n9＋7＝16", "((1+3)+5)+7", "不正解：値 16 は範囲 10～10 の外です"},
            // The window's range and rule are the board's.
            {{{1, 3, 5, 7}, 10, 20}, {{0, '+', 1}, {0, '+', 1}, {0, '+', 1}}, {{"4", "5", "7"}, {"9", "7"}, {"16"}},
             "1＋3＝4\n4＋5＝9\n9＋7＝16", "((1+3)+5)+7", "正解：|((1＋3)＋5)＋7|"},
            {{{1, 3, 5, 7}, 10, 10, zelka::TSearchRule::InOrder}, {{0, '-', 1}, {0, '+', 1}, {0, '+', 1}},
             {{"-2", "5", "7"}, {"3", "7"}, {"10"}}, "1－3＝-2\n-2＋5＝3\n3＋7＝10", "((1-3)+5)+7",
             "正解：((1－3)＋5)＋7"},
        };
        for (const auto& c : cases) {
            Open(c.puzzle.Digits, c.puzzle.Min, c.puzzle.Max, c.puzzle.Rule);
            for (std::size_t k = 0; k < c.joins.size(); ++k) {
                ClickJoin(c.joins[k]);
                QCOMPARE(CardTexts(), c.cards[k]);
                QVERIFY(Chosen().isEmpty());
                QCOMPARE(Window->LabelVerdict->text().isEmpty(), k + 1 < c.joins.size());
            }
            QCOMPARE(Window->LabelSteps->text(), c.steps);
            QCOMPARE(Window->LabelVerdict->text(), c.verdict);
            QCOMPARE(Window->LabelVerdict->text(), QString::fromStdString(zelka::CheckAnswer(c.puzzle, c.typed).Verdict));
        }
    }

    // A card chosen shows it, lets go when chosen again, and gives way to another card until an
    // operator is chosen; the last operator chosen counts, and the join is in the order clicked.
    void choosingCardsAndOperators()
    {
        Open({1, 3, 5, 7});
        QTest::mouseClick(Window->ButtonCards[0], Qt::LeftButton);
        QCOMPARE(Chosen(), QList<QPushButton*>({Window->ButtonCards[0]}));
        QTest::mouseClick(Window->ButtonCards[0], Qt::LeftButton);
        QVERIFY(Chosen().isEmpty());
        QTest::mouseClick(Window->ButtonCards[0], Qt::LeftButton);
        QTest::mouseClick(Window->ButtonCards[2], Qt::LeftButton);
        QCOMPARE(Chosen(), QList<QPushButton*>({Window->ButtonCards[2]}));
        QTest::mouseClick(OperatorButton('+'), Qt::LeftButton);
        QTest::mouseClick(OperatorButton('-'), Qt::LeftButton);
        QCOMPARE(Chosen(), QList<QPushButton*>({Window->ButtonCards[2], OperatorButton('-')}));
        QTest::mouseClick(Window->ButtonCards[1], Qt::LeftButton);
        QCOMPARE(CardTexts(), QStringList({"1", "2", "7"}));
        QCOMPARE(Window->LabelSteps->text(), QString("5－3＝2"));
        QVERIFY(Chosen().isEmpty());
    }

    // A refused join says why and leaves the cards, the steps and no choice: a division by
    // zero, and under the ticket rule cards that are not neighbours, left then right.
    void refusedJoinsLeaveTheBoard()
    {
        const QString notNeighbours = "順番どおりでは、となり合う2枚のカードを左から順に選びます";
        const struct {
            zelka::TDigitSet digits;
            zelka::TSearchRule rule;
            std::vector<TJoin> before;
            TJoin refused;
            QString why;
        } cases[] = {
            {{1, 1, 2, 4}, zelka::TSearchRule::Catalogue, {{0, '-', 1}}, {1, '/', 0}, "0 で割っています"},
            {{1, 3, 5, 7}, zelka::TSearchRule::InOrder, {}, {0, '+', 2}, notNeighbours},
            {{1, 3, 5, 7}, zelka::TSearchRule::InOrder, {}, {1, '+', 0}, notNeighbours},
            {{1, 3, 5, 7}, zelka::TSearchRule::InOrder, {{1, '*', 2}}, {0, '+', 2}, notNeighbours},
        };
        for (const auto& c : cases) {
            Open(c.digits, 10, 10, c.rule);
            for (const TJoin& join : c.before)
                ClickJoin(join);
            const QStringList cards = CardTexts();
            const QString steps = Window->LabelSteps->text();
            ClickJoin(c.refused);
            QCOMPARE(Window->LabelVerdict->text(), c.why);
            QCOMPARE(CardTexts(), cards);
            QCOMPARE(Window->LabelSteps->text(), steps);
            QVERIFY(Chosen().isEmpty());
        }
    }

    // 戻す takes back the last join, a verdict with it; やり直し goes back to the digits.
    void undoAndStartOver()
    {
        Open({3, 4, 7, 8});
        QVERIFY(!Window->ButtonUndo->isEnabled());
        QVERIFY(!Window->ButtonStartOver->isEnabled());
        ClickJoin({2, '/', 1});
        ClickJoin({1, '-', 0});
        QCOMPARE(CardTexts(), QStringList({"-5/4", "8"}));
        QTest::mouseClick(Window->ButtonUndo, Qt::LeftButton);
        QCOMPARE(CardTexts(), QStringList({"3", "7/4", "8"}));
        QCOMPARE(Window->LabelSteps->text(), QString("7÷4＝7/4"));
        ClickJoin({0, '-', 1});
        ClickJoin({0, '*', 1});
        QCOMPARE(Window->LabelVerdict->text(), QString("正解：|((7÷4)－3)×8|"));
        QTest::mouseClick(Window->ButtonUndo, Qt::LeftButton);
        QCOMPARE(CardTexts(), QStringList({"5/4", "8"}));
        QVERIFY(Window->LabelVerdict->text().isEmpty());
        QTest::mouseClick(Window->ButtonStartOver, Qt::LeftButton);
        QCOMPARE(CardTexts(), QStringList({"3", "4", "7", "8"}));
        QVERIFY(Window->LabelSteps->text().isEmpty());
        QVERIFY(!Window->ButtonUndo->isEnabled());
        QVERIFY(!Window->ButtonStartOver->isEnabled());
    }

    // By keys: Tab through the cards and operators, Space or Enter on a card, + - * / for the
    // operator, Backspace to undo and Escape to start over, all but in the answer line, where
    // the keys are the line's.
    void playsByKeys()
    {
        Open({1, 3, 5, 7});
        Window->EditAnswer->setFocus();
        for (QWidget* next : QWidgetList{Window->ButtonCheck, Window->ButtonHint, Window->ButtonNewPuzzle,
                                         Window->ButtonCards[0]}) {
            Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        Press(Qt::Key_Space);
        Press(Qt::Key_Plus);
        QCOMPARE(Chosen(), QList<QPushButton*>({Window->ButtonCards[0], OperatorButton('+')}));
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Window->ButtonCards[2]);
        Press(Qt::Key_Return);
        QCOMPARE(CardTexts(), QStringList({"6", "3", "7"}));
        // The focus is on the joined card.
        QCOMPARE(QApplication::focusWidget(), Window->ButtonCards[0]);
        Press(Qt::Key_Space);
        Press(Qt::Key_Asterisk);
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
        QCOMPARE(CardTexts(), QStringList({"18", "7"}));
        // Past the cards left to the operators, 戻す and やり直し.
        for (QWidget* next : QWidgetList{Window->ButtonCards[1], Window->ButtonOperators[0], Window->ButtonOperators[1],
                                         Window->ButtonOperators[2], Window->ButtonOperators[3], Window->ButtonUndo,
                                         Window->ButtonStartOver}) {
            Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        Press(Qt::Key_Slash);
        QCOMPARE(Chosen(), QList<QPushButton*>({OperatorButton('/')}));
        Press(Qt::Key_Backspace);
        QCOMPARE(CardTexts(), QStringList({"6", "3", "7"}));
        QCOMPARE(Window->LabelSteps->text(), QString("1＋5＝6"));

        Window->EditAnswer->setFocus();
        for (const Qt::Key key : {Qt::Key_Minus, Qt::Key_Backspace, Qt::Key_Escape}) {
            Press(key);
            QCOMPARE(CardTexts(), QStringList({"6", "3", "7"}));
            QVERIFY(Chosen().isEmpty());
        }
        Press(Qt::Key_Minus);
        QCOMPARE(Window->EditAnswer->text(), QString("-"));

        Press(Qt::Key_Tab);
        Press(Qt::Key_Escape);
        QCOMPARE(CardTexts(), QStringList({"1", "3", "5", "7"}));
        QVERIFY(Window->LabelSteps->text().isEmpty());
    }

    // What to make, the rule in force, and an example that keeps the rule without answering.
    void saysWhatToMakeUnderWhichRule()
    {
        const struct {
            zelka::TDigitSet digits;
            int min, max;
            zelka::TSearchRule rule;
            QString goal;
            QString example;
        } cases[] = {
            {{1, 3, 5, 7}, 10, 10, zelka::TSearchRule::Catalogue, "10", "例：1＋3＋5＋7"},
            {{1, 2, 3, 4}, 10, 10, zelka::TSearchRule::Catalogue, "10", "例：1＋2＋3×4"},
            {{1, 3, 5, 7}, 10, 20, zelka::TSearchRule::Catalogue, "10～20", "例：1＋3＋5×7"},
            {{1, 3, 5, 7}, 24, 24, zelka::TSearchRule::InOrder, "24　順番どおり", "例：1＋3＋5＋7"},
        };
        for (const auto& c : cases) {
            Open(c.digits, c.min, c.max, c.rule);
            QCOMPARE(Window->LabelGoalCaption->text(), QString("つくる数"));
            QCOMPARE(Window->LabelGoal->text(), c.goal);
            QCOMPARE(Window->EditAnswer->placeholderText(), c.example);
            // The example, typed, is read and judged, not refused for its digits or its form.
            Answer(c.example.mid(2), true);
            QVERIFY2(Window->LabelVerdict->text().startsWith("不正解：値 "), qPrintable(Window->LabelVerdict->text()));
        }
    }

    // Under the ticket rule, a new puzzle is a digit string with an answer in its order.
    void newPuzzlesKeepTheTicketRule()
    {
        Open({1, 3, 5, 7}, 10, 10, zelka::TSearchRule::InOrder);
        for (int k = 0; k < 20; ++k) {
            QTest::mouseClick(Window->ButtonNewPuzzle, Qt::LeftButton);
            QVERIFY(zelka::AnswerCountsOf({Window->Digits(), 10, 10, zelka::TSearchRule::InOrder}).Lines > 0);
        }
        // The new puzzle's board keeps the rule too.
        ClickJoin({0, '+', 2});
        QCOMPARE(Window->LabelVerdict->text(), QString("順番どおりでは、となり合う2枚のカードを左から順に選びます"));
    }

    // A verdict of two lines and all five hints are all seen, at once or by scrolling.
    void theVerdictAndEveryHintCanBeSeen()
    {
        Open({1, 1, 5, 8});
        Window->LabelVerdict->setText("不正解：一行目\n二行目");
        for (int k = 0; k < 5; ++k)
            QTest::mouseClick(Window->ButtonHint, Qt::LeftButton);
        QTest::qWait(0);
        for (QLabel* label : {Window->LabelVerdict, Window->LabelHints}) {
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
            Window->ScrollResponse->ensureWidgetVisible(label, 0, 0);
            const QRect shown = QRect(label->mapTo(Window->ScrollResponse->viewport(), QPoint(0, 0)), label->size());
            QVERIFY2(Window->ScrollResponse->viewport()->rect().contains(shown) ||
                         shown.height() > Window->ScrollResponse->viewport()->height(),
                     qPrintable(label->objectName()));
        }
        const QRect last = QRect(Window->LabelHints->mapTo(Window->ScrollResponse->viewport(), QPoint(0, 0)),
                                 Window->LabelHints->size());
        QVERIFY(Window->ScrollResponse->viewport()->rect().bottom() >= last.bottom() ||
                Window->ScrollResponse->verticalScrollBar()->maximum() > 0);
    }

    // Right answers are named by their listed line, wrong ones by their reason; by key or click.
    void checksAnswersTypedByKeys()
    {
        const struct {
            zelka::TDigitSet digits;
            QString input;
            bool byEnter;
            QString verdict;
        } cases[] = {
            {{1, 3, 5, 7}, "(5+1+7)-3", true, "正解：|((1＋5)＋7)－3|"},
            {{1, 3, 5, 7}, "（１＋５＋７）－３", false, "正解：|((1＋5)＋7)－3|"},
            {{1, 1, 1, 9}, "((1+1)+9)-1", true, "正解：|((1＋1)＋9)－1|"},
            {{1, 3, 5, 7}, "1+3+5+7", false, "不正解：値 16 は範囲 10～10 の外です"},
            {{1, 3, 5, 7}, "1+3+5", true, "不正解：7 が使われていません（使う数字は 1, 3, 5, 7）"},
            {{1, 3, 5, 7}, "", false, "不正解：式が入力されていません"},
        };
        for (const auto& c : cases) {
            Open(c.digits);
            Answer(c.input, c.byEnter);
            QCOMPARE(Window->LabelVerdict->text(), c.verdict);
        }
    }

    // A reading error puts the cursor at the character it names.
    void aSyntaxErrorPlacesTheCursor()
    {
        Open({1, 3, 5, 7});
        Answer("1+35+7", true);
        QCOMPARE(Window->LabelVerdict->text(),
                 QString("不正解：4文字目：数字が2つ続いています（「35」のような2桁の数は使えません）"));
        QCOMPARE(Window->EditAnswer->cursorPosition(), 3);
    }

    // Each press on ヒント shows one more step; after the last the button is off.
    void hintsStepByStep()
    {
        Open({1, 1, 5, 8});
        const QStringList steps = {"解があるか：解あり", "式の数：1 個", "式の形：|□÷((□÷□)－□)|",
                                   "最初の計算：1÷5", "式：|8÷((1÷5)－1)|"};
        for (int shown = 1; shown <= steps.size(); ++shown) {
            QVERIFY(Window->ButtonHint->isEnabled());
            QTest::mouseClick(Window->ButtonHint, Qt::LeftButton);
            QCOMPARE(Window->LabelHints->text(), steps.mid(0, shown).join('\n'));
        }
        QVERIFY(!Window->ButtonHint->isEnabled());

        Open({0, 0, 0, 0});
        QTest::mouseClick(Window->ButtonHint, Qt::LeftButton);
        QTest::mouseClick(Window->ButtonHint, Qt::LeftButton);
        QCOMPARE(Window->LabelHints->text(), QString("解があるか：解なし\n式の数：0 個"));
        QVERIFY(!Window->ButtonHint->isEnabled());
    }

    // 新しい問題 shows a set with an answer in range, clears the answer, verdict and hints, and
    // starts a new board.
    void newPuzzleClearsAndHasAnAnswer()
    {
        Open({0, 0, 0, 0});
        Answer("0+0+0+0", true);
        QTest::mouseClick(Window->ButtonHint, Qt::LeftButton);
        ClickJoin({0, '+', 1});
        QTest::mouseClick(Window->ButtonNewPuzzle, Qt::LeftButton);
        QVERIFY(Window->EditAnswer->text().isEmpty());
        QVERIFY(Window->LabelVerdict->text().isEmpty());
        QVERIFY(Window->LabelHints->text().isEmpty());
        QVERIFY(Window->ButtonHint->isEnabled());
        QCOMPARE(Window->LabelDigits->text().size(), 7);
        QVERIFY(zelka::AnswerCountsOf({Window->Digits(), 10, 10}).Lines > 0);
        // A new board of the new digits.
        QCOMPARE(CardTexts(), Window->LabelDigits->text().split(' '));
        QVERIFY(Window->LabelSteps->text().isEmpty());
    }

    // Without digits, the window opens on the puzzle of the day.
    void opensOnThePuzzleOfTheDay()
    {
        Window = std::make_unique<zelka::TPracticeWindow>();
        QCOMPARE(Window->Digits(), zelka::PuzzleOfTheDay(zelka::TodayUtc()));
    }

    // The main window's text area menu opens a practice window for its digits and range; the
    // main window's layout stays as it is.
    void opensFromTheMainWindowsMenu()
    {
        zelka::TFormZelka form;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.SpinEdit1->SetValue(2);
        form.SpinEdit2->SetValue(2);
        form.SpinEdit3->SetValue(2);
        form.SpinEdit4->SetValue(5);
        const QWidget* viewport = form.MemoKaitou->viewport();
        const QPoint point = viewport->mapTo(&form, viewport->rect().center());
        QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, point);
        QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, point);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().last(), form.ActionPractice);
        QCOMPARE(form.ActionPractice->text(), QString("練習…"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(form.ActionPractice).center());
        zelka::TPracticeWindow* practice = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<zelka::TPracticeWindow*>(widget); found && found->isVisible())
                practice = found;
        QVERIFY(practice);
        QCOMPARE(practice->LabelDigits->text(), QString("2 2 2 5"));
        QCOMPARE(form.MemoKaitou->geometry(), QRect(0, 0, 573, 372));
        QCOMPARE(form.PanelMain->geometry(), QRect(573, 0, 185, 372));
        practice->close();
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    PracticeWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "practice_window_test.moc"
