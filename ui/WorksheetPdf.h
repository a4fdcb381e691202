// A worksheet written as an A4 PDF for the classroom: the puzzles with room to write, then the key.
#pragma once

#include <QString>

#include "arith/ZelkaErrors.h"
#include "play/Worksheet.h"

namespace zelka {

// A sheet's file that could not be written, said in English (what) and Japanese (JapaneseText).
class TWorksheetPdfError : public TWordedError {
public:
    using TWordedError::TWordedError;
};

// Writes the sheet to path, replacing the file whole or not at all. From page 1: the title and
// the sheet number, lines for the name and the date, the task, then each puzzle's number and its
// four digits large, each with a line to write the answer on, on as many pages as they take.
// Then, from a page of its own, the key: each puzzle's line and its answers, in a fixed-pitch
// font. The IPA fonts are embedded. Raises TWorksheetPdfError when the file cannot be written.
void WriteWorksheetPdf(const TWorksheet& sheet, const QString& path);

}  // namespace zelka
