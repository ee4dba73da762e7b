/*
 * Holds the ordered collection of paintings and turns an entry into PNG bytes or the whole list
 * into JSON. Small builders wrap a painter, its look and its seed into a function taking only a
 * canvas, so rendering needs no knowledge of the style behind an entry. The list is built once, on
 * first use, and is shared read-only by the rendering and the table output. Looks leave unset
 * fields at the defaults of their struct.
 */
#include "tools/paintgen/painting_table.h"

#include "tools/common/png_file.h"
#include "tools/paintgen/styles.h"

namespace tools::paintgen {
namespace {

using P = ProgressType;

// Takes 0xRRGGBB numbers and keeps their order, which matters to the painters: a palette's first
// colour is its ground, and field blocks run top to bottom.
std::vector<Color> Hex(std::initializer_list<uint32_t> colours) {
    std::vector<Color> out;
    for (uint32_t c : colours)
        out.push_back(FromHex(c));
    return out;
}

// The function captures the look and seed by value because it runs long after this call's
// parameters are gone. The other builders do the same.
PaintingEntry Hills(std::string name, HillsLook look, uint64_t seed, P type, int value) {
    return {std::move(name), [look, seed](Canvas& c) { PaintHills(c, look, seed); }, type, value};
}

HillsLook DawnLook() {
    HillsLook l;
    l.sky = {{0, FromHex(0x6D83B5)},
             {0.3f, FromHex(0xC9A3B8)},
             {0.5f, FromHex(0xF4B6A0)},
             {0.62f, FromHex(0xFCE1A8)}};
    // The sun's centre is at y 311 on a 662-row canvas and its disc reaches 345, while the
    // farthest ridge swings around 331, so the hills can cut into it.
    l.sun = FromHex(0xFFE2A0), l.sunAt = {0.68f, 0.47f}, l.sunRadius = 34;
    l.farHill = FromHex(0x9AA5C8), l.nearHill = FromHex(0x2E3B55), l.haze = FromHex(0xF6CDB5);
    l.layers = 5, l.horizon = 0.5f, l.mist = 0.6f;
    return l;
}

HillsLook DuskLook() {
    HillsLook l;
    l.sky = {{0, FromHex(0x1E1B4B)}, {0.35f, FromHex(0x7B3F8C)}, {0.62f, FromHex(0xF08A5D)}};
    // The centre lies lower than the farthest ridge's mean height, about y 371 against 331, so
    // hills hide much of the disc and its glow, 264 pixels in radius, lights the sky above.
    l.sun = FromHex(0xFF9F5A), l.sunAt = {0.3f, 0.56f}, l.sunRadius = 44;
    l.farHill = FromHex(0x7C4E8F), l.nearHill = FromHex(0x1B1530), l.haze = FromHex(0xE07A6B);
    l.layers = 6, l.horizon = 0.5f, l.mist = 0.45f;
    return l;
}

HillsLook MoonlitLook() {
    HillsLook l;
    l.sky = {{0, FromHex(0x050A1F)}, {0.45f, FromHex(0x1B2E5A)}, {0.7f, FromHex(0x3C5A80)}};
    // The sun fields draw the moon here. At 0.2 of the height it sits well above the ridges, in
    // the part of the sky where the stars are scattered.
    l.sun = FromHex(0xDDE6F2), l.sunAt = {0.76f, 0.2f}, l.sunRadius = 24;
    l.farHill = FromHex(0x3A4F73), l.nearHill = FromHex(0x0B1224), l.haze = FromHex(0x5B7396);
    // The lake moves the lower limit of the hills from 1.02 to 0.8 of the height, and the rows
    // under that line become a mirror of the finished scene.
    l.layers = 4, l.horizon = 0.44f, l.mist = 0.35f, l.stars = true, l.lake = true;
    return l;
}

HillsLook MistyLook() {
    HillsLook l;
    l.sky = {{0, FromHex(0xC9D9D6)}, {0.5f, FromHex(0xF2EFE6)}};
    l.sun = FromHex(0xFFF8E8), l.sunAt = {0.5f, 0.28f}, l.sunRadius = 30;
    l.farHill = FromHex(0xA8BFB4), l.nearHill = FromHex(0x3F6B4C), l.haze = FromHex(0xEEF2EC);
    // Strong mist over six layers: it starts at 0.8 below the farthest ridge and eases to 0.48
    // below the fifth; the sixth has none.
    l.layers = 6, l.horizon = 0.4f, l.mist = 0.8f;
    return l;
}

HillsLook CanyonLook() {
    HillsLook l;
    l.sky = {{0, FromHex(0x3B6FA6)}, {0.4f, FromHex(0x9CC3DD)}, {0.6f, FromHex(0xF3D9B1)}};
    l.sun = FromHex(0xFFF2C6), l.sunAt = {0.2f, 0.2f}, l.sunRadius = 30;
    l.farHill = FromHex(0xD69A7C), l.nearHill = FromHex(0x7A2E22), l.haze = FromHex(0xF2C7A5);
    l.layers = 5, l.horizon = 0.52f, l.mist = 0.3f;
    return l;
}

SeaLook TidalLook() {
    SeaLook l;
    // The last stop equals the horizon, so the sky gradient ends just where the water begins. Move
    // both together.
    l.sky = {{0, FromHex(0x2B2D5C)},
             {0.3f, FromHex(0xC0607A)},
             {0.5f, FromHex(0xF6A65A)},
             {0.56f, FromHex(0xF9D48B)}};
    l.sun = FromHex(0xFFC36B), l.sunX = 0.6f, l.sunRadius = 46, l.horizon = 0.56f;
    l.waterNear = FromHex(0x1A2344), l.waterFar = FromHex(0xB45E6E), l.glitter = FromHex(0xFFD08A);
    return l;
}

SeaLook HarbourLook() {
    SeaLook l;
    l.sky = {{0, FromHex(0x070B1E)}, {0.58f, FromHex(0x1D2A4F)}};
    l.sun = FromHex(0xF3F0DC), l.sunX = 0.2f, l.sunRadius = 20, l.horizon = 0.6f;
    l.waterNear = FromHex(0x04060F), l.waterFar = FromHex(0x16223F), l.glitter = FromHex(0xFFC56E);
    // This switch adds the stars, shore and lamps, and also raises the moon to 4.5 radii, 90
    // pixels, above the horizon.
    l.harbour = true;
    return l;
}

PaintingEntry Sea(std::string name, SeaLook look, uint64_t seed, P type, int value) {
    return {std::move(name), [look, seed](Canvas& c) { PaintSea(c, look, seed); }, type, value};
}

PaintingEntry Field(std::string name, FieldLook look, uint64_t seed, P type, int value) {
    return {std::move(name), [look, seed](Canvas& c) { PaintColourField(c, look, seed); }, type,
            value};
}

PaintingEntry Brush(std::string name, BrushScene scene, uint64_t seed, P type, int value) {
    return {std::move(name), [scene, seed](Canvas& c) { PaintBrushField(c, scene, seed); }, type,
            value};
}

using PaletteStyle = void (*)(Canvas&, const std::vector<Color>&, uint64_t);
// The palette painters share one signature, so the style is passed as a plain function pointer and
// one builder serves them all.
PaintingEntry Palette(std::string name, PaletteStyle style, std::vector<Color> palette,
                      uint64_t seed, P type, int value) {
    return {std::move(name), [style, palette, seed](Canvas& c) { style(c, palette, seed); }, type,
            value};
}

// The first gallery's conditions are met within the first hour: a few stars, one song on
// three stars, three unlocked paintings. The share painting sits second, since the home
// selector's first-two rule is the only way a share painting ever unlocks. Ad paintings
// never count toward an entrance, so they sit in later galleries as extras.
std::vector<PaintingEntry> Build() {
    // Order matters: it is the collection order and the row order of the JSON table. Each entry
    // has its own seed, and changing a seed repaints that picture, while moving a row with its
    // seed leaves the picture as it was.
    return {
        Hills("DawnHills", DawnLook(), 101, P::stars, 0),
        Sea("HarborGlow", HarbourLook(), 102, P::share, 1),
        Brush("WheatWind", BrushScene::Wheat, 103, P::stars, 2),
        Palette("BauhausBloom", PaintBauhaus,
                Hex({0xEFE6D2, 0xD6402B, 0x1F4E8C, 0xF0B429, 0x2A9D8F}), 104, P::artUnlocked, 3),
        Sea("TidalEvening", TidalLook(), 105, P::musicUnlocked, 1),
        Hills("MoonlitRidge", MoonlitLook(), 106, P::stars, 6),
        Field("EmberField", {FromHex(0x5E1A12), Hex({0xE0562E, 0xB3261E, 0xF2A13B})}, 107, P::stars,
              10),
        Brush("LilyPond", BrushScene::Pond, 108, P::time, 1),
        Palette("CircleDance", PaintCircles,
                Hex({0x14162B, 0xE76F51, 0xF4A261, 0xE9C46A, 0x2A9D8F, 0x8AB17D, 0xF1FAEE}), 109,
                P::ad, 0),
        Hills("DuskValley", DuskLook(), 110, P::artUnlocked, 6),
        Field("SaffronHaze", {FromHex(0xC9832C), Hex({0xF2C14E, 0xE8893A})}, 111, P::stars, 15),
        Palette("GlassMosaic", PaintMosaic,
                Hex({0x141414, 0x1F4E8C, 0xC0392B, 0xF1C40F, 0x27AE60, 0x8E44AD, 0x2E86C1}), 112,
                P::musicUnlocked, 3),
        Brush("AutumnGrove", BrushScene::Grove, 113, P::time, 3),
        Field("IndigoCalm", {FromHex(0x1D2440), Hex({0x3B4C8C, 0x1B1F33, 0x6E7FB8})}, 114, P::stars,
              20),
        Palette("QuietGrid", PaintGrid, Hex({0xF2EEE3, 0xC8553D, 0xF2C14E, 0x3D5A80, 0x8DA9C4}),
                115, P::artUnlocked, 10),
        {"NorthernVeil", [](Canvas& c) { PaintAurora(c, 116); }, P::stars, 27},
        Hills("MistyMeadow", MistyLook(), 117, P::time, 5),
        Hills("RoseCanyon", CanyonLook(), 118, P::ad, 0),
    };
}

}  // namespace

const std::vector<PaintingEntry>& Paintings() {
    // A local static is built once even if several threads arrive together, and it lives until the
    // program ends. Callers may therefore keep references to entries, as the parallel jobs in main
    // do.
    static const std::vector<PaintingEntry> kPaintings = Build();
    return kPaintings;
}

std::vector<uint8_t> RenderPng(const PaintingEntry& painting) {
    // Each call paints on its own canvas, so several paintings can be rendered at the same time.
    // The pixels come to 1024 x 662 x 4, or 2,711,552 bytes, before encoding.
    Canvas canvas(kPaintingWidth, kPaintingHeight);
    painting.paint(canvas);
    return EncodePng(kPaintingWidth, kPaintingHeight, canvas.ToRgba8());
}

nlohmann::ordered_json PaintingTableJson() {
    // Starting from an explicit array makes an empty collection come out as [] and not null. The
    // ordered type keeps the keys as written below, so the file's layout stays stable between
    // runs.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const PaintingEntry& p : Paintings()) {
        rows.push_back({{"img", p.name},
                        {"progressType", static_cast<int>(p.progressType)},
                        {"progressValue", p.progressValue}});
    }
    return {{"paintings", rows}};
}

}  // namespace tools::paintgen
