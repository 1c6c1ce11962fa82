#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

// A road sign ("ShowRoadDirLogo"): hidden and never tested until its switch shows it.
class ShowRoadDirLogoObsControl : public vuq::Creatable<ShowRoadDirLogoObsControl, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
    void showLogo();
};

// The road sign's switch ("ShowRoadDirLogoSwitch"): the first contact shows the sign of "LogoObsName".
class ShowRoadDirLogoSwitchObsControl : public vuq::Creatable<ShowRoadDirLogoSwitchObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Solid<"LogoObsName", ShowRoadDirLogoObsControl>;
    void initWithValueArr(engine::ValueMap& values) override;

private:
    std::string logoObsName;
};
