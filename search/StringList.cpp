// The compact string list.
#include "search/StringList.h"

#include <algorithm>

#include "arith/ZelkaErrors.h"

namespace zelka {

// Keeps lines as offset and length entries over one text buffer: new text goes after the last used
// byte, and the order of the entries alone gives the order of the lines. Text is copied in by
// Insert, or written by the caller into AppendRoom's space and then recorded by AppendWritten.
// Both paths advance FTextLength and end the room granted.
std::string_view TStringList::operator[](std::size_t index) const
{
    if (index >= FLines.size())
        throw TRangeError("line " + std::to_string(index) + " of a list of " + std::to_string(FLines.size()));
    const auto [offset, length] = FLines[index];
    return std::string_view(FText).substr(offset, length);
}

void TStringList::Clear()
{
    // FText keeps its size, so its bytes become room for the next lines.
    FTextLength = 0;
    FRoom = 0;
    FLines.clear();
}

void TStringList::Append(std::string_view line)
{
    Insert(FLines.size(), line);
}

void TStringList::Insert(std::size_t position, std::string_view line)
{
    if (position > FLines.size())
        throw TRangeError("insertion at " + std::to_string(position) + " into a list of " + std::to_string(FLines.size()));
    // Inserting "x" at 1 into "ab", "cd" gives the text "abcdx" and the entries (0,2), (4,1),
    // (2,2).
    const std::pair<std::uint32_t, std::uint32_t> entry{static_cast<std::uint32_t>(FTextLength),
                                                        static_cast<std::uint32_t>(line.size())};
    if (FText.size() - FTextLength < line.size()) {
        const std::string kept(line);  // line may lie in the text, which growing moves
        std::copy(kept.begin(), kept.end(), AppendRoom(kept.size()));
    } else {
        std::copy(line.begin(), line.end(), AppendRoom(line.size()));
    }
    FTextLength += line.size();
    FRoom = 0;
    // The searches append nearly every line, in order.
    if (position == FLines.size())
        FLines.push_back(entry);
    else
        FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(position), entry);
}

void TStringList::AppendWritten(std::span<const std::uint32_t> lengths)
{
    std::size_t total = 0;
    for (const std::uint32_t length : lengths)
        total += length;
    // Checked before any entry is added; without a fresh AppendRoom, FRoom is 0 and only empty
    // lines pass.
    if (total > FRoom)
        RaiseBeyondRoom(total);
    FLines.reserve(FLines.size() + lengths.size());
    for (const std::uint32_t length : lengths) {
        FLines.emplace_back(static_cast<std::uint32_t>(FTextLength), length);
        FTextLength += length;
    }
    FRoom = 0;
}

// With 90 of 100 bytes used, a request for 30 gives max(200, 120) = 200, and one for 300 gives
// 390.
void TStringList::Grow(std::size_t maxLength)
{
    // By doubling, so that a list refilled line by line soon stops growing.
    FText.resize(std::max(2 * FText.size(), FTextLength + maxLength));
}

void TStringList::RaiseBeyondRoom(std::size_t length) const
{
    throw TRangeError("lines of " + std::to_string(length) + " bytes written into room for " + std::to_string(FRoom));
}

}  // namespace zelka
