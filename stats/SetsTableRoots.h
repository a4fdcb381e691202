// The table of digit sets' first step for a batch: each lane's roots whose value is a whole
// number in range, listed from the lanes' values, of one value or of a range; for
// SetsTable.cpp alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "catalogue/SearchRequest.h"
#include "catalogue/SharedNodeCatalogue.h"
#include "lanes/LaneEvaluation.h"
#include "lanes/RootScreening.h"

namespace zelka {

// A listed root: one whose value itself (under the ticket rule) or absolute value is a whole
// number in range, with that number. Each lane's, in the order the lister finds them.
struct TListedRoot {
    std::uint16_t Root;
    std::int32_t Whole;
};
using TLaneListedRoots = std::array<std::vector<TListedRoot>, LaneCount>;

// Under the ticket rule, a form and an earlier form of its calculation.
struct TLaterForm {
    std::uint16_t Root;
    std::uint16_t Earlier;
};

// Lists the roots of one value, the usual table at a target: each root is computed and tested
// in all lanes at once, leaving a bit for each lane where it has the value (MarkRootsOfValue).
class TRootsOfValueLister {
public:
    TRootsOfValueLister(const TSharedNodeCatalogue& catalogue, TSearchRule rule, std::int32_t value);

    // Appends to listed[lane] each root of the value in lane, for the lanes below laneCount,
    // from the values below the roots (EvaluateLanes).
    void List(const TLaneValues& values, std::size_t laneCount, TLaneListedRoots& listed);

private:
    void LeaveOutLaterForms();

    const TSharedNodeCatalogue& FCatalogue;
    TSearchRule FRule;
    std::int32_t FValue;
    std::vector<TLaterForm> FLaterForms;  // under the ticket rule
    std::vector<TLaneBitMask> FRootMasks;
};

// Lists the roots in a range: the roots are computed a piece at a time, each piece tested in
// all lanes at once by multiplying (MarkLaneRootsInRange), and each lane that passes tested
// exactly.
class TRootsInRangeLister {
public:
    TRootsInRangeLister(const TSharedNodeCatalogue& catalogue, TSearchRule rule, std::int32_t min, std::int32_t max);

    // Appends to listed[lane] each root in range in lane, for the lanes below laneCount, from
    // the values below the roots (EvaluateLanes).
    void List(const TLaneValues& values, std::size_t laneCount, TLaneListedRoots& listed);

private:
    void ListIfInRange(const TLaneValues& values, std::size_t root, std::size_t lane, std::size_t laneCount,
                       TLaneListedRoots& listed);

    static constexpr std::size_t PieceSize = 64;

    const TSharedNodeCatalogue& FCatalogue;
    TSearchRule FRule;
    std::int32_t FMin;
    std::int32_t FMax;
    // Under the ticket rule, each root's earlier forms of the same calculation.
    std::vector<std::vector<std::uint16_t>> FEarlierForms;
    // A piece of the roots, and which are in range.
    std::array<TLaneValue, PieceSize> FRoots;
    std::array<TLaneFlagArray, PieceSize> FInRange;
    std::array<std::uint8_t, PieceSize> FAnyInRange;
};

}  // namespace zelka
