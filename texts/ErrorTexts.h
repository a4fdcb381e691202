// The Japanese wording of every error a calculation raises, as the window and the page show it.
#pragma once

#include <exception>
#include <string>

namespace zelka {

// What went wrong, in UTF-8: for a digit or a bound out of its limits also which box, the
// value and the allowed range; for an error of no known kind its own text in brackets. The
// command line keeps the errors' English texts.
std::string JapaneseErrorText(const std::exception& error);

}  // namespace zelka
