#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"

#include <functional>

namespace engine {
class FiniteTimeAction;
}

// The black bars of a guided scene: they slide in from the top and bottom edges while the scene plays and out
// again afterwards. While they are in, a clear front layer keeps touches from the stage.
class BlackEdgeControl : public vuq::Creatable<BlackEdgeControl, BaseControl> {
public:
    using Callback = std::function<void()>;

    // How far each bar travels, and in what time.
    static constexpr float kTravel = 200;
    static constexpr float kSlideSeconds = 0.5f;

    bool init() override;

    // Heard when the bars have slid out again.
    void setEndCallLinstener(Callback callback) { endCallback = std::move(callback); }
    void clearEndCallLinstener() { endCallback = nullptr; }
    // Heard when the bars have slid in.
    void setEndShowCallLinstener(Callback callback) { endShowCallback = std::move(callback); }
    void clearEndShowCallLinstener() { endShowCallback = nullptr; }

    // Either slide starts from wherever the bars are, so a call during the other one turns them round.
    void showBlackEdge();
    void hideBlackEdge();

    engine::Node* getUpperBar() const { return upperBar; }
    engine::Node* getLowerBar() const { return lowerBar; }
    engine::Node* getFrontLayer() const { return frontLayer; }

private:
    // The layout is drawn for the reference width; a wider screen stretches the bars and the front layer to
    // its edges, wherever the owner has put the control.
    void spanTheScreen();
    void slide(engine::Node* bar, float y, engine::FiniteTimeAction* then);
    static void run(const Callback& callback);

    engine::Node* upperBar = nullptr;
    engine::Node* lowerBar = nullptr;
    engine::Node* frontLayer = nullptr;
    engine::Vec2 upperStart;
    engine::Vec2 lowerStart;
    Callback endCallback;
    Callback endShowCallback;
};
