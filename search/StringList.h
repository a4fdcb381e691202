// Ordered lists of text lines: the output-lines interface and a compact string list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelka {

// Where the survey writes its lines: the window's text area, the command line's output, a list.
class TOutputLines {
public:
    virtual ~TOutputLines() = default;
    virtual void Clear() = 0;
    virtual void Append(std::string_view line) = 0;
};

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

private:
    std::string FText;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> FLines;  // offset and length in FText
};

}  // namespace zelka
