// Which of the catalogue's templates is the same function of A, B, C, D as a given form, up to
// sign: how a person's answer is named by its listed line.
#pragma once

#include <cstddef>
#include <string_view>

namespace zelka {

// The stored index (1 to TemplateCount) of the template whose absolute value is the same
// function of A, B, C and D as form's, such as 3 ("AB+D+C-") for "DAB++C-"; 0 when there
// is none. form is postfix as the templates are written: the letters A to D, each once, and
// three of "+-*/". Raises TRangeError for a text that is not such an expression.
std::size_t SameFunctionTemplate(std::string_view form);

}  // namespace zelka
