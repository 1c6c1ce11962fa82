#include "Core/Log.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleGame.h"

namespace {

const char* listName(ObsList list)
{
    return list == ObsList::Solid ? "solid" : "trigger";
}

std::string asker(const BaseObsControl& obstacle)
{
    return "level object \"" + obstacle.getName() + "\" (" + obstacle.getBaseType() + ")";
}

} // namespace

BaseObsControl* BaseObsControl::findPartner(ObsList list, const std::string& name) const
{
    if (name.empty()) {
        engine::logResourceError(asker(*this), std::string("names no ") + listName(list) + " partner");
        return nullptr;
    }
    PuzzleBaseGame* runner = puzzleRunner();
    if (!runner)
        return nullptr;
    BaseObsControl* found = list == ObsList::Solid ? runner->getObsInColArr(name) : runner->getObsInPickArr(name);
    if (!found)
        engine::logResourceError(asker(*this), std::string("finds no ") + listName(list) + " \"" + name + "\"");
    return found;
}

void BaseObsControl::reportWrongPartner(ObsList list, const std::string& name) const
{
    engine::logResourceError(
        asker(*this), std::string("finds the ") + listName(list) + " \"" + name + "\" of another kind");
}
