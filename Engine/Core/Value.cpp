/*
 * Converts a stored variant to the type the caller asks for, falling back to false, 0, an empty
 * text or an empty container when the content has no such reading. On a mismatch, const container
 * access returns a shared empty object, while access for writing changes the value itself.
 */
#include "Core/Value.h"

#include "Core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const Value kNull;

} // namespace

bool Value::asBool() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data);
    case Type::Int:
        return std::get<int>(data) != 0;
    case Type::Float:
        return std::get<float>(data) != 0;
    case Type::String: {
        const auto& s = std::get<std::string>(data);
        // Only these texts count as false; "0.0" and "no" are true.
        return !(s.empty() || s == "0" || s == "false" || s == "False" || s == "FALSE");
    }
    default:
        return false;
    }
}

int Value::asInt() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data) ? 1 : 0;
    case Type::Int:
        return std::get<int>(data);
    case Type::Float:
        return saturatedInt(std::get<float>(data));
    case Type::String:
        // strtod reads the longest leading number, so "12abc" gives 12, "3.9" gives 3 and "abc"
        // gives 0. Going through double lets saturatedInt hold "9999999999" at INT_MAX.
        return saturatedInt(std::strtod(std::get<std::string>(data).c_str(), nullptr));
    default:
        return 0;
    }
}

float Value::asFloat() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data) ? 1.f : 0.f;
    case Type::Int:
        return static_cast<float>(std::get<int>(data));
    case Type::Float:
        return std::get<float>(data);
    case Type::String:
        return std::strtof(std::get<std::string>(data).c_str(), nullptr);
    default:
        return 0;
    }
}

std::string Value::asString() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data) ? "true" : "false";
    case Type::Int:
        return std::to_string(std::get<int>(data));
    case Type::Float: {
        // The shortest text that reads back as the same float: no digit of a far map coordinate is lost.
        char buffer[64];
        auto written = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(data));
        // to_chars writes no closing zero, so the end comes from its result. A float of 16 becomes
        // "16", without a fraction.
        return std::string(buffer, written.ptr);
    }
    case Type::String:
        return std::get<std::string>(data);
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const
{
    return getType() == Type::Vector ? std::get<ValueVector>(data) : kEmptyVector;
}

const ValueMap& Value::asValueMap() const
{
    return getType() == Type::Map ? std::get<ValueMap>(data) : kEmptyMap;
}

ValueVector& Value::asValueVector()
{
    // Other content is thrown away here: an int 5 becomes an empty vector, ready to be filled.
    if (getType() != Type::Vector)
        data = ValueVector{};
    return std::get<ValueVector>(data);
}

ValueMap& Value::asValueMap()
{
    if (getType() != Type::Map)
        data = ValueMap{};
    return std::get<ValueMap>(data);
}

const Value& valueAt(const ValueMap& map, const std::string& key)
{
    auto it = map.find(key);
    // A missing key gives a reference to kNull and leaves the map unchanged. A reference to a
    // found value lasts only as long as its entry in the map.
    return it == map.end() ? kNull : it->second;
}

} // namespace engine
