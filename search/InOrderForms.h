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

// The forms the catalogue below holds, in order. A form defined for exactly the digit strings
// an earlier form of its calculation is defined for is that form wherever it is defined, and
// is never listed: the program leaves these out (129 of the 320), written into it at build time
// from FindInOrderCatalogueForms. The page holds every form: working the list out as it
// starts would take longer than the forms left out save it.
std::span<const std::uint16_t> InOrderCatalogueForms();
extern const std::span<const std::uint16_t> InOrderCatalogueFormTable;

// InOrderCatalogueForms worked out for these calculations (InOrderFunctionOf), each form's
// definedness taken exactly over all 10,000 digit strings.
std::vector<std::uint16_t> FindInOrderCatalogueForms(std::span<const std::uint16_t> functionOf);

// The templates of these forms.
std::vector<std::string_view> InOrderTemplatesOf(std::span<const std::uint16_t> forms);

// Those forms as a catalogue, to evaluate them all at once: visit v is form
// InOrderCatalogueForms()[count - 1 - v] (InOrderFormOfVisit). Its tables are written into
// the program at build time (the page builds them as it starts).
const TQuickCatalogue& InOrderCatalogue();
std::size_t InOrderFormOfVisit(std::size_t visit);

}  // namespace zelka
