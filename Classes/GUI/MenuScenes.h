#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/SceneBase.h"

// Shows the logo form, which ends in the home scene.
class LogoScene : public vuq::Creatable<LogoScene, SceneBase> {
public:
    bool init() override;
};

// The home screen. Its first form depends on what the player has seen and whether the platform wants a
// login first: the opening pictures on the first run, the platform login on the account platform while
// nobody is logged in, and otherwise the home form for a player made on the spot.
class HomeScene : public vuq::Creatable<HomeScene, SceneBase> {
public:
    enum class Entry { OpeningPictures, PlatformLogin, Home };

    bool init() override;
    void onEnter() override;
    static Entry chooseEntry();

private:
    static constexpr int kLoginZOrder = 1;

    void showEntry();

    bool entryShown = false;
};

// The level selection.
class SelectScene : public vuq::Creatable<SelectScene, SceneBase> {
public:
    bool init() override;
};
