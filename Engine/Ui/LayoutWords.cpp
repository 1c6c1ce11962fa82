/*
 * Turns the text of a layout line into checked values in two stages. tokenize cuts a line into
 * words and resolves quotes and escapes, and readValue then turns one raw value into a LayoutValue
 * according to the kind and range its key's rule gives. Numeric kinds pass through readNumbers,
 * which splits at commas and hands each part to readNumber. Bad input leaves as a Fault whose
 * message quotes the key or the text, except that readNumber reports failure by returning false.
 */
#include "Ui/LayoutWords.h"

#include "Core/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace engine::layouttext {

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
        // A '#' starts a comment only where a word would begin, so the one inside color=#ff8000
        // stays part of its word.
        if (line[i] == '#')
            break;
        Token token;
        // One word may mix plain and quoted stretches: text="a b" becomes the single word text=a b
        // with quoteAt 5. A tab ends the word here and is then refused by the outer loop.
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            if (line[i] != '"') {
                token.text += line[i++];
                continue;
            }
            // Only the first quote is recorded, even if it opens an empty text, because
            // Token::split ignores separators from that position on.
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
                    // A backslash as the last character leaves closed false, so it is reported as
                    // an unclosed quote.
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

bool readNumber(const std::string& text, double& out)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // The characters are checked by hand because from_chars would also take exponents, "inf" and
    // "nan". "-.5" and "5." pass, while "", "-" and "1.2.3" do not.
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
    // from_chars does not accept a leading '+', so it is skipped. The check for digits above has
    // already ruled out an empty text, which makes text[0] valid.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

namespace {

std::vector<std::string> splitCommas(const std::string& text)
{
    if (text.empty())
        return {""};
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        parts.push_back(part);
    // getline yields no last empty part after a closing comma, so it is added here. "1,2," thus
    // counts as three parts and fails where two are wanted.
    if (!text.empty() && text.back() == ',')
        parts.push_back("");
    return parts;
}

std::string rangeText(double v)
{
    // Stream formatting drops trailing zeros, so a limit of 255 reads "255" in the message and not
    // "255.000000".
    std::ostringstream out;
    out << v;
    return out.str();
}

// Appends the parsed parts of raw to numbers, after checking that their count is lo or hi. The
// message names just those two counts, so a span such as 1 to 4 would be described wrongly.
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
        // Both limits are inclusive and apply to each part by itself.
        if (v < rule.min || v > rule.max)
            throw Fault{std::string("key '") + rule.key + "': " + part + " is outside " + rangeText(rule.min) + " to "
                + rangeText(rule.max)};
        numbers.push_back(v);
    }
}

} // namespace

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
    // Copies up to four numbers into x, y, z and w in order; slots without a number keep their
    // defaults. It runs after the switch, so kinds that return early skip it.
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
        // A whole number within the rule's range may still not fit an int, hence the second check.
        // The value also reaches x through fill.
        if (std::optional<int> whole = checkedInt(n[0]))
            value.integer = *whole;
        else
            throw Fault{std::string("key '") + rule.key + "': " + raw + " is not an int"};
        break;
    case LayoutValueKind::Pair:
        readNumbers(rule, raw, 2, 2, false, n);
        break;
    case LayoutValueKind::Scale:
        readNumbers(rule, raw, 1, 2, false, n);
        // A single factor serves both axes: "2" gives x = 2 and y = 2.
        if (n.size() == 1)
            n.push_back(n[0]);
        break;
    case LayoutValueKind::Insets:
        // The count is looked at first because only one or four numbers are valid; "5" becomes 5,
        // 5, 5, 5, while "1,2" goes to the other branch and fails there.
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
        // The length and digit checks come before stoul so that it can neither throw nor stop
        // early. "#ff8000" gives 255, 128, 0; channels stay in 0 to 255.
        if (raw.size() == 7 && raw[0] == '#' && std::all_of(raw.begin() + 1, raw.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c));
            })) {
            unsigned rgb = static_cast<unsigned>(std::stoul(raw.substr(1), nullptr, 16));
            n = {double(rgb >> 16), double((rgb >> 8) & 0xff), double(rgb & 0xff)};
        } else {
            // A temporary rule limits each channel to 0 to 255. Its Fault is replaced below, so
            // that the message describes both colour forms instead of a single number.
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
        // The choices are one string of words separated by whitespace, and raw must equal a whole
        // word, case included.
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

} // namespace engine::layouttext
