// The main window: the digit and range boxes, Calculate and Close, and the text area with its
// context menu.
#pragma once

#include <QWidget>

#include <functional>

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
    // Opens a practice window for the digit boxes' digits and the range, in MemoKaitou's
    // context menu after the ticket rule's switch.
    QAction* ActionPractice;

    static constexpr int PanelMainWidth = 185;
    static constexpr int MinimumWidth = PanelMainWidth + 200;
    static constexpr int MinimumHeight = 250;

    // Where a window of this client size and frame goes so that its frame is centred on screen.
    static QPoint CentredFramePosition(const QRect& screen, const QSize& clientSize, const QMargins& frame);

private slots:
    void ButtonRunMouseDown(Qt::MouseButton button);
    void ButtonCloseClick();
    void ActionInOrderToggled(bool checked);
    void ActionPracticeTriggered();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void CentreOnScreen();
    void ReportError(const QString& text);
    // Opens the text area's standard context menu, with ActionInOrder added, at globalPosition.
    void MemoKaitouContextPopup(const QPoint& globalPosition);

    TZelkaSearch FSearch;
    TErrorReport FErrorReport;
    bool FShownOnce = false;
};

}  // namespace zelka
