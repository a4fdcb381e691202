// The window's Japanese wording of an error raised by a calculation.
#pragma once

#include <QString>

#include <exception>

// What went wrong, in the window's language; for a digit out of its limits also which digit
// box, the value and the allowed range. The command line keeps the errors' English texts.
QString WindowErrorText(const std::exception& error);
