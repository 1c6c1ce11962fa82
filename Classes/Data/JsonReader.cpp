/*
 * Loads table files on demand and caches the outcome by path, failures included. open() hands out
 * a raw pointer to a document the cache owns; purging its path, purgeAll() or destroying the
 * reader makes that pointer invalid.
 */
#include "Data/JsonReader.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Io/JsonText.h"

JsonReader::~JsonReader()
{
    purgeAll();
}

const rapidjson::Document* JsonReader::open(const std::string& path)
{
    // An entry holding null counts as found, so a bad file is not read or logged again on each
    // access.
    if (auto found = documents.find(path); found != documents.end())
        return found->second.get();

    // A file that cannot be found or read is logged by the file loader itself.
    auto data = engine::FileUtils::instance().getData(path);
    auto document = std::make_unique<rapidjson::Document>();
    if (!data) {
        document.reset();
    } else if (std::string wrong
               = engine::parseJson(*document, {reinterpret_cast<const char*>(data->data()), data->size()});
               !wrong.empty()) {
        engine::logResourceError(path, wrong);
        document.reset();
    } else if (!document->IsObject()) {
        engine::logResourceError(path, "a table must be a JSON object of rows");
        document.reset();
    }
    // The document lives on the heap, so its address stays the same as the map grows.
    return documents.emplace(path, std::move(document)).first->second.get();
}

int JsonReader::purge(const std::string& path)
{
    return documents.erase(path) > 0 ? 1 : 0;
}

void JsonReader::purgeAll()
{
    documents.clear();
}
