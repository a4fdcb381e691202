// The worksheet dialog: a sheet's settings, and a button that writes it as a PDF.
#pragma once

#include <QDialog>

#include <functional>

#include "play/Worksheet.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace zelka {

class TWorksheetDialog : public QDialog {
    Q_OBJECT

public:
    // Shows an error's text; by default in a message box over the dialog.
    using TErrorReport = std::function<void(const QString& text)>;

    // Opens with these settings: the count, the level (MixedLevels or one level), the sheet
    // number, the range and the rule.
    explicit TWorksheetDialog(const TWorksheetSettings& settings, QWidget* parent = nullptr);

    void SetErrorReport(TErrorReport report) { FErrorReport = std::move(report); }
    // The settings as the controls hold them.
    TWorksheetSettings Settings() const;

    // The controls, in the order of the tab order and the layout.
    QSpinBox* SpinCount;
    // やさしい順にまぜる first, then the levels, each item's data its level.
    QComboBox* ComboLevel;
    QSpinBox* SpinSheetNumber;
    QPushButton* ButtonNewSheetNumber;
    QSpinBox* SpinMin;
    QSpinBox* SpinMax;
    QCheckBox* CheckInOrder;
    QPushButton* ButtonWritePdf;
    QPushButton* ButtonClose;

private slots:
    void ButtonNewSheetNumberClick();
    // Makes the sheet, then asks for the file and writes it; the dialog closes once it is written
    // and stays open on an error.
    void ButtonWritePdfClick();

private:
    void ReportError(const QString& text);

    TErrorReport FErrorReport;
};

}  // namespace zelka
