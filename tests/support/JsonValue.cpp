// Reads JSON text with nlohmann-json into the tests' plain values.
#include "tests/support/JsonValue.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace zelka::test {

namespace {

using TJson = nlohmann::ordered_json;

// Turns the library's parsed tree into the tests' plain values by recursion, one level of arrays
// or objects at a time. ParseJson is the way in: it parses the text, hands the tree to this
// function and makes parse errors into std::invalid_argument. The lookups then work on the plain
// values alone.
TJsonValue ValueOf(const TJson& json)
{
    TJsonValue value;
    switch (json.type()) {
    // A new value is already Null, so nothing needs setting.
    case TJson::value_t::null: break;
    case TJson::value_t::boolean:
        value.Kind = TJsonValue::TKind::Boolean;
        value.Boolean = json.get<bool>();
        break;
    case TJson::value_t::number_integer:
    case TJson::value_t::number_unsigned:
        value.Kind = TJsonValue::TKind::Number;
        value.Number = json.get<long long>();
        break;
    case TJson::value_t::string:
        value.Kind = TJsonValue::TKind::String;
        value.String = json.get<std::string>();
        break;
    case TJson::value_t::array:
        value.Kind = TJsonValue::TKind::Array;
        for (const TJson& item : json)
            value.Items.push_back(ValueOf(item));
        break;
    case TJson::value_t::object:
        value.Kind = TJsonValue::TKind::Object;
        // The ordered JSON type keeps members as they stand in the text, and so does Members.
        for (const auto& [key, member] : json.items())
            value.Members.emplace_back(key, ValueOf(member));
        break;
    // Numbers with a fraction or exponent end here, so even 1.0 is refused.
    default: throw std::invalid_argument("not a whole number or a value the output holds: " + json.dump());
    }
    return value;
}

}  // namespace

const TJsonValue& TJsonValue::At(std::string_view key) const
{
    // A value that is not an object has no members, so it raises as a missing key does.
    for (const auto& [name, member] : Members)
        if (name == key)
            return member;
    throw std::out_of_range("no member '" + std::string(key) + "'");
}

std::vector<std::string> TJsonValue::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& member : Members)
        keys.push_back(member.first);
    return keys;
}

TJsonValue ParseJson(std::string_view text)
{
    try {
        // Text after the first value is a parse error too. The exception ValueOf raises is not a
        // parse_error and passes through as it is.
        return ValueOf(TJson::parse(text));
    } catch (const TJson::parse_error& error) {
        throw std::invalid_argument(error.what());
    }
}

}  // namespace zelka::test
