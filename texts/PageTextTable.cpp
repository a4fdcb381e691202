// Writes the page's table of texts as JSON, with the escaping held to examples as it compiles.
#include "texts/PageTextTable.h"

namespace zelka {

namespace {

// Appends text to out as a JSON string. A template, so that the checks below can run it as the
// unit compiles, into a buffer of fixed size.
template <class TOut>
constexpr void AppendJsonString(TOut& out, std::string_view text)
{
    constexpr std::string_view HexDigits = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            // JSON has short escapes for a few of these; \u00XX is good for all.
            for (const char escape : {'\\', 'u', '0', '0'})
                out.push_back(escape);
            out.push_back(HexDigits[byte >> 4]);
            out.push_back(HexDigits[byte & 0xF]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// A short text of fixed room, for the checks.
struct TCheckText {
    std::array<char, 64> Chars{};
    std::size_t Size = 0;

    constexpr void push_back(char c) { Chars[Size++] = c; }
};

constexpr bool WrittenAs(std::string_view text, std::string_view json)
{
    TCheckText out;
    AppendJsonString(out, text);
    return std::string_view(out.Chars.data(), out.Size) == json;
}

static_assert(WrittenAs("", R"("")"));
static_assert(WrittenAs(R"(say "10")", R"("say \"10\"")"));
static_assert(WrittenAs(R"(a\b\\)", R"("a\\b\\\\")"));
static_assert(WrittenAs("1\n2\t3\r\x1F\x01", R"("1\u000a2\u00093\u000d\u001f\u0001")"));
static_assert(WrittenAs("\x7F/", "\"\x7F/\""));  // DEL and the slash need no escape
static_assert(WrittenAs("式　～", R"("式　～")"));  // UTF-8 kept, its bytes all above 0x7F

// The page looks each text up by its name, so no two may share one.
constexpr bool NamesAreUnique()
{
    for (std::size_t i = 0; i < PageTextTable.size(); ++i)
        for (std::size_t j = i + 1; j < PageTextTable.size(); ++j)
            if (PageTextTable[i].Name == PageTextTable[j].Name)
                return false;
    return true;
}
static_assert(NamesAreUnique());

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string json;
    AppendJsonString(json, text);
    return json;
}

std::string PageTextsJson()
{
    std::string json = "{";
    for (const TPageText& text : PageTextTable) {
        if (json.size() > 1)
            json.push_back(',');
        AppendJsonString(json, text.Name);
        json.push_back(':');
        AppendJsonString(json, text.Text);
    }
    json.push_back('}');
    return json;
}

}  // namespace zelka
