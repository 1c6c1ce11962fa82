#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

// A table as its readers see it: rows keyed by text (a name, or a numeric id written with one decimal)
// holding named columns. Every read of a row or column goes through cell(), which logs a missing row or
// column once and answers an empty value, so a reader never indexes what is not there. A missing table
// is logged when it is read and answers empty throughout.
class ConfigTable {
public:
    ConfigTable() = default;
    ConfigTable(const rapidjson::Document* document, std::string path);

    explicit operator bool() const { return document_ != nullptr; }
    // The parsed table, owned by the reader; null when the table is missing.
    const rapidjson::Document* document() const { return document_; }
    const std::string& path() const { return path_; }

    // The key of the row of a numeric id: 3 gives "3.0".
    static std::string idKey(int id);

    // Asks without logging, for rows that may be absent.
    bool hasRow(std::string_view key) const;
    bool hasRow(int id) const { return hasRow(idKey(id)); }
    size_t rowCount() const;

    // The row, or an empty object (logged) when the table has no such row.
    const rapidjson::Value& row(std::string_view key) const;
    const rapidjson::Value& row(int id) const { return row(idKey(id)); }

    // The column of a row, or a null value (logged) when the row or the column is missing.
    const rapidjson::Value& cell(std::string_view key, std::string_view column) const;
    const rapidjson::Value& cell(int id, std::string_view column) const { return cell(idKey(id), column); }

    // A cell as text, number or flag. Numbers and numeric texts convert both ways; anything else is empty.
    // An integer is truncated toward zero; one that is not a number or lies outside the int range is logged
    // and reads as 0.
    std::string text(std::string_view key, std::string_view column) const;
    std::string text(int id, std::string_view column) const { return text(idKey(id), column); }
    int integer(std::string_view key, std::string_view column) const;
    int integer(int id, std::string_view column) const { return integer(idKey(id), column); }
    float number(std::string_view key, std::string_view column) const;
    float number(int id, std::string_view column) const { return number(idKey(id), column); }

    // Conversions of a value already in hand, with the same rules (a bad integer reads as 0, unlogged).
    static std::string asText(const rapidjson::Value& value);
    static int asInteger(const rapidjson::Value& value);
    static float asNumber(const rapidjson::Value& value);

private:
    const rapidjson::Value* find(std::string_view key) const;

    const rapidjson::Document* document_ = nullptr;
    std::string path_;
};
