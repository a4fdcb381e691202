// Worksheets for the classroom: a number of puzzles chosen from a seed, at one level or rising
// from easy to hard, each with its answer key, the same for the same settings everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "arith/ZelkaErrors.h"
#include "catalogue/SearchRequest.h"
#include "play/Puzzles.h"

namespace zelka {

inline constexpr std::int32_t WorksheetCountMin = 1;
inline constexpr std::int32_t WorksheetCountMax = 60;
// The level of a sheet that rises from easy to hard, as LevelMin to LevelMax are one level.
inline constexpr std::int32_t MixedLevels = 0;
// A sheet's number, its seed: short enough to read off the sheet and type again.
inline constexpr std::uint64_t SheetNumberMax = 9999;

struct TWorksheetSettings {
    std::int32_t Count = 20;
    std::int32_t Level = MixedLevels;
    std::uint64_t Seed = 0;
    std::int32_t Min = PuzzleTarget;
    std::int32_t Max = PuzzleTarget;
    TSearchRule Rule = TSearchRule::Catalogue;
};

// One puzzle of a sheet, numbered from 1, and its key: one listed line for each of its
// essentially different answers.
struct TWorksheetPuzzle {
    std::int32_t Number = 0;
    TDigitSet Digits{};
    std::int32_t Level = 0;
    std::int32_t Distinct = 0;
    bool Fraction = false;  // every answer passes through a fraction
    std::vector<std::string> Answers;
};

struct TWorksheet {
    TWorksheetSettings Settings;
    std::vector<TWorksheetPuzzle> Puzzles;
};

// A sheet that cannot be made, said in English (what) and Japanese (JapaneseText).
class TWorksheetError : public TWordedError {
public:
    using TWordedError::TWordedError;
};

// Raises TWorksheetError for a count outside WorksheetCountMin to WorksheetCountMax, a level
// other than MixedLevels or LevelMin to LevelMax, a seed above SheetNumberMax; TBoundRangeError
// for a bound outside its limits.
void CheckWorksheetSettings(const TWorksheetSettings& settings);

// The sheet of these settings: Count different sets (under the ticket rule, strings), each with
// an answer in the range, at the level asked or, mixed, at levels rising from 1 to 5 as evenly
// as the sets allow. Raises as CheckWorksheetSettings does, and TWorksheetError when there are
// fewer such sets than the count.
TWorksheet MakeWorksheet(const TWorksheetSettings& settings);

// A new sheet number, 1 to SheetNumberMax, from the system's randomness.
std::uint64_t NewSheetNumber();

}  // namespace zelka
