// The run's heads-up display: a thin line along the top edge for the song's position, the score
// in the top-right corner with the misses of this life as three slots under it. Sized to read at
// 720 pixels of height and to leave the centre of the view to the canvas.

#include "gameplay/audio/music_manager.h"
#include "gameplay/hud/combo_counter.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/hud/run_hud.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/paddle/paddle_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/game/game_scene_parts.h"

namespace game_scene {

namespace {

namespace ui = engine::ui;
namespace kit = engine::ui::kit;
using engine::Color;
using engine::GameObject;

constexpr Color kLineTrack{0, 0, 0, 0.35f};
constexpr Color kLineFill{0.35f, 0.75f, 0.95f, 0.9f};
constexpr Color kPipRim{1, 1, 1, 0.55f};
constexpr Color kPipEmpty{0.06f, 0.07f, 0.12f, 0.85f};
constexpr Color kComboColor{1, 0.86f, 0.4f, 1};  // warm, apart from the white score
constexpr float kCornerInset = 20;               // as far in as the home button on the left
constexpr float kPipSize = 22;
constexpr float kPipPitch = 28;

void BuildSongLine(GameObject& root, RunHud& hud) {
    GameObject& track =
        kit::AddImage(root, "SongLine", kit::Stretched({0, 1}, {1, 1}, {0, 6}, {0, -3}), kLineTrack)
            .gameObject();
    ui::Image& fill = kit::AddImage(track, "Played", kit::Filling(), kLineFill);
    fill.type = ui::ImageType::Filled;
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    hud.songLine = fill;
}

void BuildScore(GameObject& root, RunHud& hud, const kit::Theme& theme) {
    GameObject& corner =
        kit::AddRect(root, "Score", kit::Pinned({1, 1}, {-kCornerInset, -14}, {180, 50}));
    AddOverPictureLabel(corner, "Caption", kit::Pinned({1, 1}, {0, 0}, {180, 16}), "SCORE",
                        theme.caption.Sized(14).Aligned(ui::TextAnchor::MiddleRight));
    hud.score = AddOverPictureLabel(corner, "Value", kit::Pinned({1, 1}, {0, -16}, {180, 34}), "0",
                                    theme.title.Sized(32).Aligned(ui::TextAnchor::MiddleRight));
}

// Three empty slots under the score, a "MISSES" caption before them; each miss fills the next
// slot, from the left, in the miss splashes' paint.
void BuildMissPips(GameObject& root, RunHud& hud, const kit::Theme& theme, Color paint) {
    GameObject& row =
        kit::AddRect(root, "MissPips", kit::Pinned({1, 1}, {-kCornerInset, -72}, {180, kPipSize}));
    AddOverPictureLabel(row, "Caption",
                        kit::Pinned({1, 0.5f}, {-3 * kPipPitch - 4, 0}, {100, kPipSize}), "MISSES",
                        theme.caption.Sized(14).Aligned(ui::TextAnchor::MiddleRight));
    constexpr float kRim = 3;
    const auto rimShape = ui::RoundedRectSprite(kPipSize / 2);
    const auto fillShape = ui::RoundedRectSprite(kPipSize / 2 - kRim);
    for (size_t i = 0; i < hud.missPips.size(); ++i) {
        const auto fromRight = static_cast<float>(hud.missPips.size() - 1 - i);
        const kit::Placement slot =
            kit::Pinned({1, 0.5f}, {-fromRight * kPipPitch, 0}, {kPipSize, kPipSize});
        ui::Image& rim =
            kit::AddPanel(row, "Pip" + std::to_string(i + 1), slot, {kPipRim, rimShape});
        hud.missPips[i] =
            kit::AddPanel(rim.gameObject(), "Fill", kit::Filling(kRim), {kPipEmpty, fillShape});
    }
    hud.pipLit = paint;
    hud.pipUnlit = kPipEmpty;
}

// The combo rides just above the paddle; its holder's corner anchor lets it take screen points.
void BuildCombo(GameObject& root, Wiring& wiring, const kit::Theme& theme) {
    GameObject& holder = kit::AddRect(root, "Combo", kit::Pinned({0, 0}, {0, 0}, {240, 40}));
    auto& combo = holder.AddComponent<ComboCounter>();
    combo.holder = holder.GetComponent<ui::RectTransform>();
    combo.label = AddOverPictureLabel(holder, "Value", kit::Filling(), "",
                                      theme.title.Sized(26).WithColor(kComboColor));
    if (wiring.paddle != nullptr) combo.paddle = wiring.paddle->transform();
}

}  // namespace

void BuildRunHud(GameObject& overlay, Wiring& wiring, const kit::Theme& theme, Color missPaint) {
    auto& hud = overlay.AddComponent<RunHud>();
    GameObject& root = kit::AddRect(overlay, "RunHud", kit::Filling());
    hud.root = root;
    hud.musicManager = wiring.musicManager;
    hud.missShotCather = wiring.missShotCather;
    hud.progresBar = wiring.progresBar;
    BuildSongLine(root, hud);
    BuildScore(root, hud, theme);
    BuildMissPips(root, hud, theme, missPaint.WithAlpha(1));
    BuildCombo(root, wiring, theme);
}

}  // namespace game_scene
