/*
 * Looks up rows and columns in one parsed JSON document and converts what it finds to text, int or
 * float. A typed read goes through cell() to find(), which looks up silently; cell() and row() add
 * the logging and answer a shared empty value for what is absent, so the conversions need no null
 * check. The document must outlive the references handed out, since they point into it.
 */
#include "Data/ConfigTable.h"

#include "Common/VuqString.h"
#include "Core/Log.h"
#include "Core/Numbers.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <optional>

namespace {
const rapidjson::Value& emptyRow()
{
    // Static, so the returned reference stays valid after the call. It is an object rather than
    // null because RapidJSON allows a member search only on an object.
    static const rapidjson::Value row(rapidjson::kObjectType);
    return row;
}

const rapidjson::Value& emptyCell()
{
    static const rapidjson::Value cell;
    return cell;
}

// Truncated toward zero; nothing for a value that is not a number or lies outside the int range.
std::optional<int> integerOf(const rapidjson::Value& value)
{
    if (value.IsInt())
        return value.GetInt();
    // Takes fractions and whole numbers too large for int: 3.9 gives 3, while 3000000000 gives
    // nothing.
    if (value.IsNumber())
        return engine::checkedInt(value.GetDouble());
    if (value.IsString())
        return engine::checkedInt(vuq::VuqString::string2Double(value.GetString()));
    if (value.IsBool())
        return value.GetBool() ? 1 : 0;
    // The null that cell() answers for a missing row or column ends here as 0, so integer() does
    // not log the same gap a second time.
    return 0;
}

rapidjson::Value::ConstMemberIterator findMember(const rapidjson::Value& object, std::string_view name)
{
    // The key borrows the characters instead of copying them, and carries their length because a
    // string_view need not end in a zero byte.
    rapidjson::Value key(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
    return object.FindMember(key);
}
} // namespace

ConfigTable::ConfigTable(const rapidjson::Document* document, std::string path)
    : document_(document)
    , path_(std::move(path))
{ }

std::string ConfigTable::idKey(int id)
{
    // The key is built from a float, which holds each whole number exactly only up to 16777216;
    // larger ids may share a key with a neighbour.
    return vuq::VuqString::float2String(static_cast<float>(id));
}

const rapidjson::Value* ConfigTable::find(std::string_view key) const
{
    if (!document_ || !document_->IsObject())
        return nullptr;
    auto found = findMember(*document_, key);
    return found == document_->MemberEnd() ? nullptr : &found->value;
}

bool ConfigTable::hasRow(std::string_view key) const
{
    // True also for a member that is not an object, which row() would log and answer as empty.
    return find(key) != nullptr;
}

size_t ConfigTable::rowCount() const
{
    return document_ && document_->IsObject() ? document_->MemberCount() : 0;
}

const rapidjson::Value& ConfigTable::row(std::string_view key) const
{
    if (const auto* found = find(key)) {
        if (found->IsObject())
            return *found;
        engine::logResourceError(path_, "row \"" + std::string(key) + "\" is not an object of columns");
        return emptyRow();
    }
    // The missing table itself was logged when it was read.
    if (document_)
        engine::logResourceError(path_, "no row \"" + std::string(key) + "\"");
    return emptyRow();
}

const rapidjson::Value& ConfigTable::cell(std::string_view key, std::string_view column) const
{
    const auto* columns = find(key);
    if (!columns || !columns->IsObject()) {
        // Called only for its log message, which tells a missing row from one that is not an
        // object. Its empty object is dropped because a cell must read as null.
        row(key);
        return emptyCell();
    }
    auto found = findMember(*columns, column);
    if (found != columns->MemberEnd())
        return found->value;
    engine::logResourceError(path_, "row \"" + std::string(key) + "\" has no column \"" + std::string(column) + "\"");
    return emptyCell();
}

std::string ConfigTable::text(std::string_view key, std::string_view column) const
{
    return asText(cell(key, column));
}

int ConfigTable::integer(std::string_view key, std::string_view column) const
{
    if (std::optional<int> value = integerOf(cell(key, column)))
        return *value;
    engine::logResourceError(path_,
        "row \"" + std::string(key) + "\" column \"" + std::string(column) + "\" is not a number in the int range");
    return 0;
}

float ConfigTable::number(std::string_view key, std::string_view column) const
{
    return asNumber(cell(key, column));
}

std::string ConfigTable::asText(const rapidjson::Value& value)
{
    // The length is passed along so that a text containing a zero byte is not cut short.
    if (value.IsString())
        return {value.GetString(), value.GetStringLength()};
    if (value.IsInt64())
        return vuq::VuqString::int2String(value.GetInt64());
    // Fractions, and unsigned values above the int64 range. A number stored as 3.0 comes out as
    // "3.0", while the integer 3 was handled above and gives "3".
    if (value.IsNumber()) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.Double(value.GetDouble());
        return {buffer.GetString(), buffer.GetSize()};
    }
    if (value.IsBool())
        return value.GetBool() ? "1" : "0";
    return {};
}

int ConfigTable::asInteger(const rapidjson::Value& value)
{
    // Static and without a path or key to report, so an out-of-range value turns into 0 silently.
    return integerOf(value).value_or(0);
}

float ConfigTable::asNumber(const rapidjson::Value& value)
{
    if (value.IsNumber())
        return static_cast<float>(value.GetDouble());
    if (value.IsString())
        return vuq::VuqString::string2Float(value.GetString());
    if (value.IsBool())
        return value.GetBool() ? 1.f : 0.f;
    return 0;
}
