// Lays a worksheet out on A4 pages and draws it into a PDF: the puzzles, then the key.
#include "ui/WorksheetPdf.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>

#include "texts/DigitsText.h"
#include "texts/Utf8Text.h"
#include "texts/WorksheetTexts.h"
#include "ui/CoreText.h"

namespace zelka {

namespace {

// Device units: the writer's dots at its resolution, so that lines and text are placed finely.
constexpr int Resolution = 1200;
constexpr double Mm = Resolution / 25.4;

constexpr double MarginMm = 15;

// The IPA fonts first: they come with the program and may be embedded. IPAPGothic is
// proportional; IPAGothic fixed pitch, a full-width symbol twice a digit's width.
const QStringList ProportionalFamilies = {"IPAPGothic", "IPA Pゴシック", "MS PGothic"};
const QStringList FixedFamilies = {"IPAGothic", "IPAゴシック", "MS Gothic"};

const QColor Ink(0, 0, 0);
const QColor RuleInk(90, 90, 90);
const QColor CardFill(243, 243, 243);
const QColor CardEdge(120, 120, 120);
const QColor WritingLine(150, 150, 150);

QFont SheetFont(const QStringList& families, QFont::StyleHint generic, double points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(generic);
    font.setFixedPitch(generic == QFont::TypeWriter);
    font.setPointSizeF(points);
    font.setBold(bold);
    // The font's own advances, unrounded: a column of answers stays as wide as it was measured.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont ProportionalFont(double points, bool bold = false)
{
    return SheetFont(ProportionalFamilies, QFont::SansSerif, points, bold);
}

QFont FixedFont(double points)
{
    return SheetFont(FixedFamilies, QFont::TypeWriter, points, false);
}

// The puzzles' rows: each its number in a circle, its four digits on cards, and a line to write
// the answer on beside them, as long as an expression in a child's hand needs.
constexpr int RowsOnTheFirstPage = 20;
constexpr double LargestRowPitchMm = 14;
constexpr double CircleMm = 7.5;
constexpr double CardsLeftMm = 10;
constexpr double CardWidthMm = 8;
constexpr double CardHeightMm = 8.5;
constexpr double CardGapMm = 1.8;
constexpr double WritingLineGapMm = 6;

// The key: each puzzle's line, and under it its answers in columns as wide as the widest.
constexpr double KeyIndentMm = 10;
constexpr double AnswerGapMm = 5;
constexpr double AfterPuzzleMm = 3;

class TSheetPages {
public:
    TSheetPages(QPdfWriter& writer, const TWorksheet& sheet)
        : FWriter(writer), FSheet(sheet), FPainter(&writer), FWidth(writer.width()), FHeight(writer.height())
    {
    }

    bool IsActive() const { return FPainter.isActive(); }
    void End() { FPainter.end(); }

    void DrawPuzzles();
    void DrawKey();

private:
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &FWriter); }
    void SetPen(const QColor& colour, double widthMm);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour, double widthMm);
    // The page's heading: the title on the left, the sheet number on the right, on one baseline,
    // and a rule under them; large on the first page of the puzzles and of the key. Returns
    // where the page's content starts.
    double Heading(std::string_view title, bool large);
    // Text in the width from x to the right margin, broken into lines where it must be; returns
    // its height. Measures only, when draw is false.
    double Paragraph(double x, double y, const QFont& font, const QString& text, bool draw = true);
    void PuzzleRow(const TWorksheetPuzzle& puzzle, double top, double pitch);
    void KeyLine(const TWorksheetPuzzle& puzzle, double top, const QString& line);

    QPdfWriter& FWriter;
    const TWorksheet& FSheet;
    QPainter FPainter;
    const double FWidth, FHeight;
};

void TSheetPages::SetPen(const QColor& colour, double widthMm)
{
    QPen pen(colour);
    pen.setWidthF(widthMm * Mm);
    pen.setCapStyle(Qt::FlatCap);
    FPainter.setPen(pen);
}

void TSheetPages::Line(double x1, double y1, double x2, double y2, const QColor& colour, double widthMm)
{
    SetPen(colour, widthMm);
    FPainter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

double TSheetPages::Heading(std::string_view title, bool large)
{
    const QFont titleFont = ProportionalFont(large ? 22 : 14, true);
    const QFont numberFont = ProportionalFont(large ? 12 : 10);
    const double baseline = Metrics(titleFont).ascent();
    FPainter.setPen(Ink);
    FPainter.setFont(titleFont);
    FPainter.drawText(QPointF(0, baseline), Utf8Text(title));
    const QString number = Utf8Text(SheetNumberText(FSheet.Settings.Seed));
    FPainter.setFont(numberFont);
    FPainter.drawText(QPointF(FWidth - Metrics(numberFont).horizontalAdvance(number), baseline), number);
    const double rule = baseline + Metrics(titleFont).descent() + 1.5 * Mm;
    Line(0, rule, FWidth, rule, RuleInk, large ? 0.5 : 0.3);
    return rule + (large ? 5 : 4) * Mm;
}

double TSheetPages::Paragraph(double x, double y, const QFont& font, const QString& text, bool draw)
{
    FPainter.setFont(font);
    FPainter.setPen(Ink);
    const QRectF box = FPainter.boundingRect(QRectF(x, y, FWidth - x, FHeight), Qt::TextWordWrap, text);
    if (draw)
        FPainter.drawText(QRectF(x, y, FWidth - x, box.height()), Qt::TextWordWrap, text);
    return box.height();
}

void TSheetPages::PuzzleRow(const TWorksheetPuzzle& puzzle, double top, double pitch)
{
    const double cardTop = top + (pitch - CardHeightMm * Mm) / 2;
    const double middle = cardTop + CardHeightMm * Mm / 2;

    const QRectF circle(0, middle - CircleMm * Mm / 2, CircleMm * Mm, CircleMm * Mm);
    SetPen(RuleInk, 0.3);
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawEllipse(circle);
    FPainter.setPen(Ink);
    FPainter.setFont(ProportionalFont(12, true));
    FPainter.drawText(circle, Qt::AlignCenter, QString::number(puzzle.Number));

    // Each digit on a card of its own, so that the four stand apart to be read and used.
    const QString digits = Utf8Text(DigitsText(puzzle.Digits));
    FPainter.setFont(ProportionalFont(19, true));
    for (qsizetype k = 0; k < digits.size(); ++k) {
        const QRectF card(CardsLeftMm * Mm + static_cast<double>(k) * (CardWidthMm + CardGapMm) * Mm, cardTop,
                          CardWidthMm * Mm, CardHeightMm * Mm);
        SetPen(CardEdge, 0.3);
        FPainter.setBrush(CardFill);
        FPainter.drawRoundedRect(card, 1.2 * Mm, 1.2 * Mm);
        FPainter.setBrush(Qt::NoBrush);
        FPainter.setPen(Ink);
        FPainter.drawText(card, Qt::AlignCenter, digits.mid(k, 1));
    }
    const double cardsRight = (CardsLeftMm + 4 * CardWidthMm + 3 * CardGapMm) * Mm;
    const double line = cardTop + CardHeightMm * Mm;
    Line(cardsRight + WritingLineGapMm * Mm, line, FWidth, line, WritingLine, 0.3);
}

void TSheetPages::DrawPuzzles()
{
    double y = Heading(WorksheetTitle, true);

    // Lines to write the name and the date on.
    const QFont captionFont = ProportionalFont(12);
    const QFontMetricsF caption = Metrics(captionFont);
    const double baseline = y + caption.ascent();
    FPainter.setFont(captionFont);
    FPainter.setPen(Ink);
    const struct {
        std::string_view Caption;
        double Left, Right;
    } blanks[] = {{NameCaption, 0, 0.6 * FWidth}, {DateCaption, 0.66 * FWidth, FWidth}};
    for (const auto& blank : blanks) {
        const QString text = Utf8Text(blank.Caption);
        FPainter.setPen(Ink);
        FPainter.setFont(captionFont);
        FPainter.drawText(QPointF(blank.Left, baseline), text);
        const double start = blank.Left + caption.horizontalAdvance(text) + 2 * Mm;
        Line(start, baseline + 1.2 * Mm, blank.Right, baseline + 1.2 * Mm, RuleInk, 0.3);
    }
    y = baseline + caption.descent() + 6 * Mm;

    const TWorksheetSettings& settings = FSheet.Settings;
    y += Paragraph(0, y, ProportionalFont(13), Utf8Text(WorksheetTaskText(settings.Min, settings.Max, settings.Rule)));
    y += 4 * Mm;

    // Twenty rows on the first page, however long the task; as far apart on the pages after.
    const double pitch = std::min(LargestRowPitchMm * Mm, (FHeight - y) / RowsOnTheFirstPage);
    for (const TWorksheetPuzzle& puzzle : FSheet.Puzzles) {
        if (y + pitch > FHeight + 0.01 * Mm) {
            FWriter.newPage();
            y = Heading(WorksheetTitle, false);
        }
        PuzzleRow(puzzle, y, pitch);
        y += pitch;
    }
}

void TSheetPages::KeyLine(const TWorksheetPuzzle& puzzle, double top, const QString& line)
{
    const QFont font = ProportionalFont(11);
    const QFont numberFont = ProportionalFont(11, true);
    FPainter.setFont(numberFont);
    FPainter.setPen(Ink);
    const QString number = QString::number(puzzle.Number);
    FPainter.drawText(QPointF((KeyIndentMm - 2.5) * Mm - Metrics(numberFont).horizontalAdvance(number),
                              top + Metrics(numberFont).ascent()),
                      number);
    Paragraph(KeyIndentMm * Mm, top, font, line);
}

void TSheetPages::DrawKey()
{
    FWriter.newPage();
    double y = Heading(AnswerKeyTitle, true);

    const QFont lineFont = ProportionalFont(11);
    const QFont answerFont = FixedFont(10);
    const QFontMetricsF answer = Metrics(answerFont);
    const double answerPitch = answer.lineSpacing() * 1.2;
    double widest = 0;
    for (const TWorksheetPuzzle& puzzle : FSheet.Puzzles)
        for (const std::string& text : puzzle.Answers)
            widest = std::max(widest, answer.horizontalAdvance(Utf8Text(text)));
    const double left = KeyIndentMm * Mm;
    const double column = widest + AnswerGapMm * Mm;
    // As many columns as fit, and one whatever its width: an answer is never broken.
    const std::size_t columns = std::max<std::size_t>(1, static_cast<std::size_t>((FWidth - left + AnswerGapMm * Mm) / column));

    const auto newPage = [&] {
        FWriter.newPage();
        y = Heading(AnswerKeyTitle, false);
    };
    for (const TWorksheetPuzzle& puzzle : FSheet.Puzzles) {
        const QString line = Utf8Text(AnswerKeyLineText(DigitsText(puzzle.Digits), puzzle.Level, puzzle.Distinct, puzzle.Fraction));
        // A puzzle's line stays with its first answers.
        const double lineHeight = Paragraph(left, 0, lineFont, line, false) + 1 * Mm;
        if (y + lineHeight + answerPitch > FHeight)
            newPage();
        KeyLine(puzzle, y, line);
        y += lineHeight;
        FPainter.setFont(answerFont);
        FPainter.setPen(Ink);
        for (std::size_t first = 0; first < puzzle.Answers.size(); first += columns) {
            if (y + answerPitch > FHeight) {
                newPage();
                const QString continued = line + Utf8Text(ContinuedCaption);
                KeyLine(puzzle, y, continued);
                y += Paragraph(left, 0, lineFont, continued, false) + 1 * Mm;
                FPainter.setFont(answerFont);
                FPainter.setPen(Ink);
            }
            const std::size_t last = std::min(puzzle.Answers.size(), first + columns);
            for (std::size_t k = first; k < last; ++k)
                FPainter.drawText(QPointF(left + static_cast<double>(k - first) * column, y + answer.ascent()),
                                  Utf8Text(puzzle.Answers[k]));
            y += answerPitch;
        }
        y += AfterPuzzleMm * Mm;
    }
}

[[noreturn]] void FailToWrite(const QString& path, const QString& reason)
{
    throw TWorksheetPdfError("cannot write " + QuotedSafely(path.toStdString()) + ": " + reason.toStdString(),
                             std::string(WorksheetPdfFailedText) + QDir::toNativeSeparators(path).toStdString());
}

}  // namespace

void WriteWorksheetPdf(const TWorksheet& sheet, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        FailToWrite(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(Resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
        writer.setTitle(Utf8Text(WorksheetTitle) + ' ' + Utf8Text(SheetNumberText(sheet.Settings.Seed)));
        writer.setCreator("zelka-puzzle");
        TSheetPages pages(writer, sheet);
        if (!pages.IsActive()) {
            file.cancelWriting();
            FailToWrite(path, file.errorString());
        }
        pages.DrawPuzzles();
        pages.DrawKey();
        pages.End();
    }
    if (!file.commit())
        FailToWrite(path, file.errorString());
}

}  // namespace zelka
