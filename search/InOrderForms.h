// The ticket rule's expressions: the four digits in the order given, any brackets, the four
// operations. 5 bracketings × 64 operator triples, as postfix templates over A to D in order.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "search/QuickCatalogue.h"

namespace zelka {

inline constexpr std::size_t InOrderFormCount = 5 * 64;

// Bracketing by bracketing, ((A B) C) D, (A (B C)) D, (A B) (C D), A ((B C) D), A (B (C D));
// within each, the operator triples from +++ to ///, in the order + - * /.
std::span<const std::string_view> InOrderForms();

// For each form, the first form equal to it as a function of A, B, C and D, where both are
// defined, such as (A＋B)＋C and A＋(B＋C): the ticket rule lists each such calculation once.
// Written into the program at build time from FindInOrderFunctions.
std::span<const std::uint16_t> InOrderFunctionOf();
extern const std::span<const std::uint16_t> InOrderFunctionTable;

// InOrderFunctionOf worked out: two forms are one function when they agree at points where
// no coincidence would make them agree.
std::vector<std::uint16_t> FindInOrderFunctions();

// The forms as a catalogue, to evaluate them all at once: visit v is form
// InOrderFormCount - 1 - v. Its tables are written into the program at build time (the page
// builds them as it starts).
const TQuickCatalogue& InOrderCatalogue();

}  // namespace zelka
