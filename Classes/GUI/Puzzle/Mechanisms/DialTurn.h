#pragma once

#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"

#include <optional>
#include <string>

class BaseObsControl;

namespace engine {
class Node;
}

// The rotation a finger wants for a dial, put on the dial's node in the dial's next update, with a creak
// for each update in which it changed: the finger's handler calls `want`, the update calls `show`. A dial
// without a creak turns silently.
class DialTurn {
public:
    explicit DialTurn(BaseObsControl* owner)
        : owner(owner)
    { }
    DialTurn(BaseObsControl* owner, SoundRoad road, std::string creak);
    DialTurn(const DialTurn&) = delete;
    DialTurn& operator=(const DialTurn&) = delete;

    // The creak, for a dial whose sound is known only once it is set up.
    void setCreak(SoundRoad road, std::string sound);
    // Shown and wanted both: nothing creaks until the finger turns it.
    void startFrom(float degrees);
    void want(float degrees) { wantedDegrees = degrees; }
    float wanted() const { return wantedDegrees; }
    // Puts the wanted rotation on `node` (if any), creaking when it differs from the one shown last.
    void show(engine::Node* node);
    void stopCreak();
    bool isCreaking() const { return creak && creak->isOn(); }

private:
    BaseObsControl* owner = nullptr;
    std::optional<LoopWhileMoving> creak;
    float shownDegrees = 0;
    float wantedDegrees = 0;
};
