// Every way to combine A, B, C and D with three of + - * /, for the tests of play: 5
// bracketings × 64 operator triples × 24 letter orders, 7680 postfix forms.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Calls visit(form) for each of the 7680 forms, such as "AB+C*D-".
template <typename TVisit>
void ForEachForm(TVisit visit)
{
    constexpr std::array<std::string_view, 5> Shapes = {"xxoxoxo", "xxxooxo", "xxoxxoo", "xxxoxoo", "xxxxooo"};
    constexpr std::string_view Operators = "+-*/";
    for (const std::string_view shape : Shapes)
        for (std::size_t ops = 0; ops < 64; ++ops) {
            std::string letters = "ABCD";
            do {
                std::string form;
                std::size_t letter = 0, op = 0;
                for (const char slot : shape)
                    form += slot == 'x' ? letters[letter++] : Operators[ops >> (2 * op++) & 3];
                visit(form);
            } while (std::next_permutation(letters.begin(), letters.end()));
        }
}
