#pragma once

#include "GameDriver.h"

#include "AppDelegate/GameApplication.h"
#include "Core/Geometry.h"
#include "Entity/PlayerTypes.h"
#include "Platform/SDKBase.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class Form;

namespace stages {

// A stage that the game holds: an adventure level, a runner level or a battle level.
struct Stage {
    std::string name; // "Adventure2", "Runner3", "Battle10"
    ELevelType type = LEVEL_TYPE_PUZZLE;
    ELevelID level = LEVEL_ID_1;
    int part = LEVEL_PART_FIRST; // Adventure stages only.
};

// Every stage that has its map, in the order a player meets them. A new level joins with its rows here, and the
// campaign, the rough-handling run and the benchmarks take it up.
const std::vector<Stage>& all();
// How a stage reads in a test's name and messages.
void PrintTo(const Stage& stage, std::ostream* out);
const Stage* named(const std::string& name);

// Starts the game as the engine starts it, with this SDK on a platform code. False when it does not launch.
bool start(driver::GameDriver& play, std::unique_ptr<GameApplication>& app, std::unique_ptr<SDKBase> sdk, int platform);

// Starts the game as a returning player on platform 0 with this SDK and plays it to the home scene, laid out
// for `design` (a reset director keeps the design size of the run before), by default the driver's window.
// False when home is not reached.
bool launchToHome(
    driver::GameDriver& play, std::unique_ptr<GameApplication>& app, std::unique_ptr<SDKBase> sdk, engine::Size design);
bool launchToHome(driver::GameDriver& play, std::unique_ptr<GameApplication>& app, std::unique_ptr<SDKBase> sdk);

// Sets the player on the stage and brings up the play scene without its load form: what `build` needs.
bool prepare(driver::GameDriver& play, const Stage& stage);
// Builds the stage's play form on the play scene. The form, or null.
Form* build(const Stage& stage);

// From the home scene, opens the stage on the play scene in a new play form, as the load form hands over, and
// steps until it plays. The form, or null when it did not open.
Form* open(driver::GameDriver& play, const Stage& stage);

// The play form of the stage now open, or null.
Form* playForm(const Stage& stage);

} // namespace stages
