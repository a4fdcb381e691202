// JSON text read back into plain values, for the tests of the JSON Lines output. The parser
// is compiled once, in JsonValue.cpp, so that no test file compiles a JSON library.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelka::test {

// One JSON value; numbers are whole numbers, as every number of the output is.
struct TJsonValue {
    enum class TKind { Null, Boolean, Number, String, Array, Object };

    TKind Kind = TKind::Null;
    bool Boolean = false;
    long long Number = 0;
    std::string String;
    std::vector<TJsonValue> Items;                             // of an array
    std::vector<std::pair<std::string, TJsonValue>> Members;  // of an object, in their order

    // The member named key of an object; raises std::out_of_range when there is none.
    const TJsonValue& At(std::string_view key) const;
    // The names of an object's members, in their order.
    std::vector<std::string> Keys() const;
};

// text as one JSON value; raises std::invalid_argument for text that is not exactly one
// value, or for a number that is not a whole number.
TJsonValue ParseJson(std::string_view text);

}  // namespace zelka::test
