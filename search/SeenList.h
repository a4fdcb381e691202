// The renderings one search has accepted, to list each rendering once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelka {

class TSeenList {
public:
    // At most this many distinct renderings; one search accepts at most 733.
    static constexpr std::size_t SeenCapacity = 65535;

    // Sized for about expectedCount renderings; it grows past that.
    explicit TSeenList(std::size_t expectedCount = 32);

    // True, recording expr, when expr has not been seen; false otherwise.
    // Raises TRangeError when a new expr would exceed SeenCapacity.
    bool IsNew(std::string_view expr);
    std::size_t Count() const { return FEntries.size(); }

private:
    std::string_view Entry(std::uint32_t slotValue) const;
    void Grow();

    std::string FText;  // the accepted renderings, end to end
    std::vector<std::pair<std::uint32_t, std::uint32_t>> FEntries;  // offset and length in FText
    std::vector<std::uint32_t> FSlots;  // open addressing, a power of two long: entry + 1, or 0
};

}  // namespace zelka
