#pragma once

#include "Common/VuqSingleton.h"

#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <string>

// Reads each table file once and keeps its parsed document by path until it is purged. A file that is
// missing or not a JSON object is logged once and remembered as having no document.
class JsonReader : public vuq::Singleton<JsonReader, vuq::SingletonBase> {
public:
    ~JsonReader() override;

    // The document of the file, or null; the reader keeps it until it is purged.
    const rapidjson::Document* open(const std::string& path);
    // 1 when the path was cached (with a document or without), 0 otherwise.
    int purge(const std::string& path);
    void purgeAll();

private:
    std::map<std::string, std::unique_ptr<rapidjson::Document>> documents;
};
