#pragma once

#include "Actions/ActionInterval.h"

#include <cstddef>
#include <vector>

namespace engine {

// Runs its pieces one after the other. The time a piece does not need goes on to the next, so the chain lasts
// the sum of its pieces however short they are, and no piece is skipped: each gets its `update(1)` and its
// `stop`, and each instant fires once, in order. A piece reads its start when the chain reaches it; the first
// when the chain starts.
class Sequence : public FiniteTimeAction {
public:
    // Null pieces are logged and left out.
    explicit Sequence(const std::vector<FiniteTimeAction*>& pieces);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    Sequence* clone() const override;
    // The reversed pieces in the opposite order, or null when one of them has no reverse.
    Sequence* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> pieces;
    std::size_t current = 0;
    bool currentLive = false;
};

// Runs its pieces together; it lasts as long as the longest.
class Spawn : public FiniteTimeAction {
public:
    // Null pieces are logged and left out.
    explicit Spawn(const std::vector<FiniteTimeAction*>& pieces);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> pieces;
    std::vector<bool> live;
};

Sequence* sequence(const std::vector<FiniteTimeAction*>& pieces);
Spawn* spawn(const std::vector<FiniteTimeAction*>& pieces);

// `sequence(moveBy(0.5f, {0, 40}), call([this] { ... }))`
template <class... Pieces> Sequence* sequence(FiniteTimeAction* first, Pieces*... rest)
{
    return sequence(std::vector<FiniteTimeAction*>{first, rest...});
}

template <class... Pieces> Spawn* spawn(FiniteTimeAction* first, Pieces*... rest)
{
    return spawn(std::vector<FiniteTimeAction*>{first, rest...});
}

} // namespace engine
