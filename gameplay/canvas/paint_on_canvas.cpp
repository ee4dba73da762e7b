/*
 * Keeps a cover texture over the painting and erases splash shapes from it as paint lands.
 * PopulatePaintPointsOnCanvas lays out a grid of spots for the song's notes, split into a border
 * list and an inner list, and scales the splashes to the spacing. GetPaintSplashPoint takes the
 * next spot and returns it as a world position; the spot stays in paintPosition, in cover pixels.
 * Drawing picks a random shape, centres it on the given pixel and clears what it covers.
 * UncoveredShare reads progress back from the cover itself.
 */
#include "gameplay/canvas/paint_on_canvas.h"

#include "core/store/custom_user_data.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;

namespace {

constexpr float kBorderShare = 0.15f;  // of a row or column, at each side
constexpr float kMixChance = 0.15f;    // a spot that goes to the other list
constexpr engine::Color32 kCover{255, 255, 255, 255};
constexpr engine::Color32 kUncovered{0, 0, 0, 0};

}  // namespace

void PaintOnCanvas::Awake() {
    rhytmizationManager = engine().FindObjectOfType<RhytmizationManager>(true);
}

void PaintOnCanvas::Start() {
    ClearTheCanvas();
}

void PaintOnCanvas::Update() {
    const engine::Input& input = engine().input();
    if (input.GetKey(engine::KeyCode::A)) {
        SetupNextPaintSplashPoint();
        DrawTheImageOfTargetTextureAndAtTargetPosition(paintPosition);
        engine::Log(std::to_string(splashId));
    }
    if (input.GetKeyDown(engine::KeyCode::D)) {
        SetupNextPaintSplashPoint();
        DrawTheImageOfTargetTextureAndAtTargetPosition(paintPosition);
    }
    if (input.GetKeyDown(engine::KeyCode::R)) ClearTheCanvas();
}

// The first painting in the list is open even without an unlock record.
bool PaintOnCanvas::CanPaint(const std::string& name) const {
    return CustomUserData::CheckIfArtUnlocked(name) ||
           (!allPaintTextures.empty() && allPaintTextures.front()->name == name);
}

std::shared_ptr<engine::Sprite> PaintOnCanvas::GetNextPaintingTexture() {
    std::vector<std::shared_ptr<engine::Sprite>> open;
    std::vector<std::shared_ptr<engine::Sprite>> unfinished;
    for (const auto& painting : allPaintTextures) {
        if (!CanPaint(painting->name)) continue;
        open.push_back(painting);
        if (!CustomUserData::CheckIfArtCompleted(painting->name)) unfinished.push_back(painting);
    }
    // Every open painting completed: they are offered again.
    const std::vector<std::shared_ptr<engine::Sprite>>& remaining =
        unfinished.empty() ? open : unfinished;
    if (remaining.empty()) return nullptr;
    std::shared_ptr<engine::Sprite> result = remaining.front();
    for (const auto& painting : remaining) {
        // A painting whose name contains artFileName takes precedence over the first in the list,
        // and the last such match wins. It must still be among the remaining ones: a completed
        // painting is passed over while others are unfinished.
        if (painting->name.find(GlobalInfos::artFileName) != std::string::npos) result = painting;
    }
    // Only the chosen painting's texture is loaded, and it stays on the sprite for later calls.
    if (!result->texture && paintingLoader) result->texture = paintingLoader(result->name);
    return result;
}

void PaintOnCanvas::ClearTheCanvas() {
    // Undoes FillWholeImage, which disables the image.
    if (rawImage) rawImage->SetEnabled(true);
    splashId = 0;
    coverTexture->Fill(kCover);
    coverTexture->Apply();
}

// Replaces any earlier layout. With n = 100, r is 10, c is 11 and e is 8, which gives 12 columns
// by 9 rows, 108 spots, so there is at least a spot for each note.
void PaintOnCanvas::PopulatePaintPointsOnCanvas(int beatsNumber) {
    paintPositionsExternal.clear();
    paintPositionsInternal.clear();
    const int n = std::max(beatsNumber, kFewestLaidOutNotes);
    const float r = std::sqrt(static_cast<float>(n));
    const int c = static_cast<int>(r + 1);
    // The rows are spaced by h / e, and e is above 0 only from n = 9 up, so the lower bound on n
    // matters here.
    const int e = static_cast<int>(r - 2);
    const float d = static_cast<float>(c);
    const float f = static_cast<float>(e);
    const float w = static_cast<float>(W());
    const float h = static_cast<float>(H());
    for (int g = 0; g <= c; ++g) {
        for (int l = 0; l <= e; ++l) {
            const Vector2 spot{static_cast<float>(g) * w / d, static_cast<float>(l) * h / f};
            const float row = std::fmod(static_cast<float>(l), f);
            const float column = std::fmod(static_cast<float>(g), d);
            // With e = 8 and c = 11 the inner spots are rows 2 to 6 and columns 2 to 9. The last
            // row and column wrap to 0 in fmod and count as border, like the first.
            const bool inner = kBorderShare * f < row && row < (1 - kBorderShare) * f &&
                               kBorderShare * d < column && column < (1 - kBorderShare) * d;
            const bool mixed = engine::Random::Value() <= kMixChance;
            // Mixing swaps a spot's list: about 15% of the inner spots are handed out with the
            // border, and as many border spots wait for the inner round.
            const bool external = inner ? mixed : !mixed;
            (external ? paintPositionsExternal : paintPositionsInternal).push_back(spot);
        }
    }
    FitSplashesToSpots(paintPositionsExternal.size() + paintPositionsInternal.size());
}

void PaintOnCanvas::FitSplashesToSpots(size_t spots) {
    splashTexture = nullptr;  // it may point into the list about to change
    laidOutSplashes_.clear();
    if (splashTexturesSmaller.empty() || spots == 0) return;
    double meanArea = 0;
    for (const SplashShape& shape : splashTexturesSmaller)
        meanArea += shape.Area();
    meanArea /= static_cast<double>(splashTexturesSmaller.size());
    if (meanArea <= 0) return;
    // The cover pixels each spot has to itself. Area grows with the square of the scale, hence the
    // root below: shapes with four times the wanted area are drawn at half size.
    const double cell = static_cast<double>(W()) * H() / static_cast<double>(spots);
    // Never larger than drawn: a short song keeps its big splashes.
    const float scale =
        static_cast<float>(std::min(1.0, std::sqrt(kSplashCellsPerSpot * cell / meanArea)));
    if (scale >= 1) return;
    for (const SplashShape& shape : splashTexturesSmaller)
        laidOutSplashes_.push_back(shape.Scaled(scale));
}

// Counts pixels, not splashes, so overlapping splashes add nothing twice. The result runs from 0
// to 1, and is 0 without a cover.
float PaintOnCanvas::UncoveredShare() const {
    if (!coverTexture) return 0;
    const auto& pixels = coverTexture->GetPixels32();
    if (pixels.empty()) return 0;
    const auto washed = std::count_if(pixels.begin(), pixels.end(),
                                      [](const engine::Color32& pixel) { return pixel.a == 0; });
    return static_cast<float>(washed) / static_cast<float>(pixels.size());
}

void PaintOnCanvas::SetupNextPaintSplashPoint() {
    if (paintPositionsExternal.empty()) {
        // No layout yet (the drop launched at scene start): the canvas centre.
        paintPosition = {static_cast<float>(W()) / 2, static_cast<float>(H()) / 2};
        return;
    }
    // Each spot is removed as it is taken, so none comes up twice in one layout. The border list
    // is used up first, then the inner spots move into it.
    const int index = engine::Random::Range(0, static_cast<int>(paintPositionsExternal.size()));
    paintPosition = paintPositionsExternal[static_cast<size_t>(index)];
    paintPositionsExternal.erase(paintPositionsExternal.begin() + index);
    if (paintPositionsExternal.empty() && !paintPositionsInternal.empty()) {
        paintPositionsExternal = std::move(paintPositionsInternal);
        paintPositionsInternal.clear();
    }
    if (paintPositionsExternal.empty() && paintPositionsInternal.empty()) {
        // Both lists ran out, so a fresh layout is made for the next call; paintPosition already
        // holds this call's spot. The layout also refits the splashes.
        PopulatePaintPointsOnCanvas(RhytmizationManager::allbeats);
    }
}

// Each call uses up a spot. Pixels map to a canvas centred on this object: x = 0 lands half a
// canvas width left of it, x = W() / 2 exactly on it.
engine::Vector3 PaintOnCanvas::GetPaintSplashPoint() {
    SetupNextPaintSplashPoint();
    const engine::Vector3 p = transform().position();
    return {paintPosition.x / static_cast<float>(W()) * kCanvasWidth - kCanvasWidth / 2 + p.x,
            paintPosition.y / static_cast<float>(H()) * kCanvasHeight - kCanvasHeight / 2 + p.y,
            p.z};
}

// The position is used directly as a pixel of the painting's texture, without scaling. White
// stands in until there is a painting to read.
engine::Color PaintOnCanvas::GetColorFromPixel(Vector2 pixelPosition) const {
    if (!imageSource || !imageSource->sprite || !imageSource->sprite->texture)
        return engine::Color::White();
    return imageSource->sprite->texture->GetPixel(static_cast<int>(pixelPosition.x),
                                                  static_cast<int>(pixelPosition.y));
}

// Reads the size from splashTexture, so the shape must be chosen before this is called. A shape 5
// pixels wide moves 2 to the left.
Vector2 PaintOnCanvas::GetCenteredPaintPosition(Vector2 pos) const {
    // Whole pixels: the shape's half size rounds down.
    const int halfW = (splashTexture != nullptr ? splashTexture->width : 0) / 2;
    const int halfH = (splashTexture != nullptr ? splashTexture->height : 0) / 2;
    return {pos.x - static_cast<float>(halfW), pos.y - static_cast<float>(halfH)};
}

void PaintOnCanvas::DrawTheImageOfTargetTextureAndAtTargetPosition(Vector2 blobPosition) {
    // Counts the request even when there is no shape to draw.
    splashId += 1;
    const std::vector<SplashShape>& shapes = LaidOutSplashes();
    if (shapes.empty()) return;
    splashTexture =
        &shapes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shapes.size())))];
    // An even chance for each axis, so one shape gives four looks.
    const bool mirrorX = engine::Random::Range(-2.0f, 2.0f) > 0;
    const bool mirrorY = engine::Random::Range(-2.0f, 2.0f) > 0;
    EraseSplash(*coverTexture, *splashTexture, GetCenteredPaintPosition(blobPosition), mirrorX,
                mirrorY);
    coverTexture->Apply();
}

void PaintOnCanvas::EraseSplash(engine::Texture2D& cover, const SplashShape& shape, Vector2 corner,
                                bool mirrorX, bool mirrorY) {
    const int cx = static_cast<int>(corner.x);
    const int cy = static_cast<int>(corner.y);
    const int w = shape.width;
    const int h = shape.height;
    // Only the rows and columns that land on the cover.
    const int firstRow = std::max(0, -cy), lastRow = std::min(h, cover.height() - cy);
    // A corner at column -3 starts with shape column 3; a shape wholly off the cover leaves an
    // empty range and nothing is drawn.
    const int firstColumn = std::max(0, -cx), lastColumn = std::min(w, cover.width() - cx);
    for (int i = firstRow; i < lastRow; ++i) {
        const int shapeRow = mirrorY ? h - 1 - i : i;
        for (const SplashShape::Run& run : shape.runs[static_cast<size_t>(shapeRow)]) {
            // Column j of the target reads shape column j, or w - 1 - j when mirrored.
            const int begin = std::max(firstColumn, mirrorX ? w - run.end : run.begin);
            // Mirroring swaps a run's ends: in a shape 10 wide, the run from 2 up to 5 becomes 5
            // up to 8.
            const int end = std::min(lastColumn, mirrorX ? w - run.begin : run.end);
            for (int j = begin; j < end; ++j)
                cover.SetPixel32(cx + j, cy + i, kUncovered);
        }
    }
}

// The cover's pixels stay as they are, so UncoveredShare still gives the share the splashes
// reached.
void PaintOnCanvas::FillWholeImage() {
    if (rawImage) rawImage->SetEnabled(false);
}
