// The seen-list as a hash set with linear probing, kept at most half full.
#include "SeenList.h"

#include <functional>

#include "ZelkaErrors.h"

namespace zelka {

std::string_view TSeenList::Entry(std::uint32_t slotValue) const
{
    const auto [offset, length] = FEntries[slotValue - 1];
    return std::string_view(FText).substr(offset, length);
}

bool TSeenList::IsNew(std::string_view expr)
{
    const std::size_t mask = FSlots.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(expr) & mask;
    for (; FSlots[slot] != 0; slot = (slot + 1) & mask)
        if (Entry(FSlots[slot]) == expr)
            return false;

    if (FEntries.size() == SeenCapacity)
        throw TRangeError("more than " + std::to_string(SeenCapacity) + " distinct expressions in one search");
    FEntries.emplace_back(static_cast<std::uint32_t>(FText.size()), static_cast<std::uint32_t>(expr.size()));
    FText.append(expr);
    FSlots[slot] = static_cast<std::uint32_t>(FEntries.size());
    if (2 * FEntries.size() > FSlots.size())
        Grow();
    return true;
}

void TSeenList::Grow()
{
    std::vector<std::uint32_t> slots(2 * FSlots.size());
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t entry = 1; entry <= FEntries.size(); ++entry) {
        std::size_t slot = std::hash<std::string_view>{}(Entry(entry)) & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = entry;
    }
    FSlots = std::move(slots);
}

}  // namespace zelka
