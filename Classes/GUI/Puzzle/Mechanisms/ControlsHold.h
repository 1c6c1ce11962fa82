#pragma once

#include <functional>
#include <utility>

// The player's controls, taken by a mechanism for a cut scene: a push, a walk to a spot, a piece moving into
// place. The hold gives them back when it is let go, when another hold is put in its place, or when the
// mechanism that keeps it goes (a restart or a part change), so no path that ends the scene can leave the
// player locked. A hold kept in the state it belongs to ends with that state. It gives them back to the screen
// it took them from, and not at all once that screen has gone.
class ControlsHold {
public:
    ControlsHold() = default;
    explicit ControlsHold(std::function<void()> giveBack)
        : giveBack(std::move(giveBack))
    { }
    ~ControlsHold() { release(); }
    ControlsHold(ControlsHold&& other) noexcept
        : giveBack(std::exchange(other.giveBack, nullptr))
    { }
    ControlsHold& operator=(ControlsHold&& other) noexcept
    {
        if (this != &other) {
            release();
            giveBack = std::exchange(other.giveBack, nullptr);
        }
        return *this;
    }
    ControlsHold(const ControlsHold&) = delete;
    ControlsHold& operator=(const ControlsHold&) = delete;

    // Gives the controls back now; a hold that holds nothing does nothing.
    void release()
    {
        if (auto call = std::exchange(giveBack, nullptr))
            call();
    }
    bool holds() const { return static_cast<bool>(giveBack); }

private:
    std::function<void()> giveBack;
};
