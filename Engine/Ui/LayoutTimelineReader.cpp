/*
 * Reads the lines of a layout file's timeline section into TimelineData, throwing Fault at the
 * first one that is wrong. The first line sets the section's indentation: lines at that depth are
 * animations, events or tracks, and deeper ones are keyed properties of the track above them. A
 * track's path is checked against the node tree at once, so the tree has to be read in full
 * beforehand. Between calls the reader remembers that indentation and the track now open.
 */
#include "Ui/LayoutTimelineReader.h"

#include "Core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine::layouttext {

namespace {

// Finds the node a track path names; throws when there is none or more than one.
void checkPath(const LayoutNodeSpec& root, const std::string& path)
{
    if (path == ".")
        return;
    // The walk starts at the root's children, so the root's own name is no part of a path.
    const LayoutNodeSpec* node = &root;
    std::string name;
    std::istringstream parts(path);
    while (std::getline(parts, name, '/')) {
        // Tested before going down a level, so a path may end at an include but not pass through
        // it: with an include named "menu", "menu" is accepted and "menu/close" is not.
        if (node->type == LayoutNodeType::Include)
            throw Fault{"track \"" + path + "\" goes inside the nested layout \"" + node->name
                + "\"; that layout's own timeline animates it"};
        const LayoutNodeSpec* next = nullptr;
        for (const auto& child : node->children) {
            if (child.name != name)
                continue;
            // The scan goes on after a match to catch a second one. Siblings may share a name as
            // long as no track path needs it.
            if (next)
                throw Fault{"track \"" + path + "\" is ambiguous: two siblings are named \"" + name + "\""};
            next = &child;
        }
        if (!next)
            throw Fault{"track \"" + path + "\" names no node of this layout"};
        node = next;
    }
    // getline yields no part for an empty path, nor an empty last part after a closing '/', so the
    // loop lets both through.
    if (path.empty() || path.back() == '/')
        throw Fault{"track \"" + path + "\" names no node of this layout"};
}

// Ties a property's word to the rule its key values must meet, so that readValue checks them just
// as it checks the values of node lines.
struct TrackRule {
    const char* word = nullptr;
    TimelineProperty property = TimelineProperty::Position;
    LayoutKeyRule rule;
};

constexpr double kBig = LayoutLimits::kMaxCoordinate;
// The ranges equal those of the same keys in the layout schema; change both together, or a value
// allowed on a node line could be refused in a track.
const TrackRule kTrackRules[] = {
    {"pos", TimelineProperty::Position, {"pos", LayoutValueKind::Pair, -kBig, kBig, nullptr}},
    {"scale", TimelineProperty::Scale, {"scale", LayoutValueKind::Scale, -kBig, kBig, nullptr}},
    {"rotation", TimelineProperty::Rotation, {"rotation", LayoutValueKind::Number, -kBig, kBig, nullptr}},
    {"opacity", TimelineProperty::Opacity, {"opacity", LayoutValueKind::Integer, 0, 255, nullptr}},
    {"visible", TimelineProperty::Visible, {"visible", LayoutValueKind::Flag, 0, 0, nullptr}},
    {"size", TimelineProperty::Size, {"size", LayoutValueKind::Pair, 0, kBig, nullptr}},
    {"picture", TimelineProperty::Picture, {"picture", LayoutValueKind::Picture, 0, 0, nullptr}},
};

// Accepts whole numbers only: 12 passes, 3.5 fails because its floor is 3. what names the number's
// role in the message.
int readFrame(const std::string& text, const char* what)
{
    double v = 0;
    std::optional<int> frame
        = readNumber(text, v) && std::floor(v) == v ? checkedInt(v, 0, LayoutLimits::kMaxFrame) : std::nullopt;
    if (!frame)
        throw Fault{std::string(what) + " \"" + text + "\" is not a frame number from 0 to "
            + std::to_string(LayoutLimits::kMaxFrame)};
    return *frame;
}

} // namespace

void TimelineReader::line(int indent, const std::vector<Token>& tokens)
{
    if (indent == 0)
        throw Fault{"the timeline section comes last; indent its lines under \"timeline\""};
    // topIndent is negative until the section's first line sets it.
    if (topIndent < 0)
        topIndent = indent;
    // Any greater depth will do; properties of one track need not line up with each other.
    if (indent > topIndent) {
        if (!track)
            throw Fault{"a keyed property belongs under a \"track\" line"};
        property(tokens);
        return;
    }
    if (indent != topIndent)
        throw Fault{"this line's indentation does not line up with the lines above it"};
    // Any line at the top depth closes the open track, so a property after an "animation" or
    // "event" line is a fault. It also drops the pointer before data.tracks can grow and move its
    // elements.
    track = nullptr;
    const std::string& word = tokens[0].text;
    if (word == "animation") {
        if (tokens.size() != 4)
            throw Fault{"an animation line is: animation <name> <first frame> <last frame>"};
        TimelineAnimation animation{
            tokens[1].text, readFrame(tokens[2].text, "first frame"), readFrame(tokens[3].text, "last frame")};
        // Equal frames are allowed and make an animation of one frame.
        if (animation.start > animation.end)
            throw Fault{"animation \"" + animation.name + "\" ends before it starts"};
        if (data.findAnimation(animation.name))
            throw Fault{"animation \"" + animation.name + "\" is defined twice"};
        data.animations.push_back(animation);
        reach(animation.end);
    } else if (word == "event") {
        if (tokens.size() != 3 || tokens[1].text.empty())
            throw Fault{"an event line is: event <name> <frame>"};
        // Stored in file order; parseLayout sorts the events by frame once the whole text is read.
        data.events.push_back({tokens[1].text, readFrame(tokens[2].text, "frame")});
        reach(data.events.back().frame);
    } else if (word == "track") {
        if (tokens.size() != 2)
            throw Fault{"a track line is: track <path of node names, or . for the root>"};
        checkPath(root, tokens[1].text);
        for (const auto& other : data.tracks)
            if (other.path == tokens[1].text)
                throw Fault{"track \"" + tokens[1].text + "\" is given twice"};
        data.tracks.push_back({tokens[1].text, {}});
        // Taken after the push, and good until the next track is added.
        track = &data.tracks.back();
    } else {
        throw Fault{"\"" + word + "\" is not a timeline line: animation, event or track"};
    }
}

void TimelineReader::property(const std::vector<Token>& tokens)
{
    const TrackRule* rule = nullptr;
    for (const auto& r : kTrackRules)
        if (tokens[0].text == r.word)
            rule = &r;
    if (!rule)
        throw Fault{
            "\"" + tokens[0].text + "\" cannot be keyed: pos, scale, rotation, opacity, visible, size or picture"};
    for (const auto& other : track->properties)
        if (other.property == rule->property)
            throw Fault{std::string("\"") + rule->word + "\" is keyed twice in this track"};
    if (tokens.size() < 2)
        throw Fault{"a keyed property needs at least one key, <frame>:<value>"};
    // Filled on the side and added to the track only when all its keys have been read.
    TimelinePropertyTrack keyed{rule->property, {}};
    for (size_t i = 1; i < tokens.size(); ++i) {
        std::string frame, value;
        if (!tokens[i].split(':', frame, value))
            throw Fault{"\"" + tokens[i].text + "\" is not a key, <frame>:<value>"};
        TimelineFrameKey key;
        key.frame = readFrame(frame, "frame");
        // Frames must strictly rise: "0:1 10:2 10:3" fails at the third key, as 10 is not above
        // 10.
        if (!keyed.keys.empty() && key.frame <= keyed.keys.back().frame)
            throw Fault{"key frames go up: " + frame + " comes after " + std::to_string(keyed.keys.back().frame)};
        LayoutValue read = readValue(rule->rule, value, false);
        // Every property's value travels as a Vec2. A visible key becomes 1 or 0 in x, a scale of
        // 1.5 becomes 1.5, 1.5, and a position of 10,20 stays as it is.
        key.value = rule->property == TimelineProperty::Visible ? Vec2{read.flag ? 1.f : 0.f, 0} : read.pair();
        key.picture = read.text;
        keyed.keys.push_back(std::move(key));
        reach(keyed.keys.back().frame);
    }
    track->properties.push_back(std::move(keyed));
}

} // namespace engine::layouttext
