// Tests of the main window, driven by mouse and key events as a user drives it.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QPushButton>
#include <QScreen>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <utility>

#include "ui/PressButton.h"
#include "ui/QtTranslations.h"
#include "ui/SpinEdit.h"
#include "ui/ZelkaPuzzleU.h"

namespace {

QStringList LinesOf(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split('\n');
}

QStringList LinesOf(const zelka::TStringList& list)
{
    QStringList lines;
    for (std::size_t i = 0; i < list.Count(); ++i)
        lines << QString::fromUtf8(list[i].data(), static_cast<qsizetype>(list[i].size()));
    return lines;
}

QStringList EngineSearch(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, int min, int max,
                         zelka::TSearchRule rule = zelka::TSearchRule::Catalogue)
{
    zelka::TZelkaSearch search;
    search.SearchFor({{a, b, c, d}, min, max, rule});
    return LinesOf(search.FResults);
}

const QStringList Lines1357 = {"|((1－7)×5)÷3|= 10", "|((1＋5)＋7)－3|= 10"};

QStringList SurveyLines()
{
    zelka::TZelkaSearch search;
    zelka::TStringList lines;
    search.SearchAllSets(lines);
    return LinesOf(lines);
}

QStringList TextsOf(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    return texts;
}

// The window's own entries after the text area's standard ones, a separator before each group.
const QStringList WindowEntries = {"", "計算", "全組み合わせ", "", "結果を保存…", "", "順番どおり", "問題用紙…", "練習…"};

}  // namespace

class FormZelkaTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<zelka::TFormZelka> Form;
    QStringList Errors;

    // Replaces what is in the box by text, typed key by key; the box keeps the focus.
    void TypeInto(zelka::TSpinEdit* box, const QString& text)
    {
        box->setFocus(Qt::TabFocusReason);
        QVERIFY(box->hasFocus());
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Replaces what is in the box by text committed at once, as an input method does.
    void CommitInto(zelka::TSpinEdit* box, const QString& text)
    {
        TypeInto(box, "");
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }

    // Presses and releases a mouse button on Calculate, through the window as the window
    // system delivers it (a double click's second press arrives as a double-click event).
    void Press(Qt::MouseButton button)
    {
        QTest::mousePress(Form->windowHandle(), button, {}, RunButtonCentre());
        QTest::mouseRelease(Form->windowHandle(), button, {}, RunButtonCentre());
    }

    QPoint RunButtonCentre() const { return Form->ButtonRun->mapTo(Form.get(), Form->ButtonRun->rect().center()); }

    // A right press and release on the text area, through the window; the menu it opened.
    QMenu* OpenTextAreaMenu()
    {
        const QWidget* viewport = Form->MemoKaitou->viewport();
        const QPoint point = viewport->mapTo(Form.get(), viewport->rect().center());
        QTest::mousePress(Form->windowHandle(), Qt::RightButton, {}, point);
        QTest::mouseRelease(Form->windowHandle(), Qt::RightButton, {}, point);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Opens the text area's menu and clicks action in it; the menu closes.
    void ClickInTheMenu(QAction* action)
    {
        QMenu* menu = OpenTextAreaMenu();
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(action));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Clicks 結果を保存… in the text area's menu and, in the file dialog it opens, types
    // fileName (if any) and presses Enter, or presses Escape to cancel.
    void SaveThroughTheMenu(const QString& fileName)
    {
        QString title;
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !title.isEmpty())
                return;
            title = dialog->windowTitle();
            auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(field);
            QCOMPARE(field->text(), QString("結果.txt"));
            if (fileName.isEmpty()) {
                QTest::keyClick(field, Qt::Key_Escape);
                return;
            }
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QInputMethodEvent commit;  // the name committed at once, as an input method does
            commit.setCommitString(fileName);
            QApplication::sendEvent(field, &commit);
            QTest::keyClick(field, Qt::Key_Return);
        });
        typist.start(10);
        ClickInTheMenu(Form->ActionSaveResults);  // returns once the dialog is closed
        typist.stop();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(title, QString("結果を保存"));
    }

    // Opens the text area's menu and clicks 順番どおり in it; the menu closes.
    void ClickInOrderInTheMenu()
    {
        QMenu* menu = OpenTextAreaMenu();
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(Form->ActionInOrder));
        const QPointer<QMenu> opened(menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Form->ActionInOrder).center());
        QVERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY(opened.isNull());  // deleted once closed, not kept open behind
    }

private slots:
    void init()
    {
        Form = std::make_unique<zelka::TFormZelka>();
        Errors.clear();
        Form->SetErrorReport([this](const QString& text) { Errors << text; });
        Form->show();
        QApplication::setActiveWindow(Form.get());
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void cleanup() { Form.reset(); }

    void initialState()
    {
        QCOMPARE(Form->windowTitle(), QString(" ４つの数字と四則演算でできる数"));
        QCOMPARE(Form->size(), QSize(758, 372));
        const QStringList lines = LinesOf(Form->MemoKaitou);
        QCOMPARE(lines.size(), 30);
        QCOMPARE(lines[0], QString());
        QCOMPARE(lines[1], QString("    与えられた４つの数字を使って四則演算だけで10を作りなさい"));
        QCOMPARE(lines[7], QString("    　A,B,C,D の並べ方が24通り"));
        QCOMPARE(lines[8], QString("    \u3000" "3つの演算の選び方が64通り"));
        QCOMPARE(lines[9], QString("    \u3000" "括弧のつけ方が5通り"));
        QCOMPARE(lines[11], QString("    |(A×B)＋(C－D)|と|C＋((A×B)－D)|と|D－((A×B)＋C)|"));
        QCOMPARE(lines[22], QString("    を書きます．"));
        for (int i = 23; i < 27; ++i)
            QCOMPARE(lines[i], QString());
        for (int i = 27; i < 30; ++i)
            QCOMPARE(lines[i], QString(" "));

        QCOMPARE(Form->SpinEdit1->Value(), 1);
        QCOMPARE(Form->SpinEdit2->Value(), 3);
        QCOMPARE(Form->SpinEdit3->Value(), 5);
        QCOMPARE(Form->SpinEdit4->Value(), 7);
        QCOMPARE(Form->SpinEditMin->Value(), 10);
        QCOMPARE(Form->SpinEditMax->Value(), 10);
        QCOMPARE(Form->SpinEdit3->property("tag").toInt(), 3);
        QCOMPARE(Form->LabelSuuji->text(), QString("使用する４つの数字"));
        QCOMPARE(Form->LabelHani->text(), QString("表示する範囲"));
        QCOMPARE(Form->LabelTilder->text(), QString("～"));
        QCOMPARE(Form->ButtonRun->text(), QString("計算"));
        QCOMPARE(Form->ButtonClose->text(), QString("終了"));
        QCOMPARE(Form->Search().FResults.Count(), std::size_t{0});
    }

    void hintShowsTwoSentencesOnTwoLines()
    {
        const QStringList hint = Form->ButtonRun->toolTip().split('\n');
        QCOMPARE(hint, QStringList({"左クリック⇒↑の４つの数について値が範囲内になるすべての式を表示",
                                    "右クリック⇒すべての４つの数について値が範囲内になる式を表示（３つまで）"}));
        // 137 bytes in the two-byte encoding the texts were written in: 68 characters, 1 break.
        QCOMPARE(Form->ButtonRun->toolTip().size(), 68 + 1);
    }

    void leftPressOnInitialValuesShowsTwoLines()
    {
        QTest::mousePress(Form->windowHandle(), Qt::LeftButton, {}, RunButtonCentre());
        // Shown on the press, before the button is released.
        QCOMPARE(LinesOf(Form->MemoKaitou), Lines1357);
        QCOMPARE(LinesOf(Form->Search().FResults), Lines1357);
        QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {}, RunButtonCentre());
        QCOMPARE(LinesOf(Form->MemoKaitou), Lines1357);
    }

    void middlePressSearchesLikeLeft()
    {
        TypeInto(Form->SpinEditMin, "0");
        TypeInto(Form->SpinEditMax, "6561");
        Press(Qt::MiddleButton);
        QCOMPARE(LinesOf(Form->MemoKaitou), EngineSearch(1, 3, 5, 7, 0, 6561));
        QVERIFY(Errors.isEmpty());
    }

    void pressWithNothingInRangeEmptiesTheTextArea()
    {
        TypeInto(Form->SpinEditMin, "11");
        TypeInto(Form->SpinEditMax, "10");
        Press(Qt::LeftButton);
        QCOMPARE(Form->MemoKaitou->toPlainText(), QString());
    }

    void rightPressWritesTheSurveyWhateverTheDigits()
    {
        TypeInto(Form->SpinEdit1, "12");  // read by no survey
        Press(Qt::RightButton);
        zelka::TZelkaSearch search;
        zelka::TStringList expected;
        search.SearchAllSets(expected);
        const QStringList lines = LinesOf(Form->MemoKaitou);
        QCOMPARE(lines.size(), 715);
        QCOMPARE(lines.first(), QString("0000: "));
        QCOMPARE(lines.last(), QString("9999: |((9×9)＋9)÷9|= 10    "));
        QCOMPARE(lines, LinesOf(expected));
        QVERIFY(Errors.isEmpty());
        // The text area opens at the top of the survey, with the caret before the first line.
        QVERIFY(Form->MemoKaitou->textCursor().atStart());
        QCOMPARE(Form->MemoKaitou->verticalScrollBar()->value(), 0);
        QVERIFY(Form->MemoKaitou->verticalScrollBar()->maximum() > 0);
    }

    // A long list opens at its top too; the text area's undo does not take the results away,
    // as they are no edit of the user's, while what the user types after can be undone.
    void resultsOpenAtTheTopAndUndoKeepsThem()
    {
        TypeInto(Form->SpinEdit1, "2");
        TypeInto(Form->SpinEdit2, "3");
        TypeInto(Form->SpinEdit3, "5");
        TypeInto(Form->SpinEdit4, "7");
        TypeInto(Form->SpinEditMin, "10");
        TypeInto(Form->SpinEditMax, "6561");
        Press(Qt::LeftButton);
        const QString results = Form->MemoKaitou->toPlainText();
        QVERIFY(LinesOf(Form->MemoKaitou).size() > 100);
        QVERIFY(Form->MemoKaitou->textCursor().atStart());
        QCOMPARE(Form->MemoKaitou->verticalScrollBar()->value(), 0);
        QVERIFY(!Form->MemoKaitou->document()->isUndoAvailable());
        Form->MemoKaitou->setFocus();
        QTest::keyClicks(Form->MemoKaitou, "x");
        QCOMPARE(Form->MemoKaitou->toPlainText(), "x" + results);
        QTest::keySequence(Form->MemoKaitou, QKeySequence::Undo);
        QCOMPARE(Form->MemoKaitou->toPlainText(), results);
        QTest::keySequence(Form->MemoKaitou, QKeySequence::Undo);
        QCOMPARE(Form->MemoKaitou->toPlainText(), results);
        QVERIFY(Errors.isEmpty());
    }

    void middlePressWithTwelveTypedReportsARangeError()
    {
        Press(Qt::LeftButton);
        TypeInto(Form->SpinEdit1, "12");
        Press(Qt::MiddleButton);
        QCOMPARE(Errors, QStringList({"範囲エラー：1つ目の数字（A）の値 12 は 0～9 の範囲外です。"}));
        QCOMPARE(Form->MemoKaitou->toPlainText(), QString());
        QCOMPARE(LinesOf(Form->Search().FResults), Lines1357);
        QVERIFY(Form->SpinEdit1->hasFocus());
        QCOMPARE(Form->SpinEdit1->text(), QString("12"));

        // The window goes on working.
        TypeInto(Form->SpinEdit1, "1");
        Press(Qt::MiddleButton);
        QCOMPARE(LinesOf(Form->MemoKaitou), Lines1357);
    }

    void middlePressWithADigitBeyondEightBitsReportsARangeError()
    {
        TypeInto(Form->SpinEdit4, "-1");
        Press(Qt::MiddleButton);
        QCOMPARE(Errors, QStringList({"範囲エラー：4つ目の数字（D）の値 -1 は 0～9 の範囲外です。"}));
        QCOMPARE(Form->MemoKaitou->toPlainText(), QString());
    }

    // A number too long for 32 bits is still a large number: an error for a digit, the
    // upper limit for a bound.
    void middlePressWithANumberBeyondThirtyTwoBits()
    {
        TypeInto(Form->SpinEditMin, "0");
        TypeInto(Form->SpinEditMax, "99999999999");
        Press(Qt::MiddleButton);
        QCOMPARE(Form->Search().FMax, 6561);
        QCOMPARE(LinesOf(Form->MemoKaitou), EngineSearch(1, 3, 5, 7, 0, 6561));

        TypeInto(Form->SpinEdit1, "99999999999");
        Press(Qt::MiddleButton);
        QCOMPARE(Errors, QStringList({"範囲エラー：1つ目の数字（A）の値 2147483647 は 0～9 の範囲外です。"}));
        QCOMPARE(Form->MemoKaitou->toPlainText(), QString());
    }

    void leftPressWithANumberBeyondThirtyTwoBitsSearchesWithNine()
    {
        TypeInto(Form->SpinEdit1, "99999999999");
        Press(Qt::LeftButton);
        QCOMPARE(Form->SpinEdit1->text(), QString("9"));
        QCOMPARE(LinesOf(Form->MemoKaitou), EngineSearch(9, 3, 5, 7, 10, 10));
        QVERIFY(Errors.isEmpty());
    }

    // The real report: a message box with the text and a Japanese button; the window goes on.
    void defaultErrorReportIsAMessageBox()
    {
        Form->SetErrorReport(nullptr);
        QString shownText, buttonText;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            closer.stop();
            shownText = box->text();
            QCOMPARE(box->windowTitle(), QString("４つの数字と四則演算でできる数"));
            QCOMPARE(box->buttons().size(), 1);
            buttonText = box->buttons().first()->text();
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        });
        closer.start(10);
        TypeInto(Form->SpinEdit2, "12");
        Press(Qt::MiddleButton);
        QCOMPARE(shownText, QString("範囲エラー：2つ目の数字（B）の値 12 は 0～9 の範囲外です。"));
        QCOMPARE(buttonText, QString("了解"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Form->MemoKaitou->toPlainText(), QString());

        Press(Qt::LeftButton);
        QCOMPARE(LinesOf(Form->MemoKaitou), EngineSearch(1, 9, 5, 7, 10, 10));
    }

    void sideButtonsStartNothing()
    {
        const QString initialText = Form->MemoKaitou->toPlainText();
        for (const Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton3}) {
            Press(button);
            QCOMPARE(Form->MemoKaitou->toPlainText(), initialText);
            QCOMPARE(Form->Search().FResults.Count(), std::size_t{0});
        }
        Press(Qt::LeftButton);
        QCOMPARE(LinesOf(Form->MemoKaitou), Lines1357);
    }

    // A Japanese input method commits full-width text; it reads as ASCII.
    void fullWidthDigitsAndSignsAreTaken()
    {
        const struct {
            zelka::TSpinEdit* box;
            QString committed;
            QString text;
        } cases[] = {
            {Form->SpinEdit1, "８", "8"},
            {Form->SpinEditMin, "１２３", "123"},
            {Form->SpinEditMax, "＋４０", "+40"},
            {Form->SpinEdit4, "－３", "-3"},
        };
        for (const auto& c : cases) {
            CommitInto(c.box, c.committed);
            QCOMPARE(c.box->text(), c.text);
        }
        Press(Qt::MiddleButton);  // the -3 still in the box ends in an error
        QCOMPARE(Errors, QStringList({"範囲エラー：4つ目の数字（D）の値 -3 は 0～9 の範囲外です。"}));
        Press(Qt::LeftButton);
        QCOMPARE(Form->SpinEdit4->text(), QString("0"));
        QCOMPARE(Form->Search().FMin, 123);
        QCOMPARE(Form->Search().FMax, 40);
    }

    void leftPressWithTwelveTypedSearchesWithNine()
    {
        TypeInto(Form->SpinEdit1, "12");
        QCOMPARE(Form->SpinEdit1->text(), QString("12"));
        Press(Qt::LeftButton);
        QVERIFY(Form->ButtonRun->hasFocus());
        QCOMPARE(Form->SpinEdit1->text(), QString("9"));
        QCOMPARE(LinesOf(Form->MemoKaitou), EngineSearch(9, 3, 5, 7, 10, 10));
        QVERIFY(Errors.isEmpty());
    }

    void rangeBoxWithTextThatIsNoNumberReadsAsZero()
    {
        TypeInto(Form->SpinEditMin, "-");
        Press(Qt::LeftButton);
        QCOMPARE(Form->SpinEditMin->text(), QString("-"));
        QCOMPARE(Form->Search().FMin, 0);
        QCOMPARE(LinesOf(Form->MemoKaitou), EngineSearch(1, 3, 5, 7, 0, 10));
    }

    void boundsTypedBeyondTheLimitsAreClampedWhenRead()
    {
        TypeInto(Form->SpinEditMin, "0");
        TypeInto(Form->SpinEditMax, "99999");
        Press(Qt::MiddleButton);  // the box keeps the focus and the text as typed
        QCOMPARE(Form->SpinEditMax->text(), QString("99999"));
        QCOMPARE(Form->Search().FMax, 6561);
        QCOMPARE(LinesOf(Form->MemoKaitou), EngineSearch(1, 3, 5, 7, 0, 6561));
        for (const QString& line : LinesOf(Form->MemoKaitou))
            QVERIFY2(!line.endsWith("=99999"), qPrintable(line));
    }

    void doubleClickRunsTwiceAndShowsTheResultOnce()
    {
        QSignalSpy presses(Form->ButtonRun, &zelka::TPressButton::Pressed);
        QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, {}, RunButtonCentre());
        QCOMPARE(presses.count(), 2);
        QCOMPARE(LinesOf(Form->MemoKaitou), Lines1357);
    }

    void releaseSpaceAndEnterStartNothing()
    {
        QTest::mousePress(Form->windowHandle(), Qt::LeftButton, {}, RunButtonCentre());
        Form->MemoKaitou->setPlainText("untouched");
        QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {}, RunButtonCentre());
        QVERIFY(Form->ButtonRun->hasFocus());
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(Form->ButtonRun, key);
        QCOMPARE(Form->MemoKaitou->toPlainText(), QString("untouched"));
    }

    void onlyALeftPressMovesTheFocus()
    {
        Form->SpinEdit2->setFocus();
        Press(Qt::RightButton);
        QVERIFY(Form->SpinEdit2->hasFocus());
        Press(Qt::MiddleButton);
        QVERIFY(Form->SpinEdit2->hasFocus());
        Press(Qt::LeftButton);
        QVERIFY(Form->ButtonRun->hasFocus());
    }

    void spinBoxesStepWithinTheirLimits()
    {
        zelka::TSpinEdit* box = Form->SpinEdit4;  // 7, limits 0 to 9
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->Value(), 9);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->Value(), 0);
        box->stepUp();  // what an arrow does
        QCOMPARE(box->Value(), 1);
    }

    void spinBoxesTakeSignsAndDigitsOnly()
    {
        TypeInto(Form->SpinEdit2, "1a2b");
        QCOMPARE(Form->SpinEdit2->text(), QString("12"));
        TypeInto(Form->SpinEdit2, "+4");
        QCOMPARE(Form->SpinEdit2->Value(), 4);
        TypeInto(Form->SpinEdit2, "");
        QCOMPARE(Form->SpinEdit2->Value(), 0);
    }

    void readingATextAsA32BitNumber()
    {
        const struct {
            QString text;
            std::int32_t value;
        } cases[] = {
            {"", 0},  // no number reads as the minimum
            {"-", 0},
            {"+", 0},
            {"1-2", 0},
            {"--1", 0},
            {"007", 7},
            {"-0", 0},
            {"2147483647", 2147483647},
            {"2147483648", 2147483647},  // beyond 32 bits: the nearest limit
            {"99999999999", 2147483647},
            {"+999999999999999999999999", 2147483647},
            {"-2147483648", -2147483647 - 1},
            {"-99999999999", -2147483647 - 1},
            {"９", 9},
            {"－３", -3},
        };
        for (const auto& c : cases) {
            CommitInto(Form->SpinEditMax, c.text);
            QVERIFY2(Form->SpinEditMax->Value() == c.value, qPrintable(c.text));
        }
    }

    void leavingABoxBringsItsValueIntoTheLimits()
    {
        TypeInto(Form->SpinEdit3, "-5");
        QTest::keyClick(Form->SpinEdit3, Qt::Key_Tab);
        QCOMPARE(Form->SpinEdit3->text(), QString("0"));
        TypeInto(Form->SpinEdit1, "99999999999");
        QTest::keyClick(Form->SpinEdit1, Qt::Key_Tab);
        QCOMPARE(Form->SpinEdit1->text(), QString("9"));
        TypeInto(Form->SpinEditMin, "-99999999999");
        QTest::keyClick(Form->SpinEditMin, Qt::Key_Tab);
        QCOMPARE(Form->SpinEditMin->text(), QString("0"));
        TypeInto(Form->SpinEditMax, "7000");
        QTest::keyClick(Form->SpinEditMax, Qt::Key_Tab);
        QCOMPARE(Form->SpinEditMax->text(), QString("6561"));
        QVERIFY(Form->ButtonRun->hasFocus());
    }

    void tabOrderRunsThroughThePanelThenTheTextArea()
    {
        const QList<QWidget*> expected = {Form->ButtonClose, Form->SpinEdit1, Form->SpinEdit2, Form->SpinEdit3,
                                          Form->SpinEdit4, Form->SpinEditMin, Form->SpinEditMax, Form->ButtonRun,
                                          Form->MemoKaitou, Form->ButtonClose};
        QVERIFY(Form->ButtonClose->hasFocus());
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
    }

    // Every character of a result or survey line is one column wide, or two for the
    // operator symbols, so that lines and columns line up.
    void textAreaFontIsFixedPitchWithSymbolsTwiceADigit()
    {
        const QFont font = Form->MemoKaitou->font();
        QCOMPARE(QFontInfo(font).family(), QString("IPAGothic"));
        QCOMPARE(font.pixelSize(), 13);
        const QFontMetricsF metrics(font);
        const qreal digit = metrics.horizontalAdvance('0');
        QVERIFY(digit > 0);
        for (char c = ' '; c <= '~'; ++c)
            QCOMPARE(metrics.horizontalAdvance(QChar(c)), digit);
        for (const QString symbol : {"＋", "－", "×", "÷"})
            QCOMPARE(metrics.horizontalAdvance(symbol), 2 * digit);
        QCOMPARE(metrics.horizontalAdvance("0019: |((0×0)－1)－9|= 10    "), 30 * digit);
        QCOMPARE(Form->MemoKaitou->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // Lines of the same text are drawn alike, each a whole line's height below the last, so
    // that the columns of the lines read evenly. (The bars reach into the line above: the
    // lines compared each have one below.)
    void textAreaLinesAreDrawnAlikeAWholeLineApart()
    {
        Form->MemoKaitou->setPlainText(QString::fromUtf8("1357: |(1＋3)×(5＋7)|= 48\n").repeated(13));
        Form->MemoKaitou->moveCursor(QTextCursor::End);  // the caret, if drawn, below the lines compared
        QCoreApplication::processEvents();
        const QImage drawn = Form->MemoKaitou->viewport()->grab().toImage();
        // A line's top, where the caret's rectangle at its start has it.
        const auto topOf = [&](int line) {
            const QTextCursor start(Form->MemoKaitou->document()->findBlockByNumber(line));
            return Form->MemoKaitou->cursorRect(start).top();
        };
        const int pitch = topOf(1) - topOf(0);
        QVERIFY(pitch > 0);
        const auto band = [&](int line) { return drawn.copy(0, topOf(line), drawn.width(), pitch); };
        for (int line = 1; line < 12; ++line) {
            QCOMPARE(topOf(line) - topOf(line - 1), pitch);
            QVERIFY2(band(line) == band(0), qPrintable(QString("line %1 is drawn unlike the first").arg(line)));
        }
    }

    void fontsFollowTheirPixelHeights()
    {
        QCOMPARE(Form->font().pixelSize(), 12);
        QCOMPARE(Form->SpinEdit1->font().pixelSize(), 32);
        QCOMPARE(Form->SpinEditMin->font().pixelSize(), 17);
        QCOMPARE(Form->LabelSuuji->font().pixelSize(), 16);
        QVERIFY(Form->LabelSuuji->font().bold());
        QCOMPARE(Form->LabelTilder->font().pixelSize(), 21);
        QCOMPARE(Form->ButtonRun->font().pixelSize(), 21);
        QVERIFY(Form->ButtonRun->font().bold());
        QCOMPARE(QFontInfo(Form->ButtonRun->font()).family(), QString("IPAGothic"));
        QCOMPARE(QFontInfo(Form->font()).family(), QString("IPAPGothic"));
    }

    void layoutAtStartAndAfterResizing()
    {
        QCOMPARE(Form->PanelMain->geometry(), QRect(573, 0, 185, 372));
        QCOMPARE(Form->MemoKaitou->geometry(), QRect(0, 0, 573, 372));
        QCOMPARE(Form->ButtonClose->geometry(), QRect(56, 341, 75, 25));
        QCOMPARE(Form->ButtonRun->geometry(), QRect(39, 170, 109, 39));
        QCOMPARE(Form->SpinEdit2->geometry(), QRect(47, 35, 44, 43));
        QCOMPARE(Form->SpinEditMax->geometry(), QRect(120, 32, 57, 27));

        Form->resize(900, 500);
        QCOMPARE(Form->PanelMain->geometry(), QRect(715, 0, 185, 500));
        QCOMPARE(Form->MemoKaitou->geometry(), QRect(0, 0, 715, 500));
        QCOMPARE(Form->ButtonClose->geometry(), QRect(56, 469, 75, 25));
        QCOMPARE(Form->ButtonRun->geometry(), QRect(39, 170, 109, 39));
    }

    void minimumSizeKeepsThePanelUsable()
    {
        QCOMPARE(Form->minimumSize(), QSize(385, 250));
        Form->resize(100, 100);
        QCOMPARE(Form->size(), QSize(385, 250));
        QVERIFY(Form->MemoKaitou->width() >= 200 && Form->MemoKaitou->height() >= 200);
        // Every control inside the panel, and none overlapping another.
        const QList<QWidget*> controls = {Form->PanelSuuji, Form->PanelHani, Form->ButtonRun, Form->ButtonClose};
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QVERIFY(Form->PanelMain->rect().contains(controls[i]->geometry()));
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY(!controls[i]->geometry().intersects(controls[j]->geometry()));
        }
        QVERIFY(Form->ButtonClose->geometry().top() > Form->ButtonRun->geometry().bottom() + 1);
    }

    void theFrameIsCentred()
    {
        const struct {
            QRect screen;
            QMargins frame;
            QPoint expected;
        } cases[] = {
            {{0, 0, 1024, 768}, {}, {133, 198}},
            {{0, 0, 1024, 768}, {1, 26, 1, 1}, {132, 184}},  // a title bar of 26: 13 higher
            {{1920, 0, 1280, 1024}, {4, 30, 4, 4}, {1920 + 257, 309}},
        };
        for (const auto& c : cases)
            QCOMPARE(zelka::TFormZelka::CentredFramePosition(c.screen, QSize(758, 372), c.frame), c.expected);
        // Offscreen there is no frame: the window itself is centred.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(Form->frameGeometry().center(), screen.center());
    }

    // The text area's standard entries stay; the ticket rule's switch follows them, unchecked.
    void textAreaMenuKeepsTheStandardEntriesThenTheTicketRule()
    {
        QStringList standard;
        const std::unique_ptr<QMenu> standardMenu(Form->MemoKaitou->createStandardContextMenu());
        for (const QAction* action : standardMenu->actions())
            standard << action->text();
        QVERIFY(standard.size() >= 5);

        QMenu* menu = OpenTextAreaMenu();
        QVERIFY(menu);
        QStringList shown;
        for (const QAction* action : menu->actions())
            shown << action->text();
        QCOMPARE(shown, standard + WindowEntries);
        QVERIFY(menu->actions().at(shown.size() - 4)->isSeparator());
        QVERIFY(menu->actions().at(standard.size())->isSeparator());
        QCOMPARE(menu->actions().at(shown.size() - 2), Form->ActionWorksheet);
        QCOMPARE(menu->actions().last(), Form->ActionPractice);
        const QAction* inOrder = menu->actions().at(shown.size() - 3);
        QCOMPARE(inOrder, Form->ActionInOrder);
        QVERIFY(inOrder->isCheckable());
        QVERIFY(!inOrder->isChecked());
        QVERIFY(inOrder->isEnabled());
        QCOMPARE(inOrder->toolTip(), QString("数字を並べかえず，値そのものが範囲内の整数になる式を，計算ごとに1つ表示"));
        QVERIFY(menu->toolTipsVisible());
        // A standard entry still works: Select All selects the explanation.
        QAction* selectAll = menu->actions().at(standard.size() - 1);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(selectAll).center());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(Form->MemoKaitou->textCursor().selectedText().size(), Form->MemoKaitou->toPlainText().size());
        // The window's layout is as it was.
        QCOMPARE(Form->MemoKaitou->geometry(), QRect(0, 0, 573, 372));
        QCOMPARE(Form->PanelMain->geometry(), QRect(573, 0, 185, 372));
    }

    // Checked, a left or a middle press lists the four digits' lines under the ticket rule;
    // the survey stays as it is; unchecked again, the catalogue's lines come back.
    void ticketRuleFromTheMenuListsTheDigitsInTheirOrder()
    {
        const struct {
            QString digits;
            QString min, max;
            QStringList lines;
        } cases[] = {
            {"1357", "10", "10", {"((1－3)＋5)＋7= 10"}},
            {"1234", "10", "10", {"((1＋2)＋3)＋4= 10", "((1×2)×3)＋4= 10", "1×((2×3)＋4)= 10"}},
            {"1199", "10", "10", {"(1＋(1÷9))×9= 10"}},  // through a fraction, to a whole number
            {"9999", "0", "2", {}},  // checked below: 34 lines
            {"0000", "10", "10", {}},
        };
        ClickInOrderInTheMenu();
        QVERIFY(Form->ActionInOrder->isChecked());
        QVERIFY(Form->Search().FRule == zelka::TSearchRule::InOrder);
        for (const auto& c : cases) {
            zelka::TSpinEdit* boxes[] = {Form->SpinEdit1, Form->SpinEdit2, Form->SpinEdit3, Form->SpinEdit4};
            for (int i = 0; i < 4; ++i)
                TypeInto(boxes[i], c.digits.mid(i, 1));
            TypeInto(Form->SpinEditMin, c.min);
            TypeInto(Form->SpinEditMax, c.max);
            const QStringList expected = EngineSearch(c.digits[0].digitValue(), c.digits[1].digitValue(),
                                                      c.digits[2].digitValue(), c.digits[3].digitValue(),
                                                      c.min.toInt(), c.max.toInt(), zelka::TSearchRule::InOrder);
            if (c.digits == "9999") {
                QCOMPARE(expected.size(), 34);
                QCOMPARE(expected.first(), QString("((9＋9)－9)－9=  0"));
                QCOMPARE(expected.mid(32), QStringList({"9÷((9－9)＋9)=  1", "(9÷9)＋(9÷9)=  2"}));
            } else {
                QCOMPARE(expected, c.lines);
            }
            for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::LeftButton}) {
                Form->MemoKaitou->setPlainText("stale");
                Press(button);
                QVERIFY2(LinesOf(Form->MemoKaitou) == expected, qPrintable(c.digits));
            }
        }
        QVERIFY(Errors.isEmpty());

        Press(Qt::RightButton);
        zelka::TZelkaSearch search;
        zelka::TStringList survey;
        search.SearchAllSets(survey);
        QCOMPARE(LinesOf(Form->MemoKaitou), LinesOf(survey));

        ClickInOrderInTheMenu();
        QVERIFY(!Form->ActionInOrder->isChecked());
        QVERIFY(Form->Search().FRule == zelka::TSearchRule::Catalogue);
        const std::pair<zelka::TSpinEdit*, QString> start[] = {
            {Form->SpinEdit1, "1"}, {Form->SpinEdit2, "3"}, {Form->SpinEdit3, "5"},
            {Form->SpinEdit4, "7"}, {Form->SpinEditMin, "10"}, {Form->SpinEditMax, "10"}};
        for (const auto& [box, text] : start)
            TypeInto(box, text);
        Press(Qt::LeftButton);
        QCOMPARE(LinesOf(Form->MemoKaitou), Lines1357);
    }

    // From the keyboard: the menu key opens the same menu on the text area (the window system
    // turns the key into a keyboard context menu event for the focus widget, as sent here);
    // Up reaches 練習…, the last entry, then 問題用紙…, then the switch, and Return checks it.
    void ticketRuleFromTheKeyboard()
    {
        Form->MemoKaitou->setFocus(Qt::TabFocusReason);
        const QPoint caret = Form->MemoKaitou->cursorRect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, caret, Form->MemoKaitou->viewport()->mapToGlobal(caret));
        QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), Form->ActionPractice);
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), Form->ActionWorksheet);
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), Form->ActionInOrder);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(Form->ActionInOrder->isChecked());
        Press(Qt::LeftButton);
        QCOMPARE(LinesOf(Form->MemoKaitou), QStringList({"((1－3)＋5)＋7= 10"}));
    }

    // Ctrl+Enter lists the set as a left press does and Ctrl+Shift+Enter writes the survey,
    // from every control, the focus staying where it is; the keypad's Enter works the same.
    void bothCalculationsFromTheKeyboardAnywhere()
    {
        const QStringList survey = SurveyLines();
        const QList<QWidget*> controls = {Form->ButtonClose, Form->SpinEdit1, Form->SpinEdit4, Form->SpinEditMin,
                                          Form->SpinEditMax, Form->ButtonRun, Form->MemoKaitou};
        for (QWidget* control : controls) {
            for (const Qt::KeyboardModifiers keypad : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
                const Qt::Key enter = keypad ? Qt::Key_Enter : Qt::Key_Return;
                control->setFocus(Qt::TabFocusReason);
                QVERIFY(control->hasFocus());
                Form->MemoKaitou->setPlainText("stale");
                QTest::keyClick(control, enter, Qt::ControlModifier | keypad);
                QVERIFY2(LinesOf(Form->MemoKaitou) == Lines1357, qPrintable(control->objectName()));
                QTest::keyClick(control, enter, Qt::ControlModifier | Qt::ShiftModifier | keypad);
                QVERIFY2(LinesOf(Form->MemoKaitou) == survey, qPrintable(control->objectName()));
                QVERIFY(control->hasFocus());
                QVERIFY(Form->isVisible());  // Ctrl+Enter on 終了 does not close
            }
        }
        QVERIFY(Errors.isEmpty());
    }

    // As a left press does, Ctrl+Enter first brings the box being edited into its limits.
    void ctrlEnterBringsTheBoxBeingEditedIntoItsLimits()
    {
        const struct {
            zelka::TSpinEdit* box;
            QString typed, shown;
            QStringList lines;
        } cases[] = {
            {Form->SpinEdit1, "12", "9", EngineSearch(9, 3, 5, 7, 10, 10)},
            {Form->SpinEdit2, "-3", "0", EngineSearch(9, 0, 5, 7, 10, 10)},
            {Form->SpinEditMin, "-5", "0", EngineSearch(9, 0, 5, 7, 0, 10)},
            {Form->SpinEditMax, "7000", "6561", EngineSearch(9, 0, 5, 7, 0, 6561)},
        };
        for (const auto& c : cases) {
            TypeInto(c.box, c.typed);
            QTest::keyClick(c.box, Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(c.box->text(), c.shown);
            QVERIFY(c.box->hasFocus());
            QCOMPARE(LinesOf(Form->MemoKaitou), c.lines);
        }
        QVERIFY(Errors.isEmpty());
    }

    // The menu's 計算 and 全組み合わせ show their keys and calculate as the presses do.
    void calculationsFromTheMenu()
    {
        QCOMPARE(Form->ActionCalculate->shortcut().toString(QKeySequence::PortableText), QString("Ctrl+Return"));
        QCOMPARE(Form->ActionSurvey->shortcut().toString(QKeySequence::PortableText), QString("Ctrl+Shift+Return"));
        QMenu* menu = OpenTextAreaMenu();
        QVERIFY(menu);
        for (const QAction* action : {Form->ActionCalculate, Form->ActionSurvey}) {
            QVERIFY(action->isShortcutVisibleInContextMenu());
            QVERIFY(menu->actions().contains(action));
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        ClickInTheMenu(Form->ActionSurvey);
        QCOMPARE(LinesOf(Form->MemoKaitou), SurveyLines());
        ClickInTheMenu(Form->ActionCalculate);
        QCOMPARE(LinesOf(Form->MemoKaitou), Lines1357);
    }

    // 結果を保存… writes the text area's lines as UTF-8 through the file dialog, each line
    // ending in a line feed; an edit made in the text area is saved too.
    void saveResultsThroughTheFileDialog()
    {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Press(Qt::RightButton);
        const QString surveyPath = folder.filePath("全組み合わせ.txt");
        SaveThroughTheMenu(surveyPath);
        QFile survey(surveyPath);
        QVERIFY(survey.open(QIODevice::ReadOnly));
        QCOMPARE(survey.readAll(), (SurveyLines().join('\n') + '\n').toUtf8());

        Press(Qt::LeftButton);
        Form->MemoKaitou->appendPlainText("メモ");
        const QString setPath = folder.filePath("1357");  // the suffix is added
        SaveThroughTheMenu(setPath);
        QFile set(setPath + ".txt");
        QVERIFY(set.open(QIODevice::ReadOnly));
        QCOMPARE(set.readAll(), QByteArray("|((1－7)×5)÷3|= 10\n|((1＋5)＋7)－3|= 10\nメモ\n"));

        // Cancelled, nothing is written.
        SaveThroughTheMenu(QString());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
        QVERIFY(Errors.isEmpty());
    }

    // A file that cannot be written (in the kernel's folder, where nothing can be created) is
    // reported, and the window goes on.
    void aFileThatCannotBeWrittenIsReported()
    {
        SaveThroughTheMenu("/proc/結果");
        QCOMPARE(Errors, QStringList({"結果を保存できませんでした：/proc/結果.txt"}));
        QVERIFY(Form->isVisible());
        Press(Qt::LeftButton);
        QCOMPARE(LinesOf(Form->MemoKaitou), Lines1357);
    }

    // Qt's own texts, such as the standard entries of the text area's and the boxes' menus, in
    // Japanese.
    void qtsOwnTranslationsMakeTheMenusJapanese()
    {
        QTranslator* translator = zelka::InstallQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
        QVERIFY(translator);
        QMenu* menu = OpenTextAreaMenu();
        QVERIFY(menu);
        const QStringList shown = TextsOf(menu->actions());
        QTest::keyClick(menu, Qt::Key_Escape);
        // A range box's menu, which runs until closed: read and closed from a timer.
        QStringList boxShown;
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            if (auto* boxMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                reader.stop();
                boxShown = TextsOf(boxMenu->actions());
                boxMenu->close();
            }
        });
        reader.start(10);
        const QPoint centre = Form->SpinEditMin->rect().center();
        QContextMenuEvent boxMenuEvent(QContextMenuEvent::Mouse, centre, Form->SpinEditMin->mapToGlobal(centre));
        QApplication::sendEvent(Form->SpinEditMin, &boxMenuEvent);
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QVERIFY2(boxShown.value(0).startsWith("元に戻す"), qPrintable(boxShown.join('|')));
        QVERIFY2(boxShown.filter(QRegularExpression("^すべてを選択")).size() == 1, qPrintable(boxShown.join('|')));
        QVERIFY2(shown.first().startsWith("元に戻す"), qPrintable(shown.join('|')));
        QVERIFY2(shown.filter(QRegularExpression("^すべてを選択\tCtrl\\+A$")).size() == 1, qPrintable(shown.join('|')));
        QCOMPARE(shown.mid(shown.size() - WindowEntries.size()), WindowEntries);
    }

    // At 57 × 27 a range box shows 6561 whole: the text is not scrolled to show its end.
    void rangeBoxesShowFourDigits()
    {
        for (zelka::TSpinEdit* box : {Form->SpinEditMin, Form->SpinEditMax}) {
            QCOMPARE(box->size(), QSize(57, 27));
            box->SetValue(6561);
            QLineEdit* field = box->findChild<QLineEdit*>();
            QVERIFY(field);
            field->end(false);  // as after typing the last digit, which scrolls a text too wide
            // The first digit at the field's left edge and the caret's place after the last at
            // its right edge: the whole text in view.
            const int middle = field->height() / 2;
            QCOMPARE(field->cursorPositionAt(QPoint(1, middle)), 0);
            QCOMPARE(field->cursorPositionAt(QPoint(field->width() - 2, middle)), 4);
            QVERIFY(field->fontMetrics().horizontalAdvance("6561") <= field->width());
            // The arrows, narrower, still step the value.
            QStyleOptionSpinBox option;
            option.initFrom(box);
            option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
            option.frame = true;
            const QRect down = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, box);
            QCOMPARE(down.width(), zelka::SpinEditArrowsWidth);
            QVERIFY(box->rect().contains(down));
            QTest::mouseClick(box, Qt::LeftButton, {}, down.center());
            QCOMPARE(box->Value(), 6560);
        }
    }

    // The whole window and its frame are on the screen, the window as large as it fits up to
    // its first size; run at QT_SCALE_FACTOR=2 on a 1280 × 800 screen too, where it shrinks.
    void wholeWindowOnTheScreen()
    {
        const QRect available = Form->screen()->availableGeometry();
        const QMargins frame = Form->windowHandle()->frameMargins();
        QVERIFY2(available.contains(Form->frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4").arg(Form->frameGeometry().x()).arg(Form->frameGeometry().y())
                                .arg(Form->frameGeometry().width()).arg(Form->frameGeometry().height())));
        QCOMPARE(Form->size(), QSize(758, 372).boundedTo(available.size().shrunkBy(frame)));
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
            QCOMPARE(available.size(), QSize(640, 400));
            QVERIFY(Form->width() < 758);
        }
        // The panel stays whole on the right.
        QCOMPARE(Form->PanelMain->geometry(), QRect(Form->width() - 185, 0, 185, Form->height()));
    }

    void fittingToTheScreen()
    {
        const struct {
            QRect screen;
            QMargins frame;
            QSize fitted;
            QPoint position;
        } cases[] = {
            {{0, 0, 1024, 768}, {}, {758, 372}, {133, 198}},
            {{0, 0, 640, 400}, {}, {640, 372}, {0, 14}},  // 1280 × 800 at scale 2
            {{0, 0, 640, 400}, {2, 30, 2, 2}, {636, 368}, {0, 0}},
            {{100, 50, 300, 200}, {2, 30, 2, 2}, {385, 250}, {100, 50}},  // never below the minimum
        };
        for (const auto& c : cases) {
            const QSize fitted = zelka::TFormZelka::FittedClientSize(c.screen, QSize(758, 372), c.frame, QSize(385, 250));
            QCOMPARE(fitted, c.fitted);
            QCOMPARE(zelka::TFormZelka::CentredFramePosition(c.screen, fitted, c.frame), c.position);
        }
    }

    void setDigitsPutsThemInTheDigitBoxes()
    {
        Form->SetDigits({2, 4, 6, 8});
        const QList<zelka::TSpinEdit*> boxes = {Form->SpinEdit1, Form->SpinEdit2, Form->SpinEdit3, Form->SpinEdit4};
        QStringList shown;
        for (const zelka::TSpinEdit* box : boxes)
            shown << box->text();
        QCOMPARE(shown, QStringList({"2", "4", "6", "8"}));
        Press(Qt::LeftButton);
        QCOMPARE(LinesOf(Form->MemoKaitou), EngineSearch(2, 4, 6, 8, 10, 10));
    }

    void closeFromTheKeyboard()
    {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            Form->show();
            Form->ButtonClose->setFocus();
            QTest::keyClick(Form->ButtonClose, key);
            QVERIFY(!Form->isVisible());
        }
    }

    // Last, as it runs and ends the application's event loop.
    void closeClickEndsTheProgram()
    {
        QApplication::setQuitOnLastWindowClosed(true);
        bool timedOut = false;
        QTimer::singleShot(0, Form.get(), [this] { QTest::mouseClick(Form->ButtonClose, Qt::LeftButton); });
        QTimer::singleShot(5000, qApp, [&timedOut] {
            timedOut = true;
            QApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
        QVERIFY(!Form->isVisible());
    }
};

int main(int argc, char** argv)
{
    // Headless unless told otherwise; nothing here needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    FormZelkaTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form_zelka_test.moc"
