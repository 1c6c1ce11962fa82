#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "GUI/Play/StageForm.h"
#include "Ui/Widget.h"

namespace engine {
class Button;
}

class PKItem;
class PKMap;
class PKRole;

// The screen of a runner stage (window "Play"): it owns the map and the runner, steps them every frame with
// the camera and the collision pass, plays the guide of the first run, and turns the play-flow broadcasts
// into the pause, revive and result forms.
class PKForm : public vuq::Creatable<PKForm, StageForm> {
public:
    static constexpr int kHintTag = 99;
    static constexpr int kDialogueTag = 100;
    static constexpr int kBlackEdgeTag = 101;
    static constexpr int kDialogueZ = 100;
    static constexpr int kBlackEdgeZ = 101;
    static constexpr float kUpdateDelay = 0.1f;
    static constexpr float kReviveSpeed = 800;
    static constexpr float kWinResultDelay = 2.0f;
    static constexpr const char* kGuideKey = "GuideParkour";

    PKForm();

    void update(float dt) override;
    bool init() override;

    PKRole* getRole() const { return role; }
    PKMap* getMap() const { return map; }
    engine::Button* getJumpButton() const { return jumpBtn; }
    engine::Button* getGlideButton() const { return glideBtn; }
    int getGuideStep() const { return guideStep; }

    void mapLogic();
    void collLogic();
    void collistionV();
    void collistionH();

    void pauseGame();
    void resumeGame();
    void againGame();
    void resultGame();
    void reviveGame();
    void loseGame();
    void beginGame();

    void onJumpBtnClicked(engine::Widget* sender, engine::Widget::TouchEventType event);
    void onGlideBtnClicked(engine::Widget* sender, engine::Widget::TouchEventType event);

    void collistionItme(PKItem* item);
    void trapItem(PKItem* item);
    void talkItem(PKItem* item);

    void newGuideInit();
    void newGuideEnd() { ++guideStep; }

private:
    void initUI();
    void initData();
    void initMap();
    void initRole();
    void collectCoin(const engine::Vec2& cell);
    bool pickUps();
    void newGuide01();
    void newGuide02();
    void newGuide03();
    void newGuide04();
    void newGuide05();
    // The dialogue player of the guide and the closing talk, made when none is on the form.
    class PuzzleDialogueManager* dialoguePlayer();
    void playSection(const char* name, const engine::Vec2& offset, std::function<void()> onEnd);
    void showHint(engine::Button* button);

    engine::Size roleSize;
    // The runner is a child of the map's tile map, the map and buttons children of the form: all of them
    // go when the form clears its children, and are forgotten then.
    PKRole* role = nullptr;
    PKMap* map = nullptr;
    engine::Button* jumpBtn = nullptr;
    engine::Button* glideBtn = nullptr;
    int guideStep = 0;
};
