#include "Ui/LayoutParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace engine {

const LayoutValue* LayoutNodeSpec::find(std::string_view key) const
{
    for (const auto& [k, v] : values)
        if (k == key)
            return &v;
    return nullptr;
}

namespace {

struct Token {
    std::string text;
    size_t quoteAt = std::string::npos; // Where quoted text begins; '=' and ':' after it are plain characters.
    bool quoted() const { return quoteAt != std::string::npos; }
    // Splits at the first separator before any quoted text.
    bool split(char separator, std::string& head, std::string& tail) const
    {
        size_t at = text.find(separator);
        if (at == std::string::npos || at >= quoteAt)
            return false;
        head = text.substr(0, at);
        tail = text.substr(at + 1);
        return true;
    }
};

struct Fault {
    std::string message;
};

std::vector<Token> tokenize(const std::string& line, size_t from)
{
    std::vector<Token> tokens;
    size_t i = from;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        if (line[i] == '\t')
            throw Fault{"a tab; separate with spaces"};
        if (line[i] == '#')
            break;
        Token token;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            if (line[i] != '"') {
                token.text += line[i++];
                continue;
            }
            if (!token.quoted())
                token.quoteAt = token.text.size();
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= line.size())
                        break;
                    char e = line[i++];
                    if (e == 'n')
                        token.text += '\n';
                    else if (e == '"' || e == '\\')
                        token.text += e;
                    else
                        throw Fault{std::string("unknown escape \\") + e + " in quoted text"};
                } else {
                    token.text += c;
                }
            }
            if (!closed)
                throw Fault{"quoted text is not closed"};
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Decimal numbers only: no exponents, no hexadecimal, no "nan".
bool readNumber(const std::string& text, double& out)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    size_t digits = 0, dots = 0;
    for (size_t j = i; j < text.size(); ++j) {
        if (text[j] == '.')
            ++dots;
        else if (text[j] >= '0' && text[j] <= '9')
            ++digits;
        else
            return false;
    }
    if (digits == 0 || dots > 1)
        return false;
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

std::vector<std::string> splitCommas(const std::string& text)
{
    if (text.empty())
        return {""};
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        parts.push_back(part);
    if (!text.empty() && text.back() == ',')
        parts.push_back("");
    return parts;
}

std::string rangeText(double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

void readNumbers(
    const LayoutKeyRule& rule, const std::string& raw, size_t lo, size_t hi, bool integer, std::vector<double>& numbers)
{
    auto parts = splitCommas(raw);
    if (parts.size() < lo || parts.size() > hi) {
        std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " or " + std::to_string(hi);
        throw Fault{
            std::string("key '") + rule.key + "' wants " + want + " numbers separated by commas, not \"" + raw + "\""};
    }
    for (const auto& part : parts) {
        double v = 0;
        if (!readNumber(part, v) || (integer && std::floor(v) != v))
            throw Fault{std::string("key '") + rule.key + "': \"" + part + "\" is not " + (integer ? "a whole" : "a")
                + " number"};
        if (v < rule.min || v > rule.max)
            throw Fault{std::string("key '") + rule.key + "': " + part + " is outside " + rangeText(rule.min) + " to "
                + rangeText(rule.max)};
        numbers.push_back(v);
    }
}

LayoutValue readValue(const LayoutKeyRule& rule, const std::string& raw, bool bare)
{
    LayoutValue value;
    if (bare) {
        if (rule.kind != LayoutValueKind::Flag)
            throw Fault{std::string("key '") + rule.key + "' needs a value (" + rule.key + "=...)"};
        value.flag = true;
        return value;
    }
    std::vector<double> n;
    auto fill = [&] {
        float* slots[] = {&value.x, &value.y, &value.z, &value.w};
        for (size_t i = 0; i < n.size() && i < 4; ++i)
            *slots[i] = static_cast<float>(n[i]);
    };
    switch (rule.kind) {
    case LayoutValueKind::Number:
        readNumbers(rule, raw, 1, 1, false, n);
        break;
    case LayoutValueKind::Integer:
        readNumbers(rule, raw, 1, 1, true, n);
        break;
    case LayoutValueKind::Pair:
        readNumbers(rule, raw, 2, 2, false, n);
        break;
    case LayoutValueKind::Scale:
        readNumbers(rule, raw, 1, 2, false, n);
        if (n.size() == 1)
            n.push_back(n[0]);
        break;
    case LayoutValueKind::Insets:
        if (splitCommas(raw).size() == 1) {
            readNumbers(rule, raw, 1, 1, false, n);
            n.assign(4, n[0]);
        } else {
            readNumbers(rule, raw, 4, 4, false, n);
        }
        break;
    case LayoutValueKind::Flag:
        if (raw != "true" && raw != "false")
            throw Fault{std::string("key '") + rule.key + "' is true or false, not \"" + raw + "\""};
        value.flag = raw == "true";
        return value;
    case LayoutValueKind::Color:
        if (raw.size() == 7 && raw[0] == '#' && std::all_of(raw.begin() + 1, raw.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            })) {
            unsigned rgb = static_cast<unsigned>(std::stoul(raw.substr(1), nullptr, 16));
            n = {double(rgb >> 16), double((rgb >> 8) & 0xff), double(rgb & 0xff)};
        } else {
            LayoutKeyRule channel{rule.key, LayoutValueKind::Integer, 0, 255, nullptr};
            try {
                readNumbers(channel, raw, 3, 3, true, n);
            } catch (const Fault&) {
                throw Fault{std::string("key '") + rule.key + "' is a colour, #rrggbb or r,g,b, not \"" + raw + "\""};
            }
        }
        break;
    case LayoutValueKind::Text:
        value.text = raw;
        return value;
    case LayoutValueKind::Picture:
        if (raw.empty())
            throw Fault{std::string("key '") + rule.key + "' names no picture"};
        value.text = raw;
        return value;
    case LayoutValueKind::Choice: {
        std::istringstream words(rule.choices);
        std::string word;
        while (words >> word)
            if (word == raw) {
                value.text = raw;
                return value;
            }
        throw Fault{std::string("key '") + rule.key + "' is one of " + rule.choices + ", not \"" + raw + "\""};
    }
    }
    fill();
    return value;
}

bool validName(const std::string& name)
{
    return !name.empty() && name != "." && name.find('/') == std::string::npos && name.find('=') == std::string::npos;
}

struct Open {
    int indent = 0;
    LayoutNodeSpec* node = nullptr;
    int childIndent = -1;
};

// Reads node lines into a tree.
class TreeReader {
public:
    explicit TreeReader(LayoutSpec& spec)
        : spec(spec)
    { }

    void line(int indent, const std::vector<Token>& tokens, int number)
    {
        LayoutNodeType type{};
        if (tokens[0].quoted() || !layoutTypeFromWord(tokens[0].text, type))
            throw Fault{"\"" + tokens[0].text + "\" is no kind of node"};
        if (stack.empty()) {
            if (indent != 0 || type != LayoutNodeType::Layout)
                throw Fault{"a layout file begins with its root line, \"layout\", at the left edge"};
            read(spec.root, type, tokens, number);
            stack.push_back({0, &spec.root, -1});
            return;
        }
        if (type == LayoutNodeType::Layout)
            throw Fault{"only the first line is a \"layout\"; nest another file with \"include\""};
        if (indent == 0)
            throw Fault{"a second root; indent this line under the \"layout\" line"};
        while (stack.back().indent >= indent)
            stack.pop_back();
        Open& parent = stack.back();
        if (parent.node->type == LayoutNodeType::Include)
            throw Fault{"an included layout brings its own children; none go under \"include\""};
        if (parent.childIndent >= 0 && parent.childIndent != indent)
            throw Fault{"this line's indentation does not line up with the lines above it"};
        parent.childIndent = indent;
        if (static_cast<int>(stack.size()) >= LayoutLimits::kMaxDepth)
            throw Fault{"nodes are nested too deeply"};
        if (++spec.nodeCount > LayoutLimits::kMaxNodes)
            throw Fault{"too many nodes"};
        parent.node->children.emplace_back();
        LayoutNodeSpec* node = &parent.node->children.back();
        read(*node, type, tokens, number);
        stack.push_back({indent, node, -1});
    }

private:
    static void read(LayoutNodeSpec& node, LayoutNodeType type, const std::vector<Token>& tokens, int number)
    {
        node.type = type;
        node.line = number;
        size_t i = 1;
        std::string head, tail;
        // A flag of the kind written alone is the flag; any other word is the name.
        const LayoutKeyRule* asKey = tokens.size() > 1 ? findLayoutKey(type, tokens[1].text) : nullptr;
        if (tokens.size() > 1 && !tokens[1].quoted() && !tokens[1].split('=', head, tail)
            && !(asKey && asKey->kind == LayoutValueKind::Flag)) {
            if (!validName(tokens[1].text))
                throw Fault{"\"" + tokens[1].text + "\" cannot be a name: names hold no '/', '=' and are not \".\""};
            node.name = tokens[1].text;
            i = 2;
        }
        for (; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            bool bare = !token.split('=', head, tail);
            if (bare)
                head = token.text;
            const LayoutKeyRule* rule = findLayoutKey(type, head);
            if (!rule)
                throw Fault{std::string("a ") + layoutTypeWord(type) + " takes no key '" + head + "'"};
            if (node.has(head))
                throw Fault{"key '" + head + "' is given twice"};
            node.values.emplace_back(head, readValue(*rule, tail, bare));
        }
        std::istringstream required(requiredLayoutKeys(type));
        std::string key;
        while (required >> key)
            if (!node.has(key))
                throw Fault{std::string("a ") + layoutTypeWord(type) + " needs key '" + key + "'"};
    }

    LayoutSpec& spec;
    std::vector<Open> stack;
};

// Finds the node a track path names; throws when there is none or more than one.
void checkPath(const LayoutNodeSpec& root, const std::string& path)
{
    if (path == ".")
        return;
    const LayoutNodeSpec* node = &root;
    std::string name;
    std::istringstream parts(path);
    while (std::getline(parts, name, '/')) {
        if (node->type == LayoutNodeType::Include)
            throw Fault{"track \"" + path + "\" goes inside the nested layout \"" + node->name
                + "\"; that layout's own timeline animates it"};
        const LayoutNodeSpec* next = nullptr;
        for (const auto& child : node->children) {
            if (child.name != name)
                continue;
            if (next)
                throw Fault{"track \"" + path + "\" is ambiguous: two siblings are named \"" + name + "\""};
            next = &child;
        }
        if (!next)
            throw Fault{"track \"" + path + "\" names no node of this layout"};
        node = next;
    }
    if (path.empty() || path.back() == '/')
        throw Fault{"track \"" + path + "\" names no node of this layout"};
}

struct TrackRule {
    const char* word;
    TimelineProperty property;
    LayoutKeyRule rule;
};

constexpr double kBig = LayoutLimits::kMaxCoordinate;
const TrackRule kTrackRules[] = {
    {"pos", TimelineProperty::Position, {"pos", LayoutValueKind::Pair, -kBig, kBig, nullptr}},
    {"scale", TimelineProperty::Scale, {"scale", LayoutValueKind::Scale, -kBig, kBig, nullptr}},
    {"rotation", TimelineProperty::Rotation, {"rotation", LayoutValueKind::Number, -kBig, kBig, nullptr}},
    {"opacity", TimelineProperty::Opacity, {"opacity", LayoutValueKind::Integer, 0, 255, nullptr}},
    {"visible", TimelineProperty::Visible, {"visible", LayoutValueKind::Flag, 0, 0, nullptr}},
    {"size", TimelineProperty::Size, {"size", LayoutValueKind::Pair, 0, kBig, nullptr}},
    {"picture", TimelineProperty::Picture, {"picture", LayoutValueKind::Picture, 0, 0, nullptr}},
};

int readFrame(const std::string& text, const char* what)
{
    double v = 0;
    if (!readNumber(text, v) || std::floor(v) != v || v < 0 || v > LayoutLimits::kMaxFrame)
        throw Fault{std::string(what) + " \"" + text + "\" is not a frame number from 0 to "
            + std::to_string(LayoutLimits::kMaxFrame)};
    return static_cast<int>(v);
}

// Reads the lines of the timeline section.
class TimelineReader {
public:
    TimelineReader(const LayoutNodeSpec& root, TimelineData& data)
        : root(root)
        , data(data)
    { }

    void line(int indent, const std::vector<Token>& tokens)
    {
        if (indent == 0)
            throw Fault{"the timeline section comes last; indent its lines under \"timeline\""};
        if (topIndent < 0)
            topIndent = indent;
        if (indent > topIndent) {
            if (!track)
                throw Fault{"a keyed property belongs under a \"track\" line"};
            property(tokens);
            return;
        }
        if (indent != topIndent)
            throw Fault{"this line's indentation does not line up with the lines above it"};
        track = nullptr;
        const std::string& word = tokens[0].text;
        if (word == "animation") {
            if (tokens.size() != 4)
                throw Fault{"an animation line is: animation <name> <first frame> <last frame>"};
            TimelineAnimation animation{
                tokens[1].text, readFrame(tokens[2].text, "first frame"), readFrame(tokens[3].text, "last frame")};
            if (animation.start > animation.end)
                throw Fault{"animation \"" + animation.name + "\" ends before it starts"};
            if (data.findAnimation(animation.name))
                throw Fault{"animation \"" + animation.name + "\" is defined twice"};
            data.animations.push_back(animation);
            reach(animation.end);
        } else if (word == "event") {
            if (tokens.size() != 3 || tokens[1].text.empty())
                throw Fault{"an event line is: event <name> <frame>"};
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
            track = &data.tracks.back();
        } else {
            throw Fault{"\"" + word + "\" is not a timeline line: animation, event or track"};
        }
    }

private:
    void property(const std::vector<Token>& tokens)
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
        TimelinePropertyTrack keyed{rule->property, {}};
        for (size_t i = 1; i < tokens.size(); ++i) {
            std::string frame, value;
            if (!tokens[i].split(':', frame, value))
                throw Fault{"\"" + tokens[i].text + "\" is not a key, <frame>:<value>"};
            TimelineFrameKey key;
            key.frame = readFrame(frame, "frame");
            if (!keyed.keys.empty() && key.frame <= keyed.keys.back().frame)
                throw Fault{"key frames go up: " + frame + " comes after " + std::to_string(keyed.keys.back().frame)};
            LayoutValue read = readValue(rule->rule, value, false);
            key.value = rule->property == TimelineProperty::Visible ? Vec2{read.flag ? 1.f : 0.f, 0} : read.pair();
            key.picture = read.text;
            keyed.keys.push_back(std::move(key));
            reach(keyed.keys.back().frame);
        }
        track->properties.push_back(std::move(keyed));
    }

    void reach(int frame) { data.lastFrame = std::max(data.lastFrame, frame); }

    const LayoutNodeSpec& root;
    TimelineData& data;
    TimelineNodeTrack* track = nullptr;
    int topIndent = -1;
};

} // namespace

std::optional<LayoutSpec> parseLayout(const std::string& file, const std::string& text, LayoutParseError& error)
{
    LayoutSpec spec;
    auto timeline = std::make_shared<TimelineData>();
    timeline->file = file;
    TreeReader tree(spec);
    std::unique_ptr<TimelineReader> times;
    int number = 0;
    bool sawRoot = false;
    try {
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            throw Fault{"begins with a byte-order mark; save it as UTF-8 without one"};
        if (text.find('\0') != std::string::npos)
            throw Fault{"holds a zero byte: not a text file"};
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            size_t indent = line.find_first_not_of(' ');
            if (indent == std::string::npos)
                continue;
            if (line[indent] == '\t')
                throw Fault{"a tab in the indentation; indent with spaces"};
            auto tokens = tokenize(line, indent);
            if (tokens.empty())
                continue;
            if (indent == 0 && tokens[0].text == "timeline" && !tokens[0].quoted()) {
                if (tokens.size() != 1)
                    throw Fault{"the \"timeline\" line holds nothing else"};
                if (!sawRoot)
                    throw Fault{"the timeline section comes after the node tree"};
                if (times)
                    throw Fault{"a second timeline section"};
                times = std::make_unique<TimelineReader>(spec.root, *timeline);
                continue;
            }
            if (times) {
                times->line(static_cast<int>(indent), tokens);
            } else {
                tree.line(static_cast<int>(indent), tokens, number);
                sawRoot = true;
            }
        }
        if (!sawRoot) {
            number = 0;
            throw Fault{"empty: a layout file holds at least its \"layout\" line"};
        }
    } catch (const Fault& fault) {
        error.line = number;
        error.message = fault.message;
        return std::nullopt;
    }
    std::stable_sort(timeline->events.begin(), timeline->events.end(),
        [](const TimelineEventKey& a, const TimelineEventKey& b) { return a.frame < b.frame; });
    spec.timeline = std::move(timeline);
    return spec;
}

} // namespace engine
