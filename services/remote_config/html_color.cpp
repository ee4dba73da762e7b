/*
 * Reads a text starting with '#' as hex digits and any other as a colour name. The name table
 * holds hex digits too, so both ways end in FromHex, which gives channels from 0 to 1, or nothing
 * for bad input.
 */
#include "services/remote_config/html_color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace Kivomar::HarborSDK {

namespace {

std::optional<engine::Color> FromHex(std::string_view digits) {
    std::string full;
    if (digits.size() == 3 || digits.size() == 4) {
        // The short forms double each digit: "f80" becomes "ff8800".
        for (char digit : digits)
            full += std::string(2, digit);
    } else if (digits.size() == 6 || digits.size() == 8) {
        full = digits;
    } else {
        return std::nullopt;
    }
    // Without alpha digits the colour is opaque: ff is 255, and 255 / 255 is 1.
    if (full.size() == 6) full += "ff";
    std::array<float, 4> channels{};
    for (size_t i = 0; i < 4; ++i) {
        unsigned value = 0;
        const char* first = full.data() + 2 * i;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at the first character that is not a hex digit: "1g" gives 1
        // with no error, and only the end check rejects it.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<engine::Color> FromName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The size must equal the number of entries: a spare slot would hold a null name, which the
    // comparison below cannot take.
    static const std::array<std::pair<const char*, const char*>, 20> kNames = {{
        {"red", "f00"},          {"cyan", "0ff"},      {"blue", "00f"},      {"darkblue", "0000a0"},
        {"lightblue", "add8e6"}, {"purple", "800080"}, {"yellow", "ff0"},    {"lime", "0f0"},
        {"fuchsia", "f0f"},      {"white", "fff"},     {"silver", "c0c0c0"}, {"grey", "808080"},
        {"gray", "808080"},      {"black", "000"},     {"orange", "ffa500"}, {"brown", "a52a2a"},
        {"maroon", "800000"},    {"green", "008000"},  {"olive", "808000"},  {"teal", "008080"},
    }};
    for (const auto& [known, hex] : kNames) {
        if (name == known) return FromHex(hex);
    }
    return std::nullopt;
}

}  // namespace

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) return FromHex(text.substr(1));
    // Surrounding spaces are not trimmed, so " red" finds no name.
    if (text.empty()) return std::nullopt;
    return FromName(std::string(text));
}

}  // namespace Kivomar::HarborSDK
