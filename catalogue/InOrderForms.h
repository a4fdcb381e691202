// The ticket rule's expressions: the four digits in the order given, any brackets, the four
// operations. 5 bracketings × 64 operator triples, as postfix templates over A to D in order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zelka {

inline constexpr std::size_t InOrderFormCount = 5 * 64;

// Bracketing by bracketing, ((A B) C) D, (A (B C)) D, (A B) (C D), A ((B C) D), A (B (C D));
// within each, the operator triples from +++ to ///, in the order + - * /.
std::span<const std::string_view> InOrderForms();

// For each form, the first form equal to it as a function of A, B, C and D where both are
// defined (InOrderFunctionOf, in ProgramCatalogues.h), worked out: two forms are one function
// when they agree at points where no coincidence would make them agree.
std::vector<std::uint16_t> FindInOrderFunctions();

// The forms the ticket rule's catalogue holds (InOrderCatalogueForms, in ProgramCatalogues.h),
// worked out for these calculations, each form's definedness taken exactly over all 10,000
// digit strings.
std::vector<std::uint16_t> FindInOrderCatalogueForms(std::span<const std::uint16_t> functionOf);

// The templates of these forms.
std::vector<std::string_view> InOrderTemplatesOf(std::span<const std::uint16_t> forms);

}  // namespace zelka
