/*
 * Combines several actions into one, as a chain or side by side. Both kinds work out their
 * duration once, at construction, and do their work in advance(), which takes a time step and
 * returns the part of it that was not needed; that lets a chain inside another chain or a repeat
 * pass its spare time on. Flags record which pieces are started and not yet stopped, so stop()
 * touches just those. A piece can run code that stops the whole, so advance() checks the target
 * again after each call into a piece.
 */
#include "Actions/Sequence.h"

#include "Core/Log.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

namespace {
// Relies on logAssert returning its condition. The other methods can then use each kept piece
// without a null check.
std::vector<RefPtr<FiniteTimeAction>> keepPieces(const std::vector<FiniteTimeAction*>& given, const char* what)
{
    std::vector<RefPtr<FiniteTimeAction>> kept;
    kept.reserve(given.size());
    for (FiniteTimeAction* piece : given)
        if (logAssert(piece != nullptr, what))
            kept.emplace_back(piece);
    return kept;
}

// The sum is kept in double and limited before the cast, since many long pieces can add up to more
// than a float holds.
float clampedDuration(double seconds)
{
    return static_cast<float>(std::min(seconds, static_cast<double>(FLT_MAX)));
}

// One piece that gives no copy makes the whole result null, rather than a composite that lacks a
// piece. Only a chain turns its order round: A, B, C becomes the reverses of C, B, A. Spawn passes
// false here and builds its own reverse.
template <class Composite> Composite* cloneOf(const std::vector<RefPtr<FiniteTimeAction>>& pieces, bool reversed)
{
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(pieces.size());
    for (auto& piece : pieces) {
        FiniteTimeAction* copy = reversed ? piece->reverse() : piece->clone();
        if (!copy)
            return nullptr;
        copies.push_back(copy);
    }
    if constexpr (std::is_same_v<Composite, Sequence>)
        if (reversed)
            std::reverse(copies.begin(), copies.end());
    return make<Composite>(copies);
}
} // namespace

Sequence::Sequence(const std::vector<FiniteTimeAction*>& given)
    : pieces(keepPieces(given, "sequence: a piece is null"))
{
    double total = 0;
    for (auto& piece : pieces)
        total += piece->getDuration();
    duration = clampedDuration(total);
}

void Sequence::startWithTarget(Node* t)
{
    FiniteTimeAction::startWithTarget(t);
    // Going back to the first piece lets the same chain be started again, as a repeat does for
    // each pass.
    current = 0;
    currentLive = false;
    if (!pieces.empty()) {
        currentLive = true;
        pieces[0]->startWithTarget(t);
    }
}

void Sequence::stop()
{
    if (currentLive) {
        currentLive = false;
        pieces[current]->stop();
    }
    FiniteTimeAction::stop();
}

double Sequence::advance(double dt)
{
    if (done)
        return dt;
    double left = dt;
    // With pieces of 0.2 s and 0.5 s, a step of 0.3 s finishes the first, which leaves 0.1 s for
    // the second in the same step. An empty chain skips the loop, is done at once and returns the
    // whole step.
    while (current < pieces.size()) {
        FiniteTimeAction* piece = pieces[current].get();
        left = piece->advance(left);
        // A callback in the piece may have stopped this whole chain, or removed its node.
        if (!isOnTarget())
            return 0;
        if (!piece->isDone())
            return 0;
        currentLive = false;
        piece->stop();
        if (!isOnTarget())
            return 0;
        // After the last piece `current` equals the size, but `currentLive` is already false, so
        // stop() does not index past the end.
        if (++current == pieces.size())
            break;
        currentLive = true;
        pieces[current]->startWithTarget(target);
        if (!isOnTarget())
            return 0;
    }
    done = true;
    return left;
}

Sequence* Sequence::clone() const
{
    return cloneOf<Sequence>(pieces, false);
}

Sequence* Sequence::reverse() const
{
    return cloneOf<Sequence>(pieces, true);
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& given)
    : pieces(keepPieces(given, "spawn: a piece is null"))
    , live(pieces.size(), false)
{
    float longest = 0;
    for (auto& piece : pieces)
        longest = std::max(longest, piece->getDuration());
    duration = longest;
}

void Spawn::startWithTarget(Node* t)
{
    FiniteTimeAction::startWithTarget(t);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Marked one by one, just before each start: if a start ends the spawn, the pieces not yet
        // reached are not live and get no stop.
        live[i] = true;
        pieces[i]->startWithTarget(t);
        if (!isOnTarget())
            return;
    }
}

void Spawn::stop()
{
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (live[i]) {
            live[i] = false;
            pieces[i]->stop();
        }
    }
    FiniteTimeAction::stop();
}

double Spawn::advance(double dt)
{
    if (done)
        return dt;
    // What is left over is what the last piece to finish did not need.
    double left = std::numeric_limits<double>::infinity();
    bool running = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!live[i])
            continue;
        FiniteTimeAction* piece = pieces[i].get();
        // Each live piece gets the full step, not what the piece before it left.
        double pieceLeft = piece->advance(dt);
        if (!isOnTarget())
            return 0;
        if (!piece->isDone()) {
            running = true;
            continue;
        }
        live[i] = false;
        piece->stop();
        if (!isOnTarget())
            return 0;
        // If pieces of 0.2 s and 0.5 s both finish in a first step of 0.6 s, they leave 0.4 and
        // 0.1, and the spawn returns 0.1.
        left = std::min(left, pieceLeft);
    }
    if (running)
        return 0;
    done = true;
    // Infinity is left when no piece finished here, as in an empty spawn, which needs none of the
    // step.
    return std::isinf(left) ? dt : left;
}

Spawn* Spawn::clone() const
{
    return cloneOf<Spawn>(pieces, false);
}

Spawn* Spawn::reverse() const
{
    // Played backwards, the shorter pieces end together with the longest, so each waits out the difference.
    std::vector<FiniteTimeAction*> reversed;
    for (auto& piece : pieces) {
        FiniteTimeAction* back = piece->reverse();
        if (!back)
            return nullptr;
        // With pieces of 1 s and 3 s, the reverse of the short one waits 2 s, while the longest
        // gets no delay.
        float wait = duration - piece->getDuration();
        reversed.push_back(wait > 0 ? sequence(delayTime(wait), back) : back);
    }
    return make<Spawn>(reversed);
}

Sequence* sequence(const std::vector<FiniteTimeAction*>& pieces)
{
    return make<Sequence>(pieces);
}

Spawn* spawn(const std::vector<FiniteTimeAction*>& pieces)
{
    return make<Spawn>(pieces);
}

} // namespace engine
