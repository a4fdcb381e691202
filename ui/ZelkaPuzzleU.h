// The main window: the digit and range boxes, Calculate and Close, and the text area with its
// context menu.
#pragma once

#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

#include "search/ZelkaSearch.h"

class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zelka {

class TPressButton;
class TSpinEdit;

class TFormZelka : public QWidget {
    Q_OBJECT

public:
    // Shows an error's text; by default in a message box.
    using TErrorReport = std::function<void(const QString& text)>;

    explicit TFormZelka(QWidget* parent = nullptr);

    void SetErrorReport(TErrorReport report) { FErrorReport = std::move(report); }
    const TZelkaSearch& Search() const { return FSearch; }
    // Puts the digits A to D into the digit boxes.
    void SetDigits(const TDigitSet& digits);

    // The components, in the order the window's tab order and layout follow.
    QFrame* PanelMain;
    QPushButton* ButtonClose;
    QFrame* PanelSuuji;
    TSpinEdit* SpinEdit1;
    TSpinEdit* SpinEdit2;
    TSpinEdit* SpinEdit3;
    TSpinEdit* SpinEdit4;
    QLabel* LabelSuuji;
    QFrame* PanelHani;
    QLabel* LabelHani;
    TSpinEdit* SpinEditMin;
    TSpinEdit* SpinEditMax;
    QLabel* LabelTilder;
    QPlainTextEdit* MemoKaitou;
    TPressButton* ButtonRun;
    // The ticket rule's switch, checkable, in MemoKaitou's context menu after the standard
    // entries; checked, a left or middle press lists the digits' lines under the ticket rule.
    QAction* ActionInOrder;
    // The two calculations, as a left and a right press on ButtonRun, from the keyboard
    // anywhere in the window and from MemoKaitou's context menu.
    QAction* ActionCalculate;
    QAction* ActionSurvey;
    // Saves MemoKaitou's text as UTF-8 through a file dialog; in MemoKaitou's context menu.
    QAction* ActionSaveResults;
    // Opens a practice window for the digit boxes' digits and the range, in MemoKaitou's
    // context menu after the ticket rule's switch.
    QAction* ActionPractice;
    // Opens the worksheet dialog on the range and the rule; in MemoKaitou's context menu before
    // 練習….
    QAction* ActionWorksheet;

    static constexpr int PanelMainWidth = 185;
    static constexpr int MinimumWidth = PanelMainWidth + 200;
    static constexpr int MinimumHeight = 250;

    // Where a window of this client size and frame goes so that its frame is centred on screen;
    // a frame larger than the screen starts at the screen's top left.
    static QPoint CentredFramePosition(const QRect& screen, const QSize& clientSize, const QMargins& frame);
    // The client size, no larger than minimum requires, at which the window and its frame fit
    // on the screen.
    static QSize FittedClientSize(const QRect& screen, const QSize& clientSize, const QMargins& frame,
                                  const QSize& minimum);

private slots:
    void ButtonRunMouseDown(Qt::MouseButton button);
    void ButtonCloseClick();
    void ActionInOrderToggled(bool checked);
    void ActionCalculateTriggered();
    void ActionSurveyTriggered();
    void ActionSaveResultsTriggered();
    void ActionPracticeTriggered();
    void ActionWorksheetTriggered();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void CentreOnScreen();
    QAction* MakeAction(std::string_view caption, const char* name, std::string_view keys = {});
    void SaveResults(const QString& path);
    void ReportError(const QString& text);
    // Opens the text area's standard context menu, with the groups of MemoKaitouMenuGroups
    // added after it, at globalPosition.
    void MemoKaitouContextPopup(const QPoint& globalPosition);

    // The window's own entries of the text area's menu, in order; each group follows a separator.
    std::vector<std::vector<QAction*>> MemoKaitouMenuGroups;

    TZelkaSearch FSearch;
    TErrorReport FErrorReport;
    bool FShownOnce = false;
};

}  // namespace zelka
