/*
 * Runs ReadSkinTable on small files written for each case and then on the packaged table. The
 * fixture keeps a temporary folder and one path in it; a case writes that file, reads it, and
 * compares the rows with the warnings logged. Two levels of failure are kept apart: a file without
 * a usable list gives the single default row, while a bad entry is dropped and its neighbours
 * stay. Warnings are matched by fragments of their text, so rewording a message in the reader can
 * break these tests.
 */
#include "scenes/skins/skin_table.h"

#include "platform/engine/log.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One skin entry of the file's format.
std::string Entry(const std::string& name, const std::string& rest = R"("skinCategory": 0,
    "value": 150, "income": 15, "inGame": {"shape": "rounded", "length": 1.6, "width": 0.32,
    "primaryColor": "#FF7F6B", "secondaryColor": "#FFD3C9", "glowColor": "#FFB4A2"})") {
    // Only the name and the remaining fields are joined here. Passing a second argument replaces
    // all the default fields at once, so a case has to spell out each one it wants present.
    return R"({"skinName": ")" + name + R"(", )" + rest + "}";
}

std::vector<std::string> Names(const std::vector<SkinRow>& rows) {
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const SkinRow& row : rows)
        names.push_back(row.look.skinName);
    return names;
}

class SkinTableTest : public ::testing::Test {
  protected:
    fs::path Write(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the reader opens the file. Opening it also truncates what the previous case
        // wrote.
        std::ofstream(file) << text;
        return file;
    }
    engine::TemporaryDirectory folder;
    // Must stay below folder: members are initialised in declaration order, and this path is built
    // from folder.
    fs::path file = folder.Path() / "skins.json";
};

TEST_F(SkinTableTest, AnUnusableFileLeavesTheDefaultLookAsTheOneFreeSkinAfterOneWarning) {
    struct Case {
        const char* text;  // null: no file
        const char* wrong;
    };
    const Case cases[] = {
        {nullptr, "skins.json"},
        {"{\"skins\": [", "skins.json"},
        {"[1, 2]", "no \"skins\" array"},
        {R"({"skins": {}})", "no \"skins\" array"},
        {R"({"skins": []})", "no \"skins\" array"},
    };
    for (const Case& c : cases) {
        // Removing a file that does not exist is no error, so this also works on the first pass.
        // For the null case it makes sure that no file is there.
        fs::remove(file);
        if (c.text) Write(c.text);
        // A new capture for each case keeps the expected count of one from adding up over the
        // loop.
        engine::LogCapture log;
        const std::vector<SkinRow> rows = ReadSkinTable(file);
        ASSERT_EQ(rows.size(), 1u) << (c.text ? c.text : "missing");
        EXPECT_EQ(rows[0].look.skinName, "Driftwood");
        EXPECT_EQ(rows[0].category, SkinCategory::Gold);
        EXPECT_EQ(rows[0].value, 0);
        EXPECT_EQ(rows[0].income, 10);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string()));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.wrong)) << c.wrong;
    }
}

TEST_F(SkinTableTest, ABadEntryIsLeftOutWithOneWarningNamingIt) {
    struct Case {
        std::string entry;
        const char* wrong;
    };
    // Each entry is wrong in a way its warning must name. Several leave inGame empty, yet the
    // single warning has to speak of the category, the income or the negative value. Entry("")
    // keeps the valid default fields, so only the name is at fault, and "CoralReef" clashes
    // because it contains "Coral", the skin before it. The bare 7 is not an object and has no name
    // to quote, so its position identifies it.
    const Case cases[] = {
        {Entry("Lagoon", R"("skinCategory": 2, "value": 1, "income": 18, "inGame": {})"),
         "skinCategory"},
        {Entry("Lagoon", R"("skinCategory": 1, "value": 1, "inGame": {})"), "income"},
        {Entry("Lagoon", R"("skinCategory": 1, "value": -1, "income": 18, "inGame": {})"),
         "negative"},
        {Entry("Lagoon", R"("skinCategory": 1, "value": 1, "income": 18, "inGame": {
            "primaryColor": "teal", "secondaryColor": "#CBF3F0", "glowColor": "#7FE7DC"})"),
         "#RRGGBB"},
        {Entry("Lagoon", R"("skinCategory": "1", "value": 1, "income": 18, "inGame": {})"),
         "skinCategory"},
        {Entry("Lagoon", R"("skinCategory": 1, "value": 1, "income": 18, "inGame": {
            "shape": "spoon", "length": 1.6, "width": 0.3, "primaryColor": "#2EC4B6",
            "secondaryColor": "#CBF3F0", "glowColor": "#7FE7DC"})"),
         "shape \"spoon\""},
        {Entry("Lagoon", R"("skinCategory": 1, "value": 1, "income": 18, "inGame": {
            "shape": "wave", "length": 16, "width": 0.3, "primaryColor": "#2EC4B6",
            "secondaryColor": "#CBF3F0", "glowColor": "#7FE7DC"})"),
         "length or width"},
        {Entry(""), "no skinName"},
        {Entry("CoralReef"), "contains or is contained"},
        {"7", "skin 2"},
    };
    for (const Case& c : cases) {
        // The bad entry sits between two good ones: Coral must survive before it, and Ember shows
        // that reading goes on after it.
        Write(R"({"skins": [)" + Entry("Coral") + "," + c.entry + "," + Entry("Ember") + "]}");
        engine::LogCapture log;
        const std::vector<SkinRow> rows = ReadSkinTable(file);
        EXPECT_EQ(Names(rows), (std::vector<std::string>{"Coral", "Ember"})) << c.entry;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << c.entry;
        // Positions in warnings count from one, so the middle entry, at array index 1, is "skin
        // 2".
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string() + ": skin 2: "));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.wrong)) << c.wrong;
    }
}

TEST_F(SkinTableTest, NoUsableEntryLeavesTheDefaultLook) {
    // The entry has a category but no value, income or look. Two messages are expected: one for
    // skin 1, and one for the file, because nothing was left after dropping it.
    Write(R"({"skins": [)" + Entry("Coral", R"("skinCategory": 0)") + "]}");
    engine::LogCapture log;
    EXPECT_EQ(Names(ReadSkinTable(file)), (std::vector<std::string>{"Driftwood"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string() + ": skin 1: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string() + ": no usable skin"));
}

TEST(SkinTable, ThePackagedTableReadsEverySkinInShopOrder) {
    engine::LogCapture log;
    const std::vector<SkinRow> rows =
        ReadSkinTable(fs::path(TIDEMARK_SOURCE_ASSETS) / "data" / "skins.json");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Names(rows),
              (std::vector<std::string>{"Driftwood", "Coral", "Lagoon", "Ember", "Aurora",
                                        "Obsidian", "Sunburst", "Goldleaf"}));
    // Stops the test here on a wrong count, since the checks below index up to row 7 and the shape
    // list holds eight values.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[1].category, SkinCategory::Gold);
    EXPECT_EQ(rows[1].value, 150);
    EXPECT_EQ(rows[1].income, 15);
    EXPECT_EQ(rows[2].category, SkinCategory::Daily);
    EXPECT_EQ(rows[2].value, 1);
    // Every skin its own outline, as the table says.
    const PaddleShape shapes[] = {PaddleShape::Plank, PaddleShape::Rounded, PaddleShape::Wave,
                                  PaddleShape::Flame, PaddleShape::Ribbon,  PaddleShape::Blade,
                                  PaddleShape::Star,  PaddleShape::Crest};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].look.shape, shapes[i]) << rows[i].look.skinName;
    EXPECT_FLOAT_EQ(rows[7].look.length, 2.0f);
    EXPECT_FLOAT_EQ(rows[5].look.width, 0.24f);
    // #FF7F6B
    EXPECT_FLOAT_EQ(rows[1].look.primary.r, 1.0f);
    // Each colour byte is divided by 255: hex 7F is 127, about 0.498, and hex 6B is 107, about
    // 0.42.
    EXPECT_FLOAT_EQ(rows[1].look.primary.g, 127.0f / 255);
    EXPECT_FLOAT_EQ(rows[1].look.primary.b, 107.0f / 255);
}

}  // namespace
