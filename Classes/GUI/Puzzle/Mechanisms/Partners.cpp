/*
 * Checks a map object's values against a table of needs and finds the other objects it names.
 * checkMapNeeds tests the object's own keys and choices and collects partner names in
 * namedPartners; checkPartners then looks these up in the lists it is given and empties the
 * collection. findPartner looks up a single name on the open stage. Faults are logged, not
 * returned, so the checks go on past the first one.
 */
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <algorithm>

namespace {

const char* listName(ObsList list)
{
    return list == ObsList::Solid ? "solid" : "trigger";
}

const char* placeName(mapneeds::Where where)
{
    switch (where) {
    case mapneeds::Where::Solid:
        return "solid";
    case mapneeds::Where::Trigger:
        return "trigger";
    case mapneeds::Where::Terrain:
        break;
    }
    return "terrain edge";
}

} // namespace

BaseObsControl* BaseObsControl::findPartner(ObsList list, const std::string& name) const
{
    if (name.empty()) {
        logMapFault(std::string("names no ") + listName(list) + " partner");
        return nullptr;
    }
    // A stage that is not open gives null without a log entry, so callers can get null with no
    // fault in the map.
    if (!stage().isOpen())
        return nullptr;
    BaseObsControl* found = list == ObsList::Solid ? stage().solid(name) : stage().trigger(name);
    if (!found)
        logMapFault(std::string("finds no ") + listName(list) + " \"" + name + "\"");
    return found;
}

void BaseObsControl::reportWrongPartner(ObsList list, const std::string& name) const
{
    logMapFault(std::string("finds the ") + listName(list) + " \"" + name + "\" of another kind");
}

void BaseObsControl::checkMapNeeds(const mapneeds::Table& needs, const engine::ValueMap& values)
{
    // A need with an empty kind key applies to every object. A missing key reads as 0, so a kind
    // value of 0 also matches an object without that key.
    const auto ofThisKind = [&values](const mapneeds::Kind& kind) {
        return kind.key.empty() || mapvalue::readInt(values, std::string(kind.key)) == kind.value;
    };
    // Only the key's presence is tested here, so a key with an empty text passes.
    for (const mapneeds::KeyNeed& need : needs.keys)
        if (ofThisKind(need.kind) && !values.count(std::string(need.key)))
            logMapFault("lacks the key \"" + std::string(need.key) + "\"");
    for (const mapneeds::Choice& need : needs.choices)
        if (ofThisKind(need.kind))
            checkChoice(need, values);
    // Names left from an earlier call are dropped, so they are not checked twice.
    namedPartners.clear();
    for (const mapneeds::Partner& need : needs.partners) {
        if (!ofThisKind(need.kind))
            continue;
        const std::string key(need.key);
        const std::string text = engine::valueAt(values, key).asString();
        if (text.empty()) {
            if (!need.optional)
                logMapFault("lacks the key \"" + key + "\", which names its " + placeName(need.where));
            continue;
        }
        // A text "a|b" makes two entries. Each keeps a pointer into the table, which must
        // therefore outlive the checkPartners call.
        for (const std::string& name : ES_PubFunc::split(text, "|", ""))
            namedPartners.push_back({&need, name});
    }
}

void BaseObsControl::checkChoice(const mapneeds::Choice& need, const engine::ValueMap& values) const
{
    const std::string key(need.key);
    // The object's XML type arrives as an empty text when the map gives none.
    const std::string text = engine::valueAt(values, key).asString();
    // A missing key reads as 0, which may itself be an allowed value, so the empty text is tested
    // separately.
    if (std::find(need.values.begin(), need.values.end(), mapvalue::readInt(values, key)) != need.values.end()
        && !text.empty())
        return;
    std::string allowed;
    for (int value : need.values)
        allowed += (allowed.empty() ? "" : ", ") + std::to_string(value);
    logMapFault(text.empty() ? "lacks the key \"" + key + "\", which picks what it does (" + allowed + ")"
                             : "\"" + key + "\" is \"" + text + "\", none of what it does (" + allowed + ")");
}

void BaseObsControl::checkPartners(const PartLists& lists)
{
    for (const NamedPartner& named : namedPartners) {
        const std::string what = std::string("\"") + std::string(named.need->key) + "\" names ";
        const char* place = placeName(named.need->where);
        // A terrain edge is only checked for existence; the lookup gives no object whose kind
        // could be tested.
        if (named.need->where == mapneeds::Where::Terrain) {
            if (!lists.hasTerrainEdge(named.name))
                logMapFault(what + "no " + place + " \"" + named.name + "\"");
            continue;
        }
        BaseObsControl* found
            = named.need->where == mapneeds::Where::Solid ? lists.solid(named.name) : lists.trigger(named.name);
        if (!found)
            logMapFault(what + "no " + place + " \"" + named.name + "\"");
        else if (!named.need->fits(found))
            logMapFault(what + "the " + place + " \"" + named.name + "\" of another kind");
    }
    // The entries are used up, so a second call without a new checkMapNeeds checks nothing.
    namedPartners.clear();
}
