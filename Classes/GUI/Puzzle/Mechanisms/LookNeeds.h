#pragma once

#include "GUI/Puzzle/Mechanisms/MapNeeds.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
struct TimelineData;
} // namespace engine

// What a mechanism looks up in its layout look, declared once in its class next to the lookups:
//
//     using LookNeeds = lookneeds::Needs<lookneeds::Child<"ControlNode/controlImag">,
//         lookneeds::Animation<"showJiGuanAnim">, lookneeds::Event<"endShowAnim">>;
//
// Its table row carries the declaration, and a test loads the look of every object of every map part and
// fails on a name the layout lacks, so a layout that drifts from its code is found before play. A class that
// declares nothing has its base's; one that adds to its base names the base's first:
// `Needs<CrankBase::LookNeeds, Event<"endOpen">>`.
namespace lookneeds {

// A node at a path of names below the layout root ("hub/handle").
template <mapneeds::Name P> struct Child { };
// An animation of the look's timeline.
template <mapneeds::Name A> struct Animation { };
// A frame event of the look's timeline that the mechanism waits for.
template <mapneeds::Name E> struct Event { };
template <class... Parts> struct Needs { };

struct Table {
    std::span<const std::string_view> children;
    std::span<const std::string_view> animations;
    std::span<const std::string_view> events;

    bool empty() const { return children.empty() && animations.empty() && events.empty(); }
};

namespace detail {

template <class Part> struct Parts;

template <mapneeds::Name P> struct Parts<Child<P>> {
    static constexpr std::array<std::string_view, 1> children{P.view()};
    static constexpr std::array<std::string_view, 0> animations{}, events{};
};
template <mapneeds::Name A> struct Parts<Animation<A>> {
    static constexpr std::array<std::string_view, 1> animations{A.view()};
    static constexpr std::array<std::string_view, 0> children{}, events{};
};
template <mapneeds::Name E> struct Parts<Event<E>> {
    static constexpr std::array<std::string_view, 1> events{E.view()};
    static constexpr std::array<std::string_view, 0> children{}, animations{};
};
template <class... Ps> struct Parts<Needs<Ps...>> {
    static constexpr auto children = mapneeds::detail::concat<std::string_view>(Parts<Ps>::children...);
    static constexpr auto animations = mapneeds::detail::concat<std::string_view>(Parts<Ps>::animations...);
    static constexpr auto events = mapneeds::detail::concat<std::string_view>(Parts<Ps>::events...);
};

} // namespace detail

template <class N> constexpr Table tableOf()
{
    return {detail::Parts<N>::children, detail::Parts<N>::animations, detail::Parts<N>::events};
}

// The look a class declares, or none.
template <class T> constexpr Table lookOf()
{
    if constexpr (requires { typename T::LookNeeds; })
        return tableOf<typename T::LookNeeds>();
    else
        return {};
}

// What of the table a loaded look lacks, one line a name ("no node at \"hub/handle\"", "no animation
// \"open\"", "no frame event \"endOpen\""); empty when it has everything. A missing root or timeline lacks
// every name asked of it.
std::vector<std::string> missingFrom(const Table& needs, engine::Node* root, const engine::TimelineData* timeline);

} // namespace lookneeds
