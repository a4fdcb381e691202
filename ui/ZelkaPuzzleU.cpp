// The main window's components, texts and handlers.
#include "ui/ZelkaPuzzleU.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QKeySequence>
#include <QRect>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScreen>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "ui/CoreText.h"
#include "ui/ErrorBox.h"
#include "texts/PlayTexts.h"
#include "texts/ErrorTexts.h"
#include "catalogue/Limits.h"
#include "texts/WindowTexts.h"
#include "texts/WorksheetTexts.h"
#include "ui/PracticeWindow.h"
#include "ui/PressButton.h"
#include "ui/SpinEdit.h"
#include "ui/WorksheetDialog.h"

namespace zelka {

namespace {

// Every place, size and font height here in pixels is the original window's layout at 96 dpi,
// kept as it was: Qt takes them as device-independent pixels and scales them with the screen.
// A place is within its parent: left, top, width, height. The window's client area at the
// start, the right panel (PanelMainWidth) filling its height:
constexpr int OriginalClientWidth = 758;
constexpr int OriginalClientHeight = 372;
// 終了's place in the panel at the start; it keeps its distance from the bottom.
constexpr QRect CloseGeometry(56, 341, 75, 25);

// The original fonts by name, then the IPA fonts that stand in for them on Linux, then a
// generic family. IPAGothic is fixed pitch with full-width symbols twice a digit's width.
const QStringList ProportionalGothic = {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPA Pゴシック"};
const QStringList FixedGothic = {"ＭＳ ゴシック", "MS Gothic", "IPAGothic", "IPAゴシック"};

// pixelHeight as the original's: at 96 dpi a point is 4/3 pixel, so 12 pixels is 9 points,
// 13 is 10, 16 is 12, 17 is 13, 21 is 16 and 32 is 24.
QFont StandInFont(const QStringList& families, QFont::StyleHint generic, int pixelHeight, bool bold = false)
{
    // The installed families, listed once: each listing copies and sorts them all.
    static const QStringList installed = QFontDatabase::families();
    const auto found = std::find_if(families.begin(), families.end(),
                                    [&](const QString& family) { return installed.contains(family); });
    QFont font;
    if (found != families.end()) {
        font.setFamily(*found);
    } else {
        font.setFamily(generic == QFont::TypeWriter ? "monospace" : "sans-serif");
        font.setStyleHint(generic);
    }
    if (generic == QFont::TypeWriter)
        font.setFixedPitch(true);
    // Unhinted advances keep a full-width symbol exactly twice a digit's width (6.5 and 13
    // pixels at 13). The text area's lines, a whole number of pixels apart, are drawn alike
    // without hinting too, which would cost the start-up FreeType's pass over every glyph of
    // the face and a slower load of each glyph shown.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont ProportionalFont(int pixelHeight, bool bold = false)
{
    return StandInFont(ProportionalGothic, QFont::SansSerif, pixelHeight, bold);
}

QFrame* MakePanel(const QRect& geometry, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

QLabel* MakeLabel(const QRect& geometry, const QString& caption, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    return label;
}

TSpinEdit* MakeSpinEdit(const QRect& geometry, std::int32_t minValue, std::int32_t maxValue, std::int32_t value,
                        const QFont& font, QWidget* parent)
{
    auto* spin = new TSpinEdit(minValue, maxValue, value, parent);
    spin->setGeometry(geometry);
    spin->setFont(font);
    return spin;
}

// Output lines written into the text area, each as soon as it is complete. The text area
// lays out and repaints once the writing is done rather than after every line, and then
// shows the first line, with the caret before it, as the page opens its results. The lines
// are the program's, not an edit of the user's: undo keeps to what the user types after.
class TMemoLines final : public TOutputLines {
public:
    explicit TMemoLines(QPlainTextEdit* memo) : FMemo(memo), FCursor(memo->document())
    {
        FMemo->document()->setUndoRedoEnabled(false);
        FCursor.movePosition(QTextCursor::End);
        FCursor.beginEditBlock();
    }
    ~TMemoLines() override
    {
        FCursor.endEditBlock();
        FMemo->document()->setUndoRedoEnabled(true);
        FMemo->moveCursor(QTextCursor::Start);
        FMemo->ensureCursorVisible();
    }

    void Clear() override
    {
        FCursor.select(QTextCursor::Document);
        FCursor.removeSelectedText();
    }

    void Append(std::string_view line) override
    {
        if (!FCursor.document()->isEmpty())
            FCursor.insertBlock();
        FCursor.insertText(Utf8Text(line));
    }

private:
    QPlainTextEdit* FMemo;
    QTextCursor FCursor;
};

}  // namespace

TFormZelka::TFormZelka(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(Utf8Text(WindowTitle));
    setFont(ProportionalFont(12));
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);

    MemoKaitou = new QPlainTextEdit(this);
    MemoKaitou->setFont(StandInFont(FixedGothic, QFont::TypeWriter, 13));
    MemoKaitou->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoKaitou->setTabChangesFocus(true);
    // The text area's menu, opened by the mouse on its viewport or by the keyboard on the
    // text area itself, gains the window's own entries; the window's layout stays as it is.
    MemoKaitou->installEventFilter(this);
    MemoKaitou->viewport()->installEventFilter(this);
    ActionCalculate = MakeAction(ButtonRunCaption, "ActionCalculate", CalculateKeys);
    connect(ActionCalculate, &QAction::triggered, this, &TFormZelka::ActionCalculateTriggered);
    ActionSurvey = MakeAction(AllSetsCaption, "ActionSurvey", AllSetsKeys);
    connect(ActionSurvey, &QAction::triggered, this, &TFormZelka::ActionSurveyTriggered);
    ActionSaveResults = MakeAction(SaveResultsCaption, "ActionSaveResults");
    connect(ActionSaveResults, &QAction::triggered, this, &TFormZelka::ActionSaveResultsTriggered);
    ActionInOrder = MakeAction(InOrderCaption, "ActionInOrder");
    ActionInOrder->setCheckable(true);
    ActionInOrder->setToolTip(Utf8Text(InOrderHint));
    connect(ActionInOrder, &QAction::toggled, this, &TFormZelka::ActionInOrderToggled);
    ActionPractice = MakeAction(PracticeMenuCaption, "ActionPractice");
    connect(ActionPractice, &QAction::triggered, this, &TFormZelka::ActionPracticeTriggered);
    ActionWorksheet = MakeAction(WorksheetMenuCaption, "ActionWorksheet");
    connect(ActionWorksheet, &QAction::triggered, this, &TFormZelka::ActionWorksheetTriggered);
    MemoKaitouMenuGroups = {
        {ActionCalculate, ActionSurvey}, {ActionSaveResults}, {ActionInOrder, ActionWorksheet, ActionPractice}};

    // The original's places (see OriginalClientWidth): the panel on the right, and within it
    // 終了 at the bottom, the digits' panel, the range's panel and 計算.
    PanelMain = MakePanel({OriginalClientWidth - PanelMainWidth, 0, PanelMainWidth, OriginalClientHeight}, this);
    ButtonClose = new QPushButton(Utf8Text(ButtonCloseCaption), PanelMain);
    ButtonClose->setGeometry(CloseGeometry);
    ButtonClose->setAutoDefault(true);  // Enter clicks it as well as Space

    // The digits' panel: its label over four digit boxes of 44 × 43, side by side. Each panel
    // takes its font once its children have theirs, which every part of theirs sets: a spin
    // box's text field, made with the box, would first set up the panel's font, which draws
    // nothing, at a fontconfig match and a face's setup (a millisecond of the start-up).
    PanelSuuji = MakePanel({1, 1, 183, 79}, PanelMain);
    LabelSuuji = MakeLabel({1, 1, 181, 35}, Utf8Text(LabelSuujiCaption), ProportionalFont(16, true), PanelSuuji);
    const QFont digitFont = ProportionalFont(32);
    SpinEdit1 = MakeSpinEdit({5, 35, 44, 43}, DigitMin, DigitMax, 1, digitFont, PanelSuuji);
    SpinEdit2 = MakeSpinEdit({47, 35, 44, 43}, DigitMin, DigitMax, 3, digitFont, PanelSuuji);
    SpinEdit3 = MakeSpinEdit({90, 35, 44, 43}, DigitMin, DigitMax, 5, digitFont, PanelSuuji);
    SpinEdit4 = MakeSpinEdit({132, 35, 44, 43}, DigitMin, DigitMax, 7, digitFont, PanelSuuji);
    PanelSuuji->setFont(ProportionalFont(16));
    TSpinEdit* digitBoxes[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
    for (int tag = 1; tag <= 4; ++tag)
        digitBoxes[tag - 1]->setProperty("tag", tag);

    // The range's two boxes either side of the tilde, under their label.
    PanelHani = MakePanel({1, 80, 183, 72}, PanelMain);
    LabelHani = MakeLabel({1, 1, 181, 34}, Utf8Text(LabelHaniCaption), ProportionalFont(16, true), PanelHani);
    const QFont rangeFont = ProportionalFont(17);
    SpinEditMin = MakeSpinEdit({6, 32, 57, 27}, BoundMin, BoundMax, 10, rangeFont, PanelHani);
    SpinEditMax = MakeSpinEdit({120, 32, 57, 27}, BoundMin, BoundMax, 10, rangeFont, PanelHani);
    LabelTilder = MakeLabel({69, 34, 42, 24}, Utf8Text(LabelTilderCaption), ProportionalFont(21, true), PanelHani);
    PanelHani->setFont(ProportionalFont(16));

    ButtonRun = new TPressButton(Utf8Text(ButtonRunCaption), PanelMain);
    ButtonRun->setGeometry(39, 170, 109, 39);
    ButtonRun->setFont(StandInFont(FixedGothic, QFont::TypeWriter, 21, true));
    connect(ButtonRun, &TPressButton::Pressed, this, &TFormZelka::ButtonRunMouseDown);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormZelka::ButtonCloseClick);

    // Tab order: the panel on the right (Close, the digits, the range, Calculate), then the text area.
    QWidget* tabOrder[] = {ButtonClose, SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEditMin, SpinEditMax, ButtonRun, MemoKaitou};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    ButtonClose->setFocus();

    QStringList lines;
    for (const std::string_view line : ExplanatoryLines)
        lines << Utf8Text(line);
    MemoKaitou->setPlainText(lines.join('\n'));

    resize(OriginalClientWidth, OriginalClientHeight);
    // Every control of the panel visible and apart, 終了 below 計算, and a text area of at
    // least 200 pixels each way.
    setMinimumSize(MinimumWidth, MinimumHeight);
    CentreOnScreen();

    FormCreate();
}

// An action of the window, its keys working anywhere in it and shown in menus.
QAction* TFormZelka::MakeAction(std::string_view caption, const char* name, std::string_view keys)
{
    auto* action = new QAction(Utf8Text(caption), this);
    action->setObjectName(name);
    if (!keys.empty()) {
        action->setShortcuts(QKeySequence::listFromString(Utf8Text(keys), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
    }
    return action;
}

// Fits the whole window, its frame and title bar included, on the screen it is on, shrinking
// it where the screen is smaller (as at a large scale), and centres it. Before the window is
// first shown the frame is not known yet; showEvent places it once more when it is.
void TFormZelka::CentreOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect available = screen->availableGeometry();
    resize(FittedClientSize(available, size(), frame, minimumSize()));
    move(CentredFramePosition(available, size(), frame));
}

QPoint TFormZelka::CentredFramePosition(const QRect& screen, const QSize& clientSize, const QMargins& frame)
{
    const QSize frameSize = clientSize.grownBy(frame);
    return screen.topLeft() + QPoint(std::max(0, (screen.width() - frameSize.width()) / 2),
                                     std::max(0, (screen.height() - frameSize.height()) / 2));
}

QSize TFormZelka::FittedClientSize(const QRect& screen, const QSize& clientSize, const QMargins& frame,
                                   const QSize& minimum)
{
    return clientSize.boundedTo(screen.size().shrunkBy(frame)).expandedTo(minimum);
}

void TFormZelka::SetDigits(const TDigitSet& digits)
{
    TSpinEdit* boxes[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
    for (std::size_t i = 0; i < digits.size(); ++i)
        boxes[i]->SetValue(digits[i]);
}

void TFormZelka::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!FShownOnce && windowHandle()) {
        FShownOnce = true;
        // A window manager frames the window before it first appears; centre again then.
        windowHandle()->installEventFilter(this);
    }
}

bool TFormZelka::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == MemoKaitou || watched == MemoKaitou->viewport()) && event->type() == QEvent::ContextMenu) {
        MemoKaitouContextPopup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        CentreOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}

void TFormZelka::FormCreate()
{
    FSearch.FResults.Clear();
    ButtonRun->setToolTip(Utf8Text(ButtonRunHint));
}

void TFormZelka::resizeEvent(QResizeEvent* event)
{
    // The panel keeps its width on the right, Close keeps its distance from the panel's
    // bottom, and the text area takes the rest.
    const int panelLeft = std::max(0, width() - PanelMainWidth);
    PanelMain->setGeometry(panelLeft, 0, PanelMainWidth, height());
    ButtonClose->move(CloseGeometry.left(), height() - (OriginalClientHeight - CloseGeometry.top()));
    MemoKaitou->setGeometry(0, 0, panelLeft, height());
    QWidget::resizeEvent(event);
}

void TFormZelka::ButtonRunMouseDown(Qt::MouseButton button)
{
    // The back and forward buttons, and any other, start nothing.
    if (button != Qt::LeftButton && button != Qt::MiddleButton && button != Qt::RightButton)
        return;
    try {
        // Bounds beyond the boxes' limits (typed, and read before the box was left) are
        // brought into them, so that no bound reaches the search unclamped.
        FSearch.FMin = ClampBound(SpinEditMin->Value());
        FSearch.FMax = ClampBound(SpinEditMax->Value());
        MemoKaitou->clear();
        if (button == Qt::RightButton) {
            TMemoLines lines(MemoKaitou);
            FSearch.SearchAllSets(lines);
            return;
        }
        const TDigitSet digits =
            ReadDigitSet(SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value(), SpinEdit4->Value());
        FSearch.SearchOneSet(digits[0], digits[1], digits[2], digits[3]);
        TMemoLines lines(MemoKaitou);
        FSearch.WriteResults(lines);
    } catch (const std::exception& error) {
        ReportError(Utf8Text(JapaneseErrorText(error)));
    }
}

void TFormZelka::ButtonCloseClick()
{
    close();
}

void TFormZelka::MemoKaitouContextPopup(const QPoint& globalPosition)
{
    // Built anew each time, as the standard entries follow the selection and the undo state.
    QMenu* menu = MemoKaitou->createStandardContextMenu();
    menu->setObjectName("MemoKaitouMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    for (const std::vector<QAction*>& group : MemoKaitouMenuGroups) {
        menu->addSeparator();
        for (QAction* action : group)
            menu->addAction(action);
    }
    menu->popup(globalPosition);
}

void TFormZelka::ActionCalculateTriggered()
{
    // As a left press, which moves the focus to 計算 and so brings the box being left into
    // its limits; here the focus stays where it is.
    if (auto* box = qobject_cast<TSpinEdit*>(QApplication::focusWidget()))
        box->BringIntoLimits();
    ButtonRunMouseDown(Qt::LeftButton);
}

void TFormZelka::ActionSurveyTriggered()
{
    ButtonRunMouseDown(Qt::RightButton);
}

void TFormZelka::ActionSaveResultsTriggered()
{
    QFileDialog dialog(this, Utf8Text(SaveResultsTitle), QString(), Utf8Text(SaveResultsFilter));
    dialog.setObjectName("SaveResultsDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    dialog.selectFile(Utf8Text(SaveResultsFileName));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveResults(dialog.selectedFiles().constFirst());
}

// The text area's lines as UTF-8, each ending in a line feed as the command writes them; the
// file is replaced whole or not at all.
void TFormZelka::SaveResults(const QString& path)
{
    QString text = MemoKaitou->toPlainText();
    if (!text.isEmpty())
        text += '\n';
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        ReportError(Utf8Text(SaveResultsFailedText) + QDir::toNativeSeparators(path));
}

void TFormZelka::ActionInOrderToggled(bool checked)
{
    // The survey keeps the catalogue's rule whatever this holds.
    FSearch.FRule = checked ? TSearchRule::InOrder : TSearchRule::Catalogue;
}

void TFormZelka::ActionPracticeTriggered()
{
    try {
        const TDigitSet digits = ReadDigitSet(SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value(), SpinEdit4->Value());
        const std::int32_t min = ClampBound(SpinEditMin->Value()), max = ClampBound(SpinEditMax->Value());
        // A window of its own, beside this one, whose layout stays as it is.
        auto* practice = new TPracticeWindow({digits, min, max, FSearch.FRule});
        practice->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &QObject::destroyed, practice, &QWidget::close);
        practice->show();
    } catch (const std::exception& error) {
        ReportError(Utf8Text(JapaneseErrorText(error)));
    }
}

void TFormZelka::ActionWorksheetTriggered()
{
    // A new sheet number each time, on the range and the rule the window has.
    TWorksheetSettings settings;
    settings.Seed = NewSheetNumber();
    settings.Min = ClampBound(SpinEditMin->Value());
    settings.Max = ClampBound(SpinEditMax->Value());
    settings.Rule = FSearch.FRule;
    TWorksheetDialog dialog(settings, this);
    dialog.setObjectName("WorksheetDialog");
    dialog.SetErrorReport(FErrorReport);
    dialog.exec();
}

void TFormZelka::ReportError(const QString& text)
{
    if (FErrorReport) {
        FErrorReport(text);
        return;
    }
    ShowErrorBox(this, text);
}

}  // namespace zelka
