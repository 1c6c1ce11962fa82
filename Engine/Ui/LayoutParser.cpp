/*
 * Turns the text of a layout file into a LayoutSpec, one line at a time, and stops at the first
 * fault. parseLayout hands each line's tokens to a TreeReader until the left-edge "timeline" line,
 * and from there on to a TimelineReader, which checks its tracks against the finished node tree.
 * The readers report trouble by throwing Fault; parseLayout catches it, adds the line number and
 * drops the half-built plan. Both readers write straight into data that parseLayout owns, so
 * neither may outlive that call.
 */
#include "Ui/LayoutParser.h"

#include "Ui/LayoutTimelineReader.h"
#include "Ui/LayoutWords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace engine {

// The result points into values, so it holds only until another value is added to this node.
const LayoutValue* LayoutNodeSpec::find(std::string_view key) const
{
    for (const auto& [k, v] : values)
        if (k == key)
            return &v;
    return nullptr;
}

using namespace layouttext;

namespace {

// Track paths join names with '/' and write the root as ".", and '=' parts a key from its value,
// so a name with these meanings would be ambiguous. "hero" passes; "ui/hero" does not.
bool validName(const std::string& name)
{
    return !name.empty() && name != "." && name.find('/') == std::string::npos && name.find('=') == std::string::npos;
}

// A node that can still take children. childIndent is -1 until the first child sets it, and later
// children must match it.
struct Open {
    int indent = 0;
    // Points into the parent's children vector, which may move its elements as it grows. The
    // pointer stays valid because earlier siblings leave the stack before a new one is added.
    LayoutNodeSpec* node = nullptr;
    int childIndent = -1;
};

// Reads node lines into a tree.
class TreeReader {
public:
    explicit TreeReader(LayoutSpec& plan)
        : plan(plan)
    { }

    // The stack holds the path from the root down to the last node read. tokens must not be empty.
    void line(int indent, const std::vector<Token>& tokens, int number)
    {
        LayoutNodeType type{};
        if (tokens[0].quoted() || !layoutTypeFromWord(tokens[0].text, type))
            throw Fault{"\"" + tokens[0].text + "\" is no kind of node"};
        if (stack.empty()) {
            if (indent != 0 || type != LayoutNodeType::Layout)
                throw Fault{"a layout file begins with its root line, \"layout\", at the left edge"};
            read(plan.root, type, tokens, number);
            stack.push_back({0, &plan.root, -1});
            return;
        }
        if (type == LayoutNodeType::Layout)
            throw Fault{"only the first line is a \"layout\"; nest another file with \"include\""};
        if (indent == 0)
            throw Fault{"a second root; indent this line under the \"layout\" line"};
        // Closes earlier siblings and their descendants. With 0, 2 and 4 open, a line at 2 closes
        // 4 and 2 and lands under the root. The root stays, since indent is above 0 here.
        while (stack.back().indent >= indent)
            stack.pop_back();
        Open& parent = stack.back();
        if (parent.node->type == LayoutNodeType::Include)
            throw Fault{"an included layout brings its own children; none go under \"include\""};
        if (parent.childIndent >= 0 && parent.childIndent != indent)
            throw Fault{"this line's indentation does not line up with the lines above it"};
        parent.childIndent = indent;
        // The stack still lacks the new node but includes the root, so a tree has at most 64
        // levels, root included.
        if (static_cast<int>(stack.size()) >= LayoutLimits::kMaxDepth)
            throw Fault{"nodes are nested too deeply"};
        // The root returned earlier and is not counted.
        if (++plan.nodeCount > LayoutLimits::kMaxNodes)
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
        // On a sprite a lone "flipx" is the flag; on a button, which takes no such key, it becomes
        // the name.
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
            // find returns the first match, so a second value would be stored but never seen.
            if (node.has(head))
                throw Fault{"key '" + head + "' is given twice"};
            node.values.emplace_back(head, readValue(*rule, tail, bare));
        }
        // Checked once all values are in; for an atlastext this asks for "charmap", then "glyph".
        std::istringstream required(requiredLayoutKeys(type));
        std::string key;
        while (required >> key)
            if (!node.has(key))
                throw Fault{std::string("a ") + layoutTypeWord(type) + " needs key '" + key + "'"};
    }

    LayoutSpec& plan;
    std::vector<Open> stack;
};

} // namespace

std::optional<LayoutSpec> parseLayout(const std::string& file, const std::string& text, LayoutParseError& error)
{
    LayoutSpec plan;
    auto timeline = std::make_shared<TimelineData>();
    timeline->file = file;
    TreeReader tree(plan);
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
            // Counted before any skip or throw, so blank lines count too and a fault gets its true
            // line.
            ++number;
            // getline leaves the '\r' of a CRLF line ending in place.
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
                // Track paths are looked up as they are read, so the tree must be complete by
                // then.
                if (!sawRoot)
                    throw Fault{"the timeline section comes after the node tree"};
                if (times)
                    throw Fault{"a second timeline section"};
                times = std::make_unique<TimelineReader>(plan.root, *timeline);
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
            // The fault belongs to the file as a whole, not to its last line.
            number = 0;
            throw Fault{"empty: a layout file holds at least its \"layout\" line"};
        }
    } catch (const Fault& fault) {
        error.line = number;
        error.message = fault.message;
        return std::nullopt;
    }
    // Events may be written in any order. The stable sort keeps events of one frame in file order.
    std::stable_sort(timeline->events.begin(), timeline->events.end(),
        [](const TimelineEventKey& a, const TimelineEventKey& b) { return a.frame < b.frame; });
    plan.timeline = std::move(timeline);
    return plan;
}

} // namespace engine
