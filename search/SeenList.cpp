// The seen-list as a hash set with linear probing, kept at most half full.
#include "SeenList.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "ZelkaErrors.h"

namespace zelka {

namespace {

// Renderings are short, so eight bytes at a time with a multiply-rotate mix is enough.
std::size_t HashOf(std::string_view text)
{
    // Starting from the length tells apart texts that the zero padding of the last chunk would
    // make equal.
    std::uint64_t hash = text.size();
    std::size_t offset = 0;
    for (; offset + 8 <= text.size(); offset += 8) {  // whole words, each copied in one move
        std::uint64_t chunk;
        std::memcpy(&chunk, text.data() + offset, 8);
        hash = std::rotl((hash ^ chunk) * 0x9E3779B97F4A7C15ull, 29);
    }
    if (offset < text.size()) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, text.data() + offset, text.size() - offset);
        hash = std::rotl((hash ^ chunk) * 0x9E3779B97F4A7C15ull, 29);
    }
    // IsNew keeps only the low bits, so the high half is folded into them.
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

}  // namespace

// A power of two lets a mask stand for the modulo: 32 expected gives bit_ceil(65), 128 slots.
TSeenList::TSeenList(std::size_t expectedCount)
    : FSlots(std::bit_ceil(std::max<std::size_t>(16, 2 * expectedCount + 1)))
{
}

std::string_view TSeenList::Entry(std::uint32_t slotValue) const
{
    // slotValue must not be 0, the empty slot's mark. The view points into FText, so it holds only
    // until the next append.
    const auto [offset, length] = FEntries[slotValue - 1];
    return std::string_view(FText).substr(offset, length);
}

bool TSeenList::IsNew(std::string_view expr)
{
    const std::size_t mask = FSlots.size() - 1;
    std::size_t slot = HashOf(expr) & mask;
    // At least half the slots are empty, so the probe ends, either at an equal text or at the slot
    // the new one takes.
    for (; FSlots[slot] != 0; slot = (slot + 1) & mask)
        if (Entry(FSlots[slot]) == expr)
            return false;

    // Tested before anything is changed, and after the lookup, so a full list still answers false
    // for a known rendering.
    if (FEntries.size() == SeenCapacity)
        throw TRangeError("more than " + std::to_string(SeenCapacity) + " distinct expressions in one search");
    FEntries.emplace_back(static_cast<std::uint32_t>(FText.size()), static_cast<std::uint32_t>(expr.size()));
    FText.append(expr);
    FSlots[slot] = static_cast<std::uint32_t>(FEntries.size());
    // With 16 slots the ninth entry makes 18 > 16 and doubles them.
    if (2 * FEntries.size() > FSlots.size())
        Grow();
    return true;
}

void TSeenList::Grow()
{
    std::vector<std::uint32_t> slots(2 * FSlots.size());
    const std::size_t mask = slots.size() - 1;
    // The longer mask moves entries, so each is placed anew; they are distinct, so no texts are
    // compared.
    for (std::uint32_t entry = 1; entry <= FEntries.size(); ++entry) {
        std::size_t slot = HashOf(Entry(entry)) & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = entry;
    }
    FSlots = std::move(slots);
}

}  // namespace zelka
