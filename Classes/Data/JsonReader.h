#pragma once

#include "Common/VuqSingleton.h"

#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

// Reads each table file once and keeps its parsed document by path until it is purged. A file that is
// missing or not a JSON object is logged once and remembered as having no document.
class JsonReader : public vuq::Singleton<JsonReader, vuq::SingletonBase> {
public:
    ~JsonReader() override;

    // Parses the whole text, of its length, into the document: without recursion, so that no nesting can
    // exhaust the stack, and refusing a NUL, after which a parse would stop and take what comes before it for
    // the whole. Gives what is wrong, or empty when the text is one JSON value.
    static std::string parse(rapidjson::Document& document, std::string_view text);

    // The document of the file, or null; the reader keeps it until it is purged.
    const rapidjson::Document* open(const std::string& path);
    // 1 when the path was cached (with a document or without), 0 otherwise.
    int purge(const std::string& path);
    void purgeAll();

private:
    std::map<std::string, std::unique_ptr<rapidjson::Document>> documents;
};
