/*
 * Reads the skin table into rows and decides what happens to bad input. ReadSkinTable checks the
 * document, ReadRows goes through the entries, and ReadRow checks one entry field by field. An
 * entry can fail in two ways, by a returned message or by an exception from Field, and ReadRows
 * turns both into one warning and drops the entry. If the document is unusable or no entry
 * survives, the result is the starting skin, so callers can rely on at least one row.
 */
#include "scenes/skins/skin_table.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFallback = "the paddle keeps its default look as the only skin";

// The field as a T; the error names the field.
template <class T>
T Field(const nlohmann::json& entry, const char* key) {
    try {
        return entry.at(key).get<T>();
    } catch (const nlohmann::json::exception& e) {
        // JSON errors are rethrown as the one exception type that ReadRows catches, so a missing
        // or mistyped field costs its entry and not the whole table.
        throw std::invalid_argument(std::string(key) + ": " + e.what());
    }
}

std::optional<engine::Color> HexColor(const nlohmann::json& entry, const char* key) {
    const std::string text = Field<std::string>(entry, key);
    unsigned rgb = 0;
    if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%6x", &rgb) != 1)
        return std::nullopt;
    // Red is in the top byte: "#FF8000" gives 1, about 0.502, and 0, with alpha fixed at 1.
    return engine::Color{static_cast<float>((rgb >> 16) & 0xFF) / 255,
                         static_cast<float>((rgb >> 8) & 0xFF) / 255,
                         static_cast<float>(rgb & 0xFF) / 255, 1};
}

// Empty when the entry is well formed, else what is wrong with it.
std::string ReadRow(const nlohmann::json& entry, SkinRow& row) {
    // The row is filled as the checks go, so after a failure it may be half written and must be
    // thrown away. Only the first problem found is reported.
    row.look.skinName = Field<std::string>(entry, "skinName");
    if (row.look.skinName.empty()) return "no skinName";
    const int category = Field<int>(entry, "skinCategory");
    // Checked before the cast, so the enum holds no value other than these two.
    if (category != 0 && category != 1) return "skinCategory is neither 0 (Gold) nor 1 (Daily)";
    row.category = static_cast<SkinCategory>(category);
    row.value = Field<std::int32_t>(entry, "value");
    row.income = Field<std::int32_t>(entry, "income");
    if (row.value < 0 || row.income < 0) return "a negative value or income";
    // The colours, shape and size are nested under this key; if it is missing, Field throws and
    // the entry is dropped.
    const auto inGame = Field<nlohmann::json>(entry, "inGame");
    const auto primary = HexColor(inGame, "primaryColor");
    const auto secondary = HexColor(inGame, "secondaryColor");
    const auto glow = HexColor(inGame, "glowColor");
    if (!primary || !secondary || !glow) return "a colour that is not #RRGGBB";
    static const std::pair<const char*, PaddleShape> kShapes[] = {
        {"plank", PaddleShape::Plank},   {"rounded", PaddleShape::Rounded},
        {"wave", PaddleShape::Wave},     {"flame", PaddleShape::Flame},
        {"ribbon", PaddleShape::Ribbon}, {"blade", PaddleShape::Blade},
        {"star", PaddleShape::Star},     {"crest", PaddleShape::Crest}};
    const std::string shape = Field<std::string>(inGame, "shape");
    const auto known = std::find_if(std::begin(kShapes), std::end(kShapes),
                                    [&shape](const auto& named) { return shape == named.first; });
    if (known == std::end(kShapes)) return "shape \"" + shape + "\" is none the paddle knows";
    row.look.shape = known->second;
    // Reading as float makes the limits inclusive: 0.15 and 0.45 in the file round to the same
    // values as the float constants they are compared with.
    row.look.length = Field<float>(inGame, "length");
    row.look.width = Field<float>(inGame, "width");
    if (row.look.length < 1 || row.look.length > 2.4f || row.look.width < 0.15f ||
        row.look.width > 0.45f)
        return "length or width outside 1..2.4 and 0.15..0.45";
    row.look.primary = *primary;
    row.look.secondary = *secondary;
    row.look.glow = *glow;
    return {};
}

// The stored current skin is found by containment: a name inside another would wear both.
bool Overlaps(const std::vector<SkinRow>& rows, const std::string& name) {
    // Containment is tested both ways, so after "Wave" both "Wave Blue" and "Wav" are refused, as
    // is a second "Wave". The comparison is case-sensitive.
    for (const SkinRow& row : rows) {
        if (row.look.skinName.find(name) != std::string::npos ||
            name.find(row.look.skinName) != std::string::npos)
            return true;
    }
    return false;
}

std::vector<SkinRow> ReadRows(const fs::path& file, const nlohmann::json& skins) {
    std::vector<SkinRow> rows;
    for (size_t i = 0; i < skins.size(); ++i) {
        // Entries are counted from 1 in the warnings, so the first skin is "skin 1".
        const std::string where = file.string() + ": skin " + std::to_string(i + 1) + ": ";
        SkinRow row;
        std::string wrong;
        try {
            wrong = ReadRow(skins.at(i), row);
        } catch (const std::invalid_argument& e) {
            wrong = e.what();
        }
        // Names are compared only with rows already accepted, so the earlier of two clashing skins
        // stays and a rejected entry does not block its name for a later one.
        if (wrong.empty() && Overlaps(rows, row.look.skinName))
            wrong = "\"" + row.look.skinName + "\" contains or is contained in an earlier name";
        if (wrong.empty()) {
            rows.push_back(std::move(row));
        } else {
            engine::LogWarning(where + wrong + "; left out of the shop");
        }
    }
    return rows;
}

}  // namespace

SkinRow StartingSkin() {
    // Value 0 makes it free, and the income is 10.
    return {SkinCategory::Gold, 0, 10, PaddleLook{}};
}

std::vector<SkinRow> ReadSkinTable(const fs::path& file) {
    auto json = engine::ReadJsonFile(file);
    if (!json) {
        engine::LogWarning(json.error() + "; " + kFallback);
        return {StartingSkin()};
    }
    // On a document that is not an object, find gives the end iterator, so that case shares the
    // warning below with a missing key.
    const auto skins = json.value().find("skins");
    if (skins == json.value().end() || !skins->is_array() || skins->empty()) {
        engine::LogWarning(file.string() + ": no \"skins\" array with a skin in it; " + kFallback);
        return {StartingSkin()};
    }
    std::vector<SkinRow> rows = ReadRows(file, *skins);
    // Some bad entries are tolerated; the fallback is used only when none is left.
    if (!rows.empty()) return rows;
    engine::LogWarning(file.string() + ": no usable skin; " + kFallback);
    return {StartingSkin()};
}
