// What a search hands its front ends: each result line as data beside its text, and where
// the lines go.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/TemplateEvaluation.h"

namespace zelka {

// One result line, "%10s=%3d", and what it is made of.
struct TResultLine {
    std::int32_t Value = 0;  // the expression's absolute value; under the ticket rule, its value
    // The template, such as "AB+C+D-": the catalogue's, or under the ticket rule one of
    // InOrderForms; empty for a line given as text alone.
    std::string_view Template;
    std::string_view Expression;  // the rendering, such as |((1＋5)＋7)－3|
    std::string_view Text;        // the whole line: the expression, "=", the value
};

// One line of the survey: a digit set, its first (at most three) result lines, and the line
// as text, "0019: " and each result line followed by four spaces; each result line's Text is
// the part of the line's Text that it is.
struct TSurveyLine {
    TDigitSet Digits{};
    std::span<const TResultLine> Results;
    std::string_view Text;
};

// Where the lines of a search or a survey go: the window's text area, the command's output,
// the page, a list. A front end that shows text needs Clear and Append alone; one that shows
// the data (such as JSON) takes AppendResult and AppendSurveyLine as well.
class TOutputLines {
public:
    virtual ~TOutputLines() = default;
    virtual void Clear() = 0;
    virtual void Append(std::string_view line) = 0;
    virtual void AppendResult(const TResultLine& line) { Append(line.Text); }
    virtual void AppendSurveyLine(const TSurveyLine& line) { Append(line.Text); }
};

}  // namespace zelka
