#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleGame.h"

namespace {

const char* listName(ObsList list)
{
    return list == ObsList::Solid ? "solid" : "trigger";
}

} // namespace

BaseObsControl* BaseObsControl::findPartner(ObsList list, const std::string& name) const
{
    if (name.empty()) {
        logMapFault(std::string("names no ") + listName(list) + " partner");
        return nullptr;
    }
    PuzzleBaseGame* runner = puzzleRunner();
    if (!runner)
        return nullptr;
    BaseObsControl* found = list == ObsList::Solid ? runner->getObsInColArr(name) : runner->getObsInPickArr(name);
    if (!found)
        logMapFault(std::string("finds no ") + listName(list) + " \"" + name + "\"");
    return found;
}

void BaseObsControl::reportWrongPartner(ObsList list, const std::string& name) const
{
    logMapFault(std::string("finds the ") + listName(list) + " \"" + name + "\" of another kind");
}
