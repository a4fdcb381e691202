// A compact list of text lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/OutputLines.h"

namespace zelka {

// Lines kept end to end in one buffer, so that refilling a cleared list allocates nothing.
// A line read by index stays valid until the list next changes.
class TStringList final : public TOutputLines {
public:
    std::size_t Count() const { return FLines.size(); }
    // Raises TRangeError for an index at or beyond Count().
    std::string_view operator[](std::size_t index) const;

    void Clear() override;
    void Append(std::string_view line) override;
    // Puts line before the line at position; position = Count() appends. Raises TRangeError beyond.
    void Insert(std::size_t position, std::string_view line);

    // Room after the last line for lines of at most maxLength bytes in all, written there in
    // place one after another and then appended by AppendWritten; the room lasts until the
    // list next changes.
    char* AppendRoom(std::size_t maxLength)
    {
        if (FText.size() - FTextLength < maxLength)
            Grow(maxLength);
        FRoom = maxLength;
        return FText.data() + FTextLength;
    }
    // Appends the lines written in the room AppendRoom gave, of these lengths in turn;
    // raises TRangeError, appending none, when they take more than that room.
    void AppendWritten(std::span<const std::uint32_t> lengths);
    void AppendWritten(std::uint32_t length) { AppendWritten(std::span(&length, 1)); }

private:
    // Room for maxLength bytes more than the lines take.
    void Grow(std::size_t maxLength);
    [[noreturn]] void RaiseBeyondRoom(std::size_t length) const;

    // The lines end to end in FText's first FTextLength bytes; the rest is room to write in,
    // so that a line is written once, where it stays.
    std::string FText;
    std::size_t FTextLength = 0;
    std::size_t FRoom = 0;  // what the last AppendRoom asked for
    std::vector<std::pair<std::uint32_t, std::uint32_t>> FLines;  // offset and length in FText
};

}  // namespace zelka
