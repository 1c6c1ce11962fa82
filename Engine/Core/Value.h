#pragma once

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A loosely typed value of maps, layouts and tables. Reads convert between text, int, float and bool;
// a null value reads as 0, false or empty.
class Value {
public:
    enum class Type { Null, Bool, Int, Float, String, Vector, Map };

    Value() = default;
    Value(bool v)
        : data(v)
    { }
    Value(int v)
        : data(v)
    { }
    Value(float v)
        : data(v)
    { }
    Value(double v)
        : data(static_cast<float>(v))
    { }
    Value(const char* v)
        : data(std::string(v))
    { }
    Value(std::string v)
        : data(std::move(v))
    { }
    Value(ValueVector v)
        : data(std::move(v))
    { }
    Value(ValueMap v)
        : data(std::move(v))
    { }

    Type getType() const { return static_cast<Type>(data.index()); }
    bool isNull() const { return getType() == Type::Null; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    std::string asString() const;

    // Empty containers for values of another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& o) const { return data == o.data; }

private:
    std::variant<std::monostate, bool, int, float, std::string, ValueVector, ValueMap> data;
};

// Reads a key of a map; a missing key reads as a null value.
const Value& valueAt(const ValueMap& map, const std::string& key);
inline bool hasKey(const ValueMap& map, const std::string& key)
{
    return map.find(key) != map.end();
}

} // namespace engine
