// Any bytes as a configuration table, read as the game's readers read one: every cell of every row as text,
// integer and number.
#include "FuzzSupport.h"

#include "Data/ConfigDataCenter.h"
#include "Data/ConfigTable.h"
#include "Data/JsonReader.h"

namespace {

void readEveryCell(const ConfigTable& table)
{
    const rapidjson::Document* document = table.document();
    if (!document || !document->IsObject())
        return;
    for (const auto& row : document->GetObject()) {
        const std::string key(row.name.GetString(), row.name.GetStringLength());
        table.hasRow(key);
        if (!row.value.IsObject())
            continue;
        for (const auto& column : row.value.GetObject()) {
            const std::string name(column.name.GetString(), column.name.GetStringLength());
            table.text(key, name);
            table.integer(key, name);
            table.number(key, name);
        }
    }
    table.row(1);
    table.cell("1.0", "id");
    table.rowCount();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    // The tables the battles and the level cards read numbers from.
    fuzz::putResource("Config/TabDisMonster.json", data, size);
    fuzz::putResource("Config/TabPass.json", data, size);
    readEveryCell(ConfigDataCenter::instance()->disMonster());
    readEveryCell(ConfigDataCenter::instance()->pass());
    JsonReader::instance()->purgeAll();
    fuzz::forgetLoaded();
    return 0;
}
