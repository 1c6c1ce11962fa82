#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

class BaseObsControl;

// What a mechanism cannot work without, declared once in its class and carried along by every copy of it:
//
//     using MapNeeds = mapneeds::Needs<mapneeds::Key<"speed">, mapneeds::Solid<"gateName", LiftGateObsControl>>;
//
// Its table row reads the declaration, and the runner checks each object against it while it loads the part:
// a key the object lacks, or a partner name that names no obstacle of the declared class in that list, is a
// map fault at load, not when play first reaches the partner; so is a kind or mode key whose value is none the
// mechanism acts on. A class that declares nothing has its base's; one that adds to its base names the base's
// first: `Needs<MoveObsControl::MapNeeds, Key<"delay">>`.
namespace mapneeds {

// A key's name as a template argument.
template <std::size_t N> struct Name {
    char text[N]{};
    constexpr Name(const char (&name)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = name[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// A key the object must hold.
template <Name K> struct Key { };
// An int key that picks what the mechanism does, with the values it acts on: a value outside them would leave a
// mechanism that is built and never acts, as a teapot of neither kind: `OneOf<"type", 1, 2>`.
template <Name K, int... V> struct OneOf { };
// A key that names a partner of class T in the runner's solid or trigger list; "|" separates several names.
template <Name K, class T> struct Solid { };
template <Name K, class T> struct Trigger { };
// A key that names an edge of the part's terrain.
template <Name K> struct Terrain { };
// A partner key the object may leave out or leave empty; a name it gives must still fit.
template <class Partner> struct Optional { };
// Needs of one kind of the class only: those an object has when its int key K reads V, as a windmill's wheel
// ("fengLunType" 2) needs its turning range where its plank does not.
template <Name K, int V, class... Parts> struct When { };
template <class... Parts> struct Needs { };

enum class Where { Solid, Trigger, Terrain };

// The kind a need belongs to; an empty key stands for every object of the class.
struct Kind {
    std::string_view key;
    int value = 0;
};

// A key as the runner checks it.
struct KeyNeed {
    std::string_view key;
    Kind kind{};
};

// A kind or mode key as the runner checks it: its int reading must be one of the values.
struct Choice {
    std::string_view key;
    std::span<const int> values;
    Kind kind{};
};

// A partner key as the runner checks it.
struct Partner {
    std::string_view key;
    Where where = Where::Solid;
    // Whether an obstacle is of the declared class; null for a terrain edge.
    bool (*fits)(const BaseObsControl*) = nullptr;
    bool optional = false;
    Kind kind{};
};

// The needs of one table row.
struct Table {
    std::span<const KeyNeed> keys;
    std::span<const Partner> partners;
    std::span<const Choice> choices;
};

namespace detail {

template <class T> bool fits(const BaseObsControl* obstacle)
{
    return dynamic_cast<const T*>(obstacle) != nullptr;
}

template <class E, std::size_t... N> constexpr auto concat(const std::array<E, N>&... parts)
{
    std::array<E, (N + ... + 0)> all{};
    [[maybe_unused]] std::size_t next = 0;
    (
        (void)[&] {
            for (const E& item : parts)
                all[next++] = item;
        }(),
        ...);
    return all;
}

template <class Part> struct Parts;

template <Name K> struct Parts<Key<K>> {
    static constexpr std::array<KeyNeed, 1> keys{KeyNeed{K.view(), {}}};
    static constexpr std::array<Partner, 0> partners{};
    static constexpr std::array<Choice, 0> choices{};
};
template <Name K, int... V> struct Parts<OneOf<K, V...>> {
    static_assert(sizeof...(V) > 0, "OneOf<...> names the values the mechanism acts on");
    static constexpr std::array<int, sizeof...(V)> values{V...};
    static constexpr std::array<KeyNeed, 0> keys{};
    static constexpr std::array<Partner, 0> partners{};
    static constexpr std::array<Choice, 1> choices{Choice{K.view(), values, {}}};
};
template <Name K, class T> struct Parts<Solid<K, T>> {
    static constexpr std::array<KeyNeed, 0> keys{};
    static constexpr std::array<Partner, 1> partners{Partner{K.view(), Where::Solid, &fits<T>, false, {}}};
    static constexpr std::array<Choice, 0> choices{};
};
template <Name K, class T> struct Parts<Trigger<K, T>> {
    static constexpr std::array<KeyNeed, 0> keys{};
    static constexpr std::array<Partner, 1> partners{Partner{K.view(), Where::Trigger, &fits<T>, false, {}}};
    static constexpr std::array<Choice, 0> choices{};
};
template <Name K> struct Parts<Terrain<K>> {
    static constexpr std::array<KeyNeed, 0> keys{};
    static constexpr std::array<Partner, 1> partners{Partner{K.view(), Where::Terrain, nullptr, false, {}}};
    static constexpr std::array<Choice, 0> choices{};
};
template <class P> struct Parts<Optional<P>> {
    static constexpr std::array<KeyNeed, 0> keys{};
    static constexpr std::array<Partner, 1> partners{[] {
        static_assert(Parts<P>::partners.size() == 1, "Optional<...> takes one partner key");
        Partner partner = Parts<P>::partners[0];
        partner.optional = true;
        return partner;
    }()};
    static constexpr std::array<Choice, 0> choices{};
};
template <class... Ps> struct Parts<Needs<Ps...>> {
    static constexpr auto keys = concat<KeyNeed>(Parts<Ps>::keys...);
    static constexpr auto partners = concat<Partner>(Parts<Ps>::partners...);
    static constexpr auto choices = concat<Choice>(Parts<Ps>::choices...);
};
template <class E, std::size_t N> constexpr std::array<E, N> ofKind(std::array<E, N> needs, Kind kind)
{
    for (E& need : needs)
        need.kind = kind;
    return needs;
}
template <Name K, int V, class... Ps> struct Parts<When<K, V, Ps...>> {
    static constexpr auto keys = ofKind(Parts<Needs<Ps...>>::keys, Kind{K.view(), V});
    static constexpr auto partners = ofKind(Parts<Needs<Ps...>>::partners, Kind{K.view(), V});
    static constexpr auto choices = ofKind(Parts<Needs<Ps...>>::choices, Kind{K.view(), V});
};

} // namespace detail

template <class N> constexpr Table tableOf()
{
    return {detail::Parts<N>::keys, detail::Parts<N>::partners, detail::Parts<N>::choices};
}

} // namespace mapneeds
