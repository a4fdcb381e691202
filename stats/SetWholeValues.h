// The whole numbers each digit set makes, worked out from the values its pairs and triples make.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "catalogue/Limits.h"
#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// A bit for each whole number from 0 to BoundMax, the largest that four digits make: bit k % 64
// of word k / 64 is the number k. The words are a whole number of fours, for loops that take
// four at once.
inline constexpr std::size_t WholeValueWords = (BoundMax / 64 + 4) / 4 * 4;
using TWholeValues = std::array<std::uint64_t, WholeValueWords>;

// values := the whole numbers that are the absolute value of an expression over digits (in
// non-decreasing order), in any order, with the four operations and any parentheses: exactly
// those that the catalogue's templates make, since it holds a form of every such expression.
// They are made from the values of the set's pairs and triples of digits, held in tables
// that the compiler works out once for every set, rather than template by template: a set
// makes about fifty whole numbers, which its 733 templates make over and over.
//
// Returns how many of the first words hold them: none of the numbers exceeds
// (a + 1)(b + 1)(c + 1)(d + 1) - 1 (true of every digit set, as the tests show), which is 383
// for 1357, so that a set takes 17 words on average. The words from there on hold nothing of
// the set's, and may hold anything.
std::size_t MakeSetWholeValues(const TDigitSet& digits, TWholeValues& values);

}  // namespace zelka
