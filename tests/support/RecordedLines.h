// Output lines recorded with their data, as owned copies, for comparing in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "search/OutputLines.h"

namespace zelka {

struct TRecordedResult {
    std::int32_t Value;
    std::string Template;
    std::string Expression;
    std::string Text;
    // Of a survey line's result: where its Text lies within the line's Text, or -1 when it
    // lies elsewhere.
    std::ptrdiff_t PlaceInLine = -1;

    bool operator==(const TRecordedResult&) const = default;
};

// A line as the search handed it over: its text, and its data when it came as a result or
// a survey line.
struct TRecordedLine {
    enum TKind { Text, Result, Survey };
    TKind Kind = Text;
    TDigitSet Digits{};
    std::vector<TRecordedResult> Results;
    std::string LineText;

    bool operator==(const TRecordedLine&) const = default;
};

class TRecordedLines final : public TOutputLines {
public:
    std::vector<TRecordedLine> Lines;
    int ClearCount = 0;

    void Clear() override
    {
        Lines.clear();
        ++ClearCount;
    }
    void Append(std::string_view line) override { Lines.push_back({TRecordedLine::Text, {}, {}, std::string(line)}); }
    void AppendResult(const TResultLine& line) override
    {
        Lines.push_back({TRecordedLine::Result, {}, {Recorded(line)}, std::string(line.Text)});
    }
    void AppendSurveyLine(const TSurveyLine& line) override
    {
        TRecordedLine recorded{TRecordedLine::Survey, line.Digits, {}, std::string(line.Text)};
        for (const TResultLine& result : line.Results) {
            recorded.Results.push_back(Recorded(result));
            const std::ptrdiff_t place = result.Text.data() - line.Text.data();
            if (place >= 0 && static_cast<std::size_t>(place) + result.Text.size() <= line.Text.size())
                recorded.Results.back().PlaceInLine = place;
        }
        Lines.push_back(recorded);
    }

    static TRecordedResult Recorded(const TResultLine& line)
    {
        return {line.Value, std::string(line.Template), std::string(line.Expression), std::string(line.Text)};
    }
};

}  // namespace zelka
