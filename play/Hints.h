// Hints in steps, each a function of the digits and the range alone, about the first line of
// the one-set search: whether there is a line, how many, the line's shape, its first step, the
// line itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SearchRequest.h"
#include "catalogue/TemplateEvaluation.h"

namespace zelka {

struct THint {
    std::string_view Caption;  // HintCaptions' entry for the step
    std::string Text;          // such as 解あり, 2 個, |((□－□)×□)÷□|, 1－7, |((1－7)×5)÷3|
};

// The hints for the puzzle, first to last: all five when there is a line, the first two
// (解なし, 0 個) when there is none. Raises TDigitRangeError and TBoundRangeError for
// digits and bounds outside their limits.
std::vector<THint> Hints(const TSearchRequest& puzzle);

// The hint as one line: its caption, "：", its text, such as 式の形：|((□－□)×□)÷□|.
std::string HintLine(const THint& hint);

// The rendering with each digit as HiddenDigitText.
std::string HiddenDigits(std::string_view rendering);

// The first operation of template t over digits, such as 1－7: the two digits it joins and
// the operator's symbol. Raises TRangeError for a text that is not a template.
std::string FirstStep(std::string_view t, const TDigitSet& digits);

}  // namespace zelka
