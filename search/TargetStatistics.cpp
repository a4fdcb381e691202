// Counts, for each target, the digit sets and digit strings that make it, from one
// evaluation of the catalogue per digit set and no rendering.
#include "search/TargetStatistics.h"

#include <algorithm>
#include <array>

#include "arith/ZelkaErrors.h"
#include "search/DigitSets.h"
#include "search/InOrderForms.h"
#include "search/QuickCatalogue.h"

namespace zelka {

std::int32_t StringCountOfSet(const TDigitSet& digits)
{
    std::array<std::int32_t, 10> multiplicity{};
    for (const std::uint8_t digit : digits)
        ++multiplicity.at(digit);
    std::int32_t count = 24;  // 4!
    for (const std::int32_t m : multiplicity)
        for (std::int32_t factor = 2; factor <= m; ++factor)
            count /= factor;
    return count;
}

namespace {

// counts := a zero entry for each target from min to max; false when there is none.
bool StartCounts(std::int32_t min, std::int32_t max, std::vector<TTargetCount>& counts)
{
    CheckBound(TBound::Lower, min);
    CheckBound(TBound::Upper, max);
    counts.clear();
    if (min > max)
        return false;
    counts.reserve(static_cast<std::size_t>(max - min + 1));
    for (std::int32_t target = min; target <= max; ++target)
        counts.push_back({target, 0, 0});
    return true;
}

}  // namespace

void CountTargets(std::int32_t min, std::int32_t max, std::vector<TTargetCount>& counts)
{
    if (!StartCounts(min, max, counts))
        return;

    // A set counts once for a target however many of its expressions make it: lastSet
    // holds the number of the last set counted for each target (sets are numbered from 1).
    std::vector<std::uint16_t> lastSet(counts.size(), 0);
    std::uint16_t setNumber = 0;
    const TQuickCatalogue& catalogue = TQuickCatalogue::Instance();
    const std::size_t firstRoot = catalogue.FirstRoot();
    const std::size_t templateCount = catalogue.TemplateCount();
    TQuickCatalogue::TNodeValues values;
    std::vector<std::uint32_t> indices(templateCount);  // of the targets one set makes
    for (std::uint8_t a = 0; a <= 9; ++a)
        for (std::uint8_t b = a; b <= 9; ++b)
            for (std::uint8_t c = b; c <= 9; ++c)
                for (std::uint8_t d = c; d <= 9; ++d) {
                    const TDigitSet digits{a, b, c, d};
                    ++setNumber;
                    catalogue.Evaluate(digits, values);
                    // Kept by counting, not by branching: whether a value is a whole number
                    // in range follows no pattern the processor could predict.
                    std::size_t indexCount = 0;
                    for (std::size_t root = 0; root < templateCount; ++root) {
                        std::int32_t value = 0;
                        const bool inRange = IntegerValueInRange(values[firstRoot + root], min, max, value);
                        // Unsigned: value is anything when it is not in range.
                        indices[indexCount] = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(min);
                        indexCount += inRange;
                    }
                    const std::int32_t strings = StringCountOfSet(digits);
                    for (std::size_t k = 0; k < indexCount; ++k) {
                        const std::uint32_t index = indices[k];
                        const bool newTarget = lastSet[index] != setNumber;
                        lastSet[index] = setNumber;
                        counts[index].Sets += newTarget;
                        counts[index].Strings += newTarget * strings;
                    }
                }
}

void CountTargetsInOrder(std::int32_t min, std::int32_t max, std::vector<TTargetCount>& counts)
{
    if (!StartCounts(min, max, counts))
        return;
    // Set by set, and each set's strings, its digits' distinct orders, in turn: a string and a
    // set count once for a target however many forms make it (numbered from 1, as above).
    std::vector<std::uint16_t> lastSet(counts.size(), 0), lastString(counts.size(), 0);
    std::uint16_t setNumber = 0, stringNumber = 0;
    const TQuickCatalogue& catalogue = InOrderCatalogue();
    const std::size_t firstRoot = catalogue.FirstRoot();
    TQuickCatalogue::TNodeValues values;
    for (const TDigitSet& set : AllDigitSets) {
        ++setNumber;
        TDigitSet digits = set;
        do {
            ++stringNumber;
            catalogue.Evaluate(digits, values);
            for (std::size_t root = 0; root < catalogue.TemplateCount(); ++root) {
                const TUnreducedFraction v = values[firstRoot + root];
                if (v.Den == 0 || v.Num % v.Den != 0 || v.Num / v.Den < min || v.Num / v.Den > max)
                    continue;
                const auto index = static_cast<std::size_t>(v.Num / v.Den - min);
                counts[index].Strings += lastString[index] != stringNumber;
                counts[index].Sets += lastSet[index] != setNumber;
                lastString[index] = stringNumber;
                lastSet[index] = setNumber;
            }
        } while (std::next_permutation(digits.begin(), digits.end()));
    }
}

}  // namespace zelka
