// Chooses a sheet's sets from the table of digit sets (or strings) with the project's own
// generator, level by level, and writes each key from the one-set search's lines.
#include "play/Worksheet.h"

#include <algorithm>
#include <random>

#include "catalogue/Limits.h"
#include "play/SplitMix.h"
#include "search/ZelkaSearch.h"
#include "stats/AnswerCounts.h"
#include "stats/SetsTable.h"
#include "texts/WorksheetTexts.h"

namespace zelka {

namespace {

// The level asked of puzzle number k (from 0) of count on a mixed sheet: 1 to 5 in turn, each
// for about a fifth of the sheet.
std::int32_t MixedLevelOf(std::int32_t k, std::int32_t count)
{
    return LevelMin + (k * (LevelMax - LevelMin + 1)) / count;
}

TWorksheetPuzzle PuzzleOf(std::int32_t number, const TSetRow& row, const TWorksheetSettings& settings,
                          TZelkaSearch& search)
{
    TWorksheetPuzzle puzzle{number, row.Digits, row.Counts.Level, row.Counts.Distinct, row.Counts.Fraction, {}};
    search.SearchFor({row.Digits, settings.Min, settings.Max, settings.Rule});
    for (const std::size_t line : DistinctAnswerLines(search, row.Digits))
        puzzle.Answers.emplace_back(search.ResultLine(line).Expression);
    return puzzle;
}

}  // namespace

void CheckWorksheetSettings(const TWorksheetSettings& settings)
{
    if (settings.Count < WorksheetCountMin || settings.Count > WorksheetCountMax)
        throw TWorksheetError("count is " + std::to_string(settings.Count) + ", not " +
                                  std::to_string(WorksheetCountMin) + " to " + std::to_string(WorksheetCountMax),
                              WorksheetCountText(settings.Count, WorksheetCountMin, WorksheetCountMax));
    if (settings.Level != MixedLevels && (settings.Level < LevelMin || settings.Level > LevelMax))
        throw TWorksheetError("level is " + std::to_string(settings.Level) + ", not " + std::to_string(LevelMin) +
                                  " to " + std::to_string(LevelMax),
                              WorksheetLevelText(settings.Level, LevelMin, LevelMax));
    if (settings.Seed > SheetNumberMax)
        throw TWorksheetError("sheet number is " + std::to_string(settings.Seed) + ", not 0 to " +
                                  std::to_string(SheetNumberMax),
                              SheetNumberRangeText(settings.Seed, SheetNumberMax));
    CheckBound(TBound::Lower, settings.Min);
    CheckBound(TBound::Upper, settings.Max);
}

TWorksheet MakeWorksheet(const TWorksheetSettings& settings)
{
    CheckWorksheetSettings(settings);
    std::vector<TSetRow> rows;
    TabulateSets(settings.Min, settings.Max, settings.Rule, rows);
    // The sets of each level that have an answer, in the table's order.
    std::vector<std::vector<const TSetRow*>> byLevel(LevelMax + 1);
    for (const TSetRow& row : rows)
        if (row.Counts.Lines > 0)
            byLevel[static_cast<std::size_t>(row.Counts.Level)].push_back(&row);
    const auto tooFew = [&](std::size_t found) {
        const std::string what = std::string(settings.Rule == TSearchRule::InOrder ? " digit string" : " digit set") +
                                 (found == 1 ? "" : "s");
        const std::string level = settings.Level == MixedLevels ? "" : " at level " + std::to_string(settings.Level);
        return TWorksheetError("only " + std::to_string(found) + what + level + (found == 1 ? " has" : " have") +
                                   " an expression from " +
                                   std::to_string(settings.Min) + " to " + std::to_string(settings.Max) +
                                   ", fewer than " + std::to_string(settings.Count),
                               TooFewPuzzlesText(settings.Level, found, settings.Count));
    };
    std::size_t available = 0;
    for (std::int32_t level = LevelMin; level <= LevelMax; ++level)
        if (settings.Level == MixedLevels || settings.Level == level)
            available += byLevel[static_cast<std::size_t>(level)].size();
    if (available < static_cast<std::size_t>(settings.Count))
        throw tooFew(available);

    // Each puzzle draws from its level's sets, none twice; a mixed sheet whose level has run
    // out takes the nearest level that has not, easier first.
    TSplitMix random(settings.Seed);
    std::vector<const TSetRow*> chosen;
    for (std::int32_t k = 0; k < settings.Count; ++k) {
        const std::int32_t wanted = settings.Level == MixedLevels ? MixedLevelOf(k, settings.Count) : settings.Level;
        for (std::int32_t distance = 0;; ++distance) {
            std::vector<const TSetRow*>* pool = nullptr;
            for (const std::int32_t level : {wanted - distance, wanted + distance})
                if (!pool && level >= LevelMin && level <= LevelMax && !byLevel[static_cast<std::size_t>(level)].empty())
                    pool = &byLevel[static_cast<std::size_t>(level)];
            if (pool) {
                const std::size_t pick = random.Below(pool->size());
                chosen.push_back((*pool)[pick]);
                pool->erase(pool->begin() + static_cast<std::ptrdiff_t>(pick));
                break;
            }
        }
    }
    // Easy to hard, as the levels rise; within a level as drawn.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const TSetRow* a, const TSetRow* b) { return a->Counts.Level < b->Counts.Level; });

    TWorksheet sheet{settings, {}};
    TZelkaSearch search;
    for (std::size_t k = 0; k < chosen.size(); ++k)
        sheet.Puzzles.push_back(PuzzleOf(static_cast<std::int32_t>(k + 1), *chosen[k], settings, search));
    return sheet;
}

std::uint64_t NewSheetNumber()
{
    std::random_device device;
    return 1 + std::uniform_int_distribution<std::uint64_t>(0, SheetNumberMax - 1)(device);
}

}  // namespace zelka
