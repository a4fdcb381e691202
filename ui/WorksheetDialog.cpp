// The worksheet dialog's controls, their layout and handlers.
#include "ui/WorksheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "catalogue/Limits.h"
#include "texts/ErrorTexts.h"
#include "texts/PlayTexts.h"
#include "texts/WindowTexts.h"
#include "texts/WorksheetTexts.h"
#include "ui/CoreText.h"
#include "ui/ErrorBox.h"
#include "ui/WorksheetPdf.h"

namespace zelka {

namespace {

// The range is set before the value, because setValue cuts a value to the range in force: under
// QSpinBox's default of 0 to 99, a value of 500 would end as 99 even if maxValue were larger.
QSpinBox* MakeSpinBox(int minValue, int maxValue, int value, const char* name, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minValue, maxValue);
    spin->setValue(value);
    return spin;
}

}  // namespace

TWorksheetDialog::TWorksheetDialog(const TWorksheetSettings& settings, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Utf8Text(WorksheetTitle));

    SpinCount = MakeSpinBox(WorksheetCountMin, WorksheetCountMax, settings.Count, "SpinCount", this);
    ComboLevel = new QComboBox(this);
    ComboLevel->setObjectName("ComboLevel");
    // Each entry carries its level as data, and Settings reads that data rather than the index, so
    // the entries can be reordered freely.
    ComboLevel->addItem(Utf8Text(MixCaption), MixedLevels);
    for (std::int32_t level = LevelMin; level <= LevelMax; ++level)
        ComboLevel->addItem(Utf8Text(LevelChoiceText(level)), level);
    // findData gives -1 for a level not in the list; max turns that into 0, the mixed entry.
    ComboLevel->setCurrentIndex(std::max(0, ComboLevel->findData(settings.Level)));

    // The spin box holds an int, so SheetNumberMax must fit into one. Settings widens the number
    // to 64 bits again.
    SpinSheetNumber = MakeSpinBox(0, static_cast<int>(SheetNumberMax), static_cast<int>(settings.Seed),
                                  "SpinSheetNumber", this);
    ButtonNewSheetNumber = new QPushButton(Utf8Text(NewSeedCaption), this);
    ButtonNewSheetNumber->setObjectName("ButtonNewSheetNumber");
    // Buttons in a QDialog are auto-default, so Enter would press this one while it has the focus.
    // Switched off here and on ButtonClose, so that Enter goes to ButtonWritePdf.
    ButtonNewSheetNumber->setAutoDefault(false);
    auto* sheetNumberRow = new QHBoxLayout;
    sheetNumberRow->addWidget(SpinSheetNumber, 1);
    sheetNumberRow->addWidget(ButtonNewSheetNumber);

    // Neither box limits the other: Settings passes both ends on as they stand, and MakeWorksheet
    // gets them so.
    SpinMin = MakeSpinBox(BoundMin, BoundMax, settings.Min, "SpinMin", this);
    SpinMax = MakeSpinBox(BoundMin, BoundMax, settings.Max, "SpinMax", this);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(SpinMin, 1);
    rangeRow->addWidget(new QLabel(Utf8Text(LabelTilderCaption), this));
    rangeRow->addWidget(SpinMax, 1);

    CheckInOrder = new QCheckBox(Utf8Text(InOrderCaption), this);
    CheckInOrder->setObjectName("CheckInOrder");
    CheckInOrder->setChecked(settings.Rule == TSearchRule::InOrder);

    auto* form = new QFormLayout;
    form->addRow(Utf8Text(CountCaption), SpinCount);
    form->addRow(Utf8Text(LevelCaption), ComboLevel);
    form->addRow(Utf8Text(SheetNumberCaption), sheetNumberRow);
    form->addRow(Utf8Text(LabelHaniCaption), rangeRow);
    form->addRow(QString(), CheckInOrder);

    ButtonWritePdf = new QPushButton(Utf8Text(WritePdfCaption), this);
    ButtonWritePdf->setObjectName("ButtonWritePdf");
    ButtonWritePdf->setDefault(true);
    ButtonClose = new QPushButton(Utf8Text(CloseCaption), this);
    ButtonClose->setObjectName("ButtonClose");
    ButtonClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonWritePdf);
    buttons->addWidget(ButtonClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(ButtonNewSheetNumber, &QPushButton::clicked, this, &TWorksheetDialog::ButtonNewSheetNumberClick);
    connect(ButtonWritePdf, &QPushButton::clicked, this, &TWorksheetDialog::ButtonWritePdfClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    SpinCount->setFocus();
}

// Reads the controls afresh at each call. The check box knows two rules, so whatever is not
// InOrder comes back as Catalogue.
TWorksheetSettings TWorksheetDialog::Settings() const
{
    TWorksheetSettings settings;
    settings.Count = SpinCount->value();
    settings.Level = ComboLevel->currentData().toInt();
    settings.Seed = static_cast<std::uint64_t>(SpinSheetNumber->value());
    settings.Min = SpinMin->value();
    settings.Max = SpinMax->value();
    settings.Rule = CheckInOrder->isChecked() ? TSearchRule::InOrder : TSearchRule::Catalogue;
    return settings;
}

void TWorksheetDialog::ButtonNewSheetNumberClick()
{
    SpinSheetNumber->setValue(static_cast<int>(NewSheetNumber()));
}

void TWorksheetDialog::ButtonWritePdfClick()
{
    try {
        // Made before the file is asked for: settings that make no sheet are said at once.
        const TWorksheet sheet = MakeWorksheet(Settings());
        // A dialog object rather than QFileDialog's static call, so that its name, suffix and
        // suggested file can be set before it opens.
        QFileDialog dialog(this, Utf8Text(WritePdfCaption), QString(), Utf8Text(WorksheetPdfFilter));
        dialog.setObjectName("WorksheetFileDialog");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Added when the name typed has no suffix: "sheet" is written as "sheet.pdf".
        dialog.setDefaultSuffix("pdf");
        dialog.selectFile(Utf8Text(WorksheetFileNameText(sheet.Settings.Seed)));
        // Cancelling returns without accept, so the worksheet dialog stays open with its settings.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        // accept comes only after the file is written. If writing raises an error, the catch
        // reports it and the dialog stays open for another try.
        WriteWorksheetPdf(sheet, dialog.selectedFiles().constFirst());
        accept();
    } catch (const std::exception& error) {
        ReportError(Utf8Text(JapaneseErrorText(error)));
    }
}

void TWorksheetDialog::ReportError(const QString& text)
{
    // FErrorReport, when set, takes the text in place of the box. The box is modal and holds up
    // the caller until it is closed.
    if (FErrorReport) {
        FErrorReport(text);
        return;
    }
    ShowErrorBox(this, text);
}

}  // namespace zelka
