/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Towards UTF-16, decodeUtf8
 * reads and checks a code point and advances the caller's index, and the loop splits large values
 * into surrogate pairs. On the way back the loop joins pairs and appendUtf8 writes the bytes.
 * Malformed input does not stop a conversion: it becomes kReplacement and the loop goes on.
 */
#include "Jni/Utf16.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Does no checking of its own: a surrogate passed in would be written as three bytes, so the
// caller replaces those first.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes one code point at `at` and moves past it; a bad sequence gives U+FFFD and skips one byte.
char32_t decodeUtf8(std::string_view text, size_t& at)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Length 0 is a continuation byte in lead position or an impossible lead. The size test has to
    // precede the loop below, which reads up to at + length - 1.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    // Keeps the lead's payload bits: for length 2 the mask is 0x7F >> 2 = 0x1F.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms, encoded surrogates and values past the last plane are not text.
    if (c < kSmallest[length] || isSurrogate(c) || c > 0x10FFFF) {
        ++at;
        return kReplacement;
    }
    at += length;
    return c;
}
} // namespace

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // One byte yields at most one UTF-16 unit, and four bytes yield two, so this is enough.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t c = decodeUtf8(text, at);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600: its upper bits 0x3D give 0xD83D, its low ten bits 0x200 give
            // 0xDE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (isSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace engine
