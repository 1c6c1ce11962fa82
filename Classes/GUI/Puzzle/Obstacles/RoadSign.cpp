/*
 * Keeps a sign hidden and out of collision until the first contact with its switch makes it
 * visible.
 */
#include "GUI/Puzzle/Obstacles/RoadSign.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"

void ShowRoadDirLogoObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setCanCol(false);
    setVisible(false);
}

void ShowRoadDirLogoObsControl::showLogo()
{
    // A sign is only seen: it never collides.
    setVisible(true);
}

void ShowRoadDirLogoSwitchObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    logoObsName = mapvalue::readText(values, "LogoObsName");
    fireOnce(this, [this] {
        // The name is looked up at contact, not at set-up, so the switch may be set up before its
        // sign. If no sign is found, nothing happens.
        if (auto* sign = findSolid<ShowRoadDirLogoObsControl>(logoObsName))
            sign->showLogo();
    });
}
