/*
 * Walks the text once, copying printable ASCII and valid UTF-8 and replacing the rest with
 * escapes. SequenceLength() decides whether a non-ASCII byte starts a valid sequence, and
 * Escaped() formats the numeric escapes.
 */
#include "platform/engine/printable_text.h"

#include <cstdio>

namespace engine {
namespace {

std::string Escaped(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The length of the valid UTF-8 sequence at `at`, 0 when there is none.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    size_t length = 0;
    unsigned least = 0;
    // Leads 0xc0 and 0xc1 could only start overlong forms, and those above 0xf4 only values past
    // U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before the loop could read past it.
    if (at + length > text.size()) return 0;
    // Strips the length bits from the lead: c3 a9 gives 3, then 3 << 6 | 0x29 = 0xe9.
    unsigned point = lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        point = (point << 6) | (byte(at + i) & 0x3f);
    }
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    // Refuses overlong forms, such as e0 80 80 for zero, and surrogates.
    if (point < least || point > 0x10ffff || surrogate) return 0;
    return length;
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++at;
        } else if (c == '\n') {
            out += "\\n";
            ++at;
        } else if (c == '\r') {
            out += "\\r";
            ++at;
        } else if (c == '\t') {
            out += "\\t";
            ++at;
        } else if (c < 0x80) {
            out += Escaped("\\x%02x", c);
            ++at;
        } else if (const size_t length = SequenceLength(text, at); length == 0) {
            // Only one byte is consumed, so scanning resumes right behind it: e2 82 41 becomes
            // \xe2\x82A.
            out += Escaped("\\x%02x", c);
            ++at;
        } else if (length == 2 && c == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0) {
            // After lead 0xc2 the second byte equals the code point, so it is printed directly.
            out += Escaped("\\u%04x", static_cast<unsigned char>(text[at + 1]));  // C1 control
            at += 2;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

}  // namespace engine
