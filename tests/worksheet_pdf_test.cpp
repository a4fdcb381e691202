// Tests of the worksheet's PDF and its dialog: sheets written and read back with poppler's tools,
// and the dialog driven from the main window's menu as a user drives it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRectF>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "play/Worksheet.h"
#include "texts/DigitsText.h"
#include "texts/WorksheetTexts.h"
#include "ui/CoreText.h"
#include "ui/SpinEdit.h"
#include "ui/WorksheetDialog.h"
#include "ui/WorksheetPdf.h"
#include "ui/ZelkaPuzzleU.h"

namespace {

using zelka::Utf8Text;

// What a poppler tool wrote on standard output, as UTF-8; empty when it failed.
QString PopplerOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Squeezed(QString text)
{
    return text.remove(QRegularExpression("\\s", QRegularExpression::UseUnicodePropertiesOption));
}

// The text as pdftotext -layout lays it out, a page each: it ends each page with a form feed.
// The IPA fonts draw ～ (U+FF5E) and 〜 (U+301C) with one glyph, which reads back as 〜.
QStringList PagesOf(const QString& path)
{
    QStringList pages =
        PopplerOutput("pdftotext", {"-layout", path, "-"}).replace(QChar(0x301C), QChar(0xFF5E)).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int PageCount(const QString& path)
{
    const QRegularExpressionMatch match =
        QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption).match(PopplerOutput("pdfinfo", {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString FirstLine(const QString& page)
{
    for (const QString& line : page.split('\n'))
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return {};
}

// Checks that the PDF at path holds sheet: the heading, the task and every puzzle's number and
// spaced digits, in order, on the first pages; then, from a page of its own, the key with each
// puzzle's line and every one of its answers, between that line and the next puzzle's.
void CheckSheetPdf(const QString& path, const zelka::TWorksheet& sheet)
{
    const QStringList pages = PagesOf(path);
    QVERIFY2(pages.size() >= 2, qPrintable(path));
    QCOMPARE(PageCount(path), pages.size());
    const QString title = Utf8Text(zelka::WorksheetTitle), keyTitle = Utf8Text(zelka::AnswerKeyTitle);
    const QString sheetNumber = Squeezed(Utf8Text(zelka::SheetNumberText(sheet.Settings.Seed)));
    qsizetype keyStart = 1;
    while (keyStart < pages.size() && !FirstLine(pages[keyStart]).startsWith(keyTitle))
        ++keyStart;
    QVERIFY2(keyStart < pages.size(), "no page starts with the key's title");

    // The first page's heading, in order.
    const QString first = Squeezed(pages[0]);
    qsizetype at = 0;
    const zelka::TWorksheetSettings& settings = sheet.Settings;
    for (const QString& part : {title, sheetNumber, Utf8Text(zelka::NameCaption), Utf8Text(zelka::DateCaption),
                                Squeezed(Utf8Text(zelka::WorksheetTaskText(settings.Min, settings.Max, settings.Rule)))}) {
        const qsizetype found = first.indexOf(part, at);
        QVERIFY2(found >= 0, qPrintable("page 1 lacks, or has out of order: " + part));
        at = found + part.size();
    }

    // The puzzles, a line each: the number, then the four digits apart; nothing else such.
    const QRegularExpression row("^\\s*(\\d+)\\s+(\\d)\\s+(\\d)\\s+(\\d)\\s+(\\d)\\s*$", QRegularExpression::MultilineOption);
    QStringList rows;
    for (qsizetype page = 0; page < keyStart; ++page) {
        QVERIFY2(FirstLine(pages[page]).startsWith(title), qPrintable(QString::number(page + 1)));
        QVERIFY(Squeezed(pages[page]).contains(sheetNumber));
        for (auto match = row.globalMatch(pages[page]); match.hasNext();) {
            const QRegularExpressionMatch line = match.next();
            rows << line.captured(1) + ". " + line.captured(2) + line.captured(3) + line.captured(4) + line.captured(5);
        }
    }
    QStringList expected;
    for (const zelka::TWorksheetPuzzle& puzzle : sheet.Puzzles)
        expected << QString::number(puzzle.Number) + ". " + Utf8Text(zelka::DigitsText(puzzle.Digits));
    QCOMPARE(rows, expected);

    // The key.
    QString key;
    for (qsizetype page = keyStart; page < pages.size(); ++page) {
        QVERIFY2(FirstLine(pages[page]).startsWith(keyTitle), qPrintable(QString::number(page + 1)));
        QVERIFY(Squeezed(pages[page]).contains(sheetNumber));
        key += Squeezed(pages[page]);
    }
    QStringList lines;
    for (const zelka::TWorksheetPuzzle& puzzle : sheet.Puzzles)
        lines << QString::number(puzzle.Number) +
                     Squeezed(Utf8Text(zelka::AnswerKeyLineText(zelka::DigitsText(puzzle.Digits), puzzle.Level,
                                                                puzzle.Distinct, puzzle.Fraction)));
    at = 0;
    for (std::size_t k = 0; k < sheet.Puzzles.size(); ++k) {
        const qsizetype line = key.indexOf(lines[static_cast<qsizetype>(k)], at);
        QVERIFY2(line >= 0, qPrintable("the key lacks " + lines[static_cast<qsizetype>(k)]));
        at = line + lines[static_cast<qsizetype>(k)].size();
        const qsizetype next = k + 1 < sheet.Puzzles.size() ? key.indexOf(lines[static_cast<qsizetype>(k + 1)], at) : key.size();
        for (const std::string& answer : sheet.Puzzles[k].Answers) {
            const qsizetype found = key.indexOf(Utf8Text(answer), at);
            QVERIFY2(found >= 0 && found < next, qPrintable(lines[static_cast<qsizetype>(k)] + " lacks " + Utf8Text(answer)));
            at = found + Utf8Text(answer).size();
        }
    }
}

// Checks that the fonts are embedded, the IPA fonts among them.
void CheckFontsEmbedded(const QString& path)
{
    const QStringList lines = PopplerOutput("pdffonts", {path}).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > 2, qPrintable(path));
    QStringList names;
    for (const QString& line : lines.mid(2)) {  // after the header and its rule
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        // name, type (one or two words), encoding, emb, sub, uni, object, generation
        QVERIFY2(columns.size() >= 8, qPrintable(line));
        QCOMPARE(columns[columns.size() - 5], QString("yes"));
        names << columns.first().section('+', -1);
    }
    QVERIFY2(names.contains("IPAPGothic") && names.contains("IPAGothic"), qPrintable(names.join(' ')));
}

// Checks that no word lies in the outer 10 mm of its page, where a printer may not print, and
// that no two words of a page overlap.
void CheckWordsApartInThePrintedArea(const QString& path)
{
    const QString boxes = PopplerOutput("pdftotext", {"-bbox", path, "-"});
    const QRegularExpression page("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">");
    const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<");
    const double margin = 10 / 25.4 * 72, slack = 0.5;  // in points
    double width = 0, height = 0;
    std::vector<std::pair<QRectF, QString>> words;  // the page's
    int count = 0;
    for (const QString& line : boxes.split('\n')) {
        if (const QRegularExpressionMatch match = page.match(line); match.hasMatch()) {
            width = match.captured(1).toDouble();
            height = match.captured(2).toDouble();
            words.clear();
        } else if (const QRegularExpressionMatch match = word.match(line); match.hasMatch()) {
            ++count;
            const QRectF box(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
            QVERIFY2(QRectF(margin, margin, width - 2 * margin, height - 2 * margin).contains(box),
                     qPrintable(match.captured(5) + " beyond the printed area: " + line));
            for (const auto& [other, text] : words)
                QVERIFY2(!box.adjusted(slack, slack, -slack, -slack).intersects(other),
                         qPrintable(match.captured(5) + " over " + text));
            words.emplace_back(box, match.captured(5));
        }
    }
    QVERIFY(count > 0);
}

zelka::TWorksheetSettings Settings(std::uint64_t seed, std::int32_t count, std::int32_t level = zelka::MixedLevels,
                                   std::int32_t min = 10, std::int32_t max = 10,
                                   zelka::TSearchRule rule = zelka::TSearchRule::Catalogue)
{
    return {count, level, seed, min, max, rule};
}

}  // namespace

class WorksheetPdfTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<zelka::TFormZelka> Form;
    QStringList Errors;
    QTemporaryDir Folder;

    // A right press and release on the window's text area, then a click on action in its menu.
    void ClickInTheMenu(QAction* action)
    {
        const QWidget* viewport = Form->MemoKaitou->viewport();
        const QPoint point = viewport->mapTo(Form.get(), viewport->rect().center());
        QTest::mousePress(Form->windowHandle(), Qt::RightButton, {}, point);
        QTest::mouseRelease(Form->windowHandle(), Qt::RightButton, {}, point);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(action));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    // Clicks 問題用紙… in the text area's menu; act is called once on the dialog it opens, in
    // the dialog's own event loop. Returns once the dialog is closed.
    void InTheWorksheetDialog(const std::function<void(zelka::TWorksheetDialog*)>& act)
    {
        bool acted = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<zelka::TWorksheetDialog*>(QApplication::activeModalWidget());
            if (!dialog || acted)
                return;
            acted = true;
            act(dialog);
            // Whatever act left undone, the dialog is closed for the next test.
            if (dialog->isVisible())
                QTest::mouseClick(dialog->ButtonClose, Qt::LeftButton);
        });
        driver.start(10);
        ClickInTheMenu(Form->ActionWorksheet);  // returns once the dialog is closed
        driver.stop();
        QVERIFY(acted);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Clicks PDF に書き出す and, in the file dialog it opens, checks the name it offers, then
    // types fileName and presses Enter. Returns the dialog's title, empty when none opened.
    QString WriteThroughTheFileDialog(zelka::TWorksheetDialog* dialog, const QString& offered, const QString& fileName)
    {
        QString title;
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files || !title.isEmpty())
                return;
            title = files->windowTitle();
            auto* field = files->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(field);
            QCOMPARE(field->text(), offered);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QInputMethodEvent commit;  // the name committed at once, as an input method does
            commit.setCommitString(fileName);
            QApplication::sendEvent(field, &commit);
            QTest::keyClick(field, Qt::Key_Return);
        });
        typist.start(10);
        QTest::mouseClick(dialog->ButtonWritePdf, Qt::LeftButton);  // returns once the file is written
        typist.stop();
        return title;
    }

    static void TypeInto(QSpinBox* box, int value)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->value(), value);
    }

private slots:
    void initTestCase() { QVERIFY(Folder.isValid()); }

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

    // Sheets of every shape, read back whole: one page of puzzles or several, a key of one page
    // or many with a puzzle's answers going on over a page, the ticket rule and a range.
    void sheetsReadBackAsTheyWereMade()
    {
        const struct {
            const char* name;
            zelka::TWorksheetSettings settings;
        } cases[] = {
            {"twenty, mixed", Settings(1234, 20)},
            {"one", Settings(5, 1, 5)},
            {"sixty, several pages", Settings(1, 60)},
            {"the ticket rule", Settings(42, 8, zelka::MixedLevels, 10, 10, zelka::TSearchRule::InOrder)},
            {"a range, one level", Settings(9999, 6, 3, 20, 30)},
            // Hundreds of answers a puzzle: keys that go on over pages.
            {"sixty in a wide range", Settings(2, 60, zelka::MixedLevels, 0, 100)},
        };
        for (const auto& c : cases) {
            const zelka::TWorksheet sheet = zelka::MakeWorksheet(c.settings);
            const QString path = Folder.filePath(QString(c.name) + ".pdf");
            zelka::WriteWorksheetPdf(sheet, path);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), c.name);
            QVERIFY2(file.read(5) == "%PDF-", c.name);
            CheckSheetPdf(path, sheet);
            if (QTest::currentTestFailed())
                QFAIL(c.name);
            CheckFontsEmbedded(path);
            CheckWordsApartInThePrintedArea(path);
            if (QTest::currentTestFailed())
                QFAIL(c.name);
        }
    }

    // A file that cannot be written is said in both languages, and nothing is left behind.
    void anUnwritableFileIsAnError()
    {
        const QString path = Folder.filePath("no such folder/sheet.pdf");
        try {
            zelka::WriteWorksheetPdf(zelka::MakeWorksheet(Settings(1, 4)), path);
            QFAIL("written");
        } catch (const zelka::TWorksheetPdfError& error) {
            QVERIFY2(QString(error.what()).startsWith("cannot write '" + path + "': "), error.what());
            QCOMPARE(Utf8Text(error.JapaneseText), "問題用紙を書き出せませんでした：" + path);
        }
        QVERIFY(!QFile::exists(path));
    }

    // The dialog opens on a new sheet number and the window's range and rule; the sheet it
    // writes is the one of its settings, in the file typed into the file dialog.
    void theDialogWritesTheSheetOfItsSettings()
    {
        Form->SpinEditMin->SetValue(12);
        Form->SpinEditMax->SetValue(24);
        Form->ActionInOrder->setChecked(true);
        const QString typed = Folder.filePath("from the dialog");
        InTheWorksheetDialog([&](zelka::TWorksheetDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("問題用紙"));
            QCOMPARE(dialog->SpinCount->value(), 20);
            QCOMPARE(dialog->SpinCount->minimum(), 1);
            QCOMPARE(dialog->SpinCount->maximum(), 60);
            QStringList levels;
            for (int k = 0; k < dialog->ComboLevel->count(); ++k)
                levels << dialog->ComboLevel->itemText(k);
            QCOMPARE(levels, QStringList({"やさしい順にまぜる", "レベル 1", "レベル 2", "レベル 3", "レベル 4", "レベル 5"}));
            QCOMPARE(dialog->ComboLevel->currentIndex(), 0);
            QVERIFY(dialog->SpinSheetNumber->value() >= 1 && dialog->SpinSheetNumber->value() <= 9999);
            QCOMPARE(dialog->SpinMin->value(), 12);
            QCOMPARE(dialog->SpinMax->value(), 24);
            QVERIFY(dialog->CheckInOrder->isChecked());
            QCOMPARE(dialog->ButtonWritePdf->text(), QString("PDF に書き出す"));
            QCOMPARE(dialog->ButtonNewSheetNumber->text(), QString("新しい番号"));

            // A new number is one of the sheet numbers, never 0.
            dialog->SpinSheetNumber->setValue(0);
            QTest::mouseClick(dialog->ButtonNewSheetNumber, Qt::LeftButton);
            QVERIFY(dialog->SpinSheetNumber->value() >= 1 && dialog->SpinSheetNumber->value() <= 9999);

            TypeInto(dialog->SpinCount, 7);
            TypeInto(dialog->SpinSheetNumber, 77);
            TypeInto(dialog->SpinMin, 10);
            const QString title = WriteThroughTheFileDialog(dialog, "問題用紙-77.pdf", typed);
            QCOMPARE(title, QString("PDF に書き出す"));
        });
        QVERIFY(Errors.isEmpty());
        // The file dialog adds the suffix.
        CheckSheetPdf(typed + ".pdf", zelka::MakeWorksheet(Settings(77, 7, zelka::MixedLevels, 10, 24, zelka::TSearchRule::InOrder)));
    }

    // The level chosen, each in turn, is the sheet's.
    void theLevelChosenIsTheSheets()
    {
        zelka::TWorksheetDialog dialog(Settings(3, 20, 4));
        QCOMPARE(dialog.ComboLevel->currentIndex(), 4);
        for (int k = 0; k < dialog.ComboLevel->count(); ++k) {
            dialog.ComboLevel->setCurrentIndex(k);
            QCOMPARE(dialog.Settings().Level, k);  // 0 is the mix
        }
        dialog.CheckInOrder->setChecked(false);
        QVERIFY(dialog.Settings().Rule == zelka::TSearchRule::Catalogue);
        QCOMPARE(dialog.Settings().Seed, std::uint64_t{3});
    }

    // Settings that make no sheet are said as the window says its errors, before any file is
    // asked for, and the dialog stays open to change them.
    void settingsThatMakeNoSheetAreReportedAndTheDialogStays()
    {
        const struct {
            int min, max, level, count;
            QString error;
        } cases[] = {
            {6000, 6561, 0, 20, "答えのある問題は 1 問しかなく、20 問の用紙は作れません。"},
            {10, 10, 5, 5, "レベル 5 の問題は 4 問しかなく、5 問の用紙は作れません。"},
        };
        for (const auto& c : cases) {
            Errors.clear();
            Form->SpinEditMin->SetValue(c.min);
            Form->SpinEditMax->SetValue(c.max);
            InTheWorksheetDialog([&](zelka::TWorksheetDialog* dialog) {
                dialog->ComboLevel->setCurrentIndex(c.level);
                TypeInto(dialog->SpinCount, c.count);
                QCOMPARE(WriteThroughTheFileDialog(dialog, QString(), Folder.filePath("never")), QString());
                QVERIFY(dialog->isVisible());
                QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(dialog));
            });
            QCOMPARE(Errors, QStringList({c.error}));
        }
    }
};

QTEST_MAIN(WorksheetPdfTest)
#include "worksheet_pdf_test.moc"
