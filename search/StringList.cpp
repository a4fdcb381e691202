// The compact string list.
#include "StringList.h"

#include "ZelkaErrors.h"

namespace zelka {

std::string_view TStringList::operator[](std::size_t index) const
{
    if (index >= FLines.size())
        throw TRangeError("line " + std::to_string(index) + " of a list of " + std::to_string(FLines.size()));
    const auto [offset, length] = FLines[index];
    return std::string_view(FText).substr(offset, length);
}

void TStringList::Clear()
{
    FText.clear();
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
    const std::pair<std::uint32_t, std::uint32_t> entry{static_cast<std::uint32_t>(FText.size()),
                                                        static_cast<std::uint32_t>(line.size())};
    FText.append(line);
    // The searches append nearly every line, in order.
    if (position == FLines.size())
        FLines.push_back(entry);
    else
        FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(position), entry);
}

}  // namespace zelka
