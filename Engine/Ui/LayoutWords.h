#pragma once

// The words of a layout file's lines, shared by the readers of its node tree and of its timeline.

#include "Ui/LayoutParser.h"

#include <string>
#include <vector>

namespace engine::layouttext {

// One word of a layout line, perhaps quoted.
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

// What is wrong with the line being read.
struct Fault {
    std::string message;
};

// The words of a line from `from` on, up to a comment. Throws a Fault for a tab or an unclosed quote.
std::vector<Token> tokenize(const std::string& line, size_t from);
// Decimal numbers only: no exponents, no hexadecimal, no "nan".
bool readNumber(const std::string& text, double& out);
// A value checked against its key's rule; `bare` is a key written alone. Throws a Fault.
LayoutValue readValue(const LayoutKeyRule& rule, const std::string& raw, bool bare);

} // namespace engine::layouttext
