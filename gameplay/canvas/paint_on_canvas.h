#pragma once
// The canvas painter: a hidden painting behind a white cover. It picks the run's painting, lays
// out one splash spot per note (border spots first), hands each drop its spot and colour, and
// erases a splash-shaped patch of the cover when a drop arrives.
//
// Coordinates: a spot is a pixel (x, y) of the cover texture (W × H, origin bottom-left); the
// painting textures have the same size. In the world the canvas is 13 × 8.4 units centred on
// the painter's position.

#include "content/library/splash_shape.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/texture2d.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class RhytmizationManager;

class PaintOnCanvas : public engine::Component {
  public:
    static constexpr float kCanvasWidth = 13.0f;
    static constexpr float kCanvasHeight = 8.4f;
    // Fewer notes would give no second row of spots; such songs are laid out as this many.
    static constexpr int kFewestLaidOutNotes = 9;

    engine::Ref<engine::SpriteRenderer> rawImage;     // shows `coverTexture`
    engine::Ref<engine::SpriteRenderer> imageSource;  // shows the painting
    std::shared_ptr<engine::Texture2D> coverTexture;
    std::vector<std::shared_ptr<engine::Sprite>> allPaintTextures;
    // Loads a painting's pixels when its sprite is picked without them (paintings are large).
    std::function<std::shared_ptr<engine::Texture2D>(const std::string& name)> paintingLoader;
    std::vector<SplashShape> splashTexturesSmaller;
    const SplashShape* splashTexture = nullptr;
    engine::Vector2 paintPosition{0, 0};
    std::vector<engine::Vector2> paintPositionsExternal;
    std::vector<engine::Vector2> paintPositionsInternal;
    static inline int splashId = 0;
    engine::Ref<RhytmizationManager> rhytmizationManager;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The run's painting: the selected one (GlobalInfos.artFileName) while it is open and not
    // completed, else the first such; once every open painting is completed, they come again.
    std::shared_ptr<engine::Sprite> GetNextPaintingTexture();
    // Open to a run: unlocked in the gallery, or the collection's first, which is always open.
    // A locked painting is never painted, so never completed by play.
    bool CanPaint(const std::string& name) const;
    void ClearTheCanvas();
    void PopulatePaintPointsOnCanvas(int beatsNumber);
    void SetupNextPaintSplashPoint();
    engine::Vector3 GetPaintSplashPoint();
    engine::Vector2 GetBlobPointOnCanvas() const { return paintPosition; }
    engine::Color GetColorFromPixel(engine::Vector2 pixelPosition) const;
    void DrawTheImageOfTargetTextureAndAtTargetPosition(engine::Vector2 blobPosition);
    void DrawPaintSplashInDefaultPosition(engine::Vector2 paintBlobPosition) {
        DrawTheImageOfTargetTextureAndAtTargetPosition(paintBlobPosition);
    }
    engine::Vector2 GetCenteredPaintPosition(engine::Vector2 pos) const;
    void FillWholeImage();
    static int GetSplashId() { return splashId; }

    // Erases `shape` centred on `centre`, mirrored as asked. Pure pixel work, for benchmarks too.
    static void EraseSplash(engine::Texture2D& cover, const SplashShape& shape,
                            engine::Vector2 corner, bool mirrorX, bool mirrorY);

    // How much canvas one spot's splash washes, in spot cells: a little over one, so the layout's
    // splashes overlap into a whole painting at the last note and every part of the song opens
    // some of it, rather than the first half washing nearly all of it.
    static constexpr float kSplashCellsPerSpot = 1.3f;
    // The splashes drawn for the current layout: the shapes, made smaller for songs of many notes.
    const std::vector<SplashShape>& LaidOutSplashes() const {
        return laidOutSplashes_.empty() ? splashTexturesSmaller : laidOutSplashes_;
    }
    // Share of the cover washed away, 0..1.
    float UncoveredShare() const;

  private:
    void FitSplashesToSpots(size_t spots);

    std::vector<SplashShape> laidOutSplashes_;
    int W() const { return coverTexture->width(); }
    int H() const { return coverTexture->height(); }
};
