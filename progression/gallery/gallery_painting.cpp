/*
 * Carries one painting from its table row to the wall and on to a tap. UpdatePaintingInfo must
 * come first: it stores the picture and threshold and attaches the condition component that
 * CheckAndUpdatePaintingStatus then looks up. The status check weighs that condition and the
 * stored unlocked list, and ends either in ShowLocked or in an open picture with its cover.
 * SelectImage later goes by the sprite the status check left on display, so what a tap does
 * depends on the last refresh.
 */
#include "progression/gallery/gallery_painting.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/preferences.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/painting_cover.h"
#include "progression/gallery/painting_progres_share.h"
#include "progression/gallery/paintings_progres_3stars_music.h"
#include "progression/gallery/paintings_progres_ads.h"
#include "progression/gallery/paintings_progres_after_time.h"
#include "progression/gallery/paintings_progres_stars.h"
#include "progression/gallery/paintings_progres_unlock_arts.h"
#include "progression/gallery/show_actual_art.h"
#include "progression/gallery/world_fill_bar.h"
#include "progression/gallery/world_image.h"
#include "progression/menu_camera/menu_camera_controller.h"

namespace {

constexpr const char* kTutorialsKey = "CheckTutorialsCompleted";
constexpr const char* kShowHint = "HintAnimation";
constexpr const char* kHideHint = "ShowHintAnimation";

// The seen tutorials are one string of names and the match is a plain substring search, so
// tutorial objects need names that do not occur inside one another.
bool TutorialSeen(const engine::GameObject& hint) {
    return engine::Preferences::GetString(kTutorialsKey).find(hint.name()) != std::string::npos;
}

void SetFills(engine::Ref<WorldFillBar>& bar, engine::Ref<WorldFillBar>& glow, float value) {
    if (bar) bar->SetFillAmount(value);
    if (glow) glow->SetFillAmount(value);
}

}  // namespace

namespace gallery_painting {

// Callers later fetch the component through its base, PaintingProgress, so they need not know
// which type was added.
void AttachCondition(engine::GameObject& object, PaintingsData::ProgressType type) {
    using Type = PaintingsData::ProgressType;
    switch (type) {
        case Type::stars:
            object.AddComponent<PaintingsProgresStars>();
            break;
        case Type::ad:
            object.AddComponent<PaintingsProgresADS>();
            break;
        case Type::musicUnlocked:
            object.AddComponent<PaintingsProgres3StarsMusic>();
            break;
        case Type::share:
            object.AddComponent<PaintingProgresShare>();
            break;
        case Type::artUnlocked:
            object.AddComponent<PaintingsProgresUnlockArts>();
            break;
        case Type::time:
            object.AddComponent<PaintingsProgresAfterTime>();
            break;
    }
}

}  // namespace gallery_painting

void GalleryPainting::Start() {
    engine::GameObject* parent = gameObject().parent();
    // Expects the animator on the first child of the parent's second child; with fewer children
    // hintAnimation keeps the value it had.
    if (parent != nullptr && parent->childCount() > 1 && parent->child(1).childCount() > 0)
        hintAnimation = parent->child(1).child(0).GetComponent<engine::anim::Animator>();
    gallery = engine().FindObjectOfType<Gallery>(true);
    if (tutorialIfAble && TutorialSeen(*tutorialIfAble)) tutorialIfAble->SetActive(false);
}

void GalleryPainting::UpdatePaintingInfo(float unlockV, std::shared_ptr<engine::Sprite> paintImage,
                                         const PaintingsInfos& info) {
    unlockValue = unlockV;
    picture = std::move(paintImage);
    gallery_painting::AttachCondition(gameObject(), info.progressType);
}

void GalleryPainting::CheckAndUpdatePaintingStatus() {
    if (imageToShow) imageToShow->sprite = picture;
    unlockCondition = GetComponent<PaintingProgress>();
    const std::string name = GetPictureName();
    // The store keeps a percentage under the picture's name: 45 becomes a fill of 0.45.
    const float completion = engine::Preferences::GetFloat(name) / 100;
    // A first value for the bar; ShowLocked overwrites it with the condition's progress if the
    // painting turns out to be locked.
    SetFills(progress, progressGlow, completion);
    const bool completed = CheckIfCompleted();
    if (imageToShow) imageToShow->material = completed ? nullptr : blackAndWhite;
    // A row without a condition has nothing that could unlock it: it stays as the unlocked
    // list says.
    const bool met = unlockCondition && unlockCondition->CheckIfUnlocked(unlockValue);
    // Either source is enough: a painting already on the unlocked list stays open even if its
    // condition does not hold now.
    if (!met && !CustomUserData::CheckIfArtUnlocked(name)) {
        ShowLocked();
        return;
    }
    if (imageToShow) imageToShow->sprite = picture;
    // A completed painting passes 1 whatever its last run reached, so a weaker replay does not
    // bring the cover back.
    ShowCover(completed ? 1 : completion);
    // Reached with the painting not yet on the list only when the condition has just been met, so
    // the unlock is stored once and later refreshes skip it.
    if (!CustomUserData::CheckIfArtUnlocked(name))
        CustomUserData::UnlockPainting(name, picture ? picture->texture : nullptr);
}

void GalleryPainting::ShowLocked() {
    if (imageToShow) {
        imageToShow->sprite = lockedPainting;
        // Clears the grey material the status check may have set, so the locked image is drawn
        // without it.
        imageToShow->material = nullptr;
    }
    // Without a condition the message is empty and the fill below is 0.
    conditionInfo = unlockCondition ? unlockCondition->GetAchievementMessage(unlockValue) : "";
    if (conditionToShow) conditionToShow->text = conditionInfo;
    const float fill = unlockCondition
                           ? unlockCondition->GetCompletionProcessForUnfinishedPainting(unlockValue)
                           : 0;
    SetFills(progress, progressGlow, fill);
    if (cover) cover->gameObject().SetActive(false);
}

void GalleryPainting::ShowCover(float completion) {
    if (!cover) return;
    cover->gameObject().SetActive(completion < 1);
    // The cover is built only while some of it remains: 0.45 asks for one that is 45 percent
    // clear, while 1 just hides the object.
    if (completion < 1) cover->sprite = painting_cover::Make(GetPictureName(), completion);
}

bool GalleryPainting::CheckIfUnlocked() {
    // Looks the condition up itself, so it can be called before the first status check, provided
    // UpdatePaintingInfo has attached the condition and set unlockValue.
    if (!unlockCondition) unlockCondition = GetComponent<PaintingProgress>();
    return unlockCondition && unlockCondition->CheckIfUnlocked(unlockValue);
}

bool GalleryPainting::CheckIfCompleted() const {
    return CustomUserData::CheckIfArtCompleted(GetPictureName());
}

std::string GalleryPainting::GetPictureName() const {
    return picture ? picture->name : std::string();
}

void GalleryPainting::SelectImage() {
    if (!MenuCameraController::canShowMenu) return;
    // The name comes from the sprite on display, not from picture: a locked painting is looked up
    // under its locked image's name and so leads to the hint.
    const std::string name = imageToShow && imageToShow->sprite ? imageToShow->sprite->name : "";
    const bool unlocked = !name.empty() && CustomUserData::CheckIfArtUnlocked(name);
    ShowActualArt* selector = gallery ? gallery->showActualArt.get() : nullptr;
    if (selector != nullptr && unlocked) {
        SaveTutorialIfAble();
        gallery->ShowMainMenu();
        // By now ShowMainMenu has paused the walk and shown the selector panel. An unlocked
        // painting without a selector takes neither branch, and the tap does nothing.
        selector->FindAndSetUpArt(name);
    } else if (!unlocked) {
        SaveTutorialIfAble();
        ToggleHint();
    }
}

// The hint's animator has two states: kShowHint brings it in, kHideHint takes it away.
void GalleryPainting::ToggleHint() {
    if (!hintAnimation) return;
    engine::GameObject& hint = hintAnimation->gameObject();
    // The first tap on a locked painting switches the hint on and schedules its removal; the
    // object stays active afterwards, and later taps work through the animator.
    if (!hint.activeSelf()) {
        hint.SetActive(true);
        Invoke("HideHint", kHintSeconds, [this] { HideHint(); });
    }
    const engine::anim::AnimatorStateInfo state = hintAnimation->GetCurrentAnimatorStateInfo(0);
    if (state.normalizedTime <= state.length - 0.1f) return;
    // The flag reads the other way round from its name: it is set when the clip that takes the
    // hint away is played, so true here means the hint is gone and has to be brought in.
    if (hintShowed) {
        hintAnimation->Play(kShowHint, 0, 0.0f);
        hintShowed = false;
        Invoke("HideHint", kHintSeconds, [this] { HideHint(); });
    } else {
        hintAnimation->Play(kHideHint, 0, 0.0f);
        hintShowed = true;
        // Drops the pending HideHint, which would otherwise play the leaving clip again on a hint
        // already taken away.
        CancelInvoke();
    }
}

void GalleryPainting::HideHint() {
    if (!hintAnimation) return;
    hintAnimation->Play(kHideHint, 0, 0.0f);
    hintShowed = true;
}

void GalleryPainting::SaveTutorialIfAble() {
    // The seen check keeps each name from being appended twice; the string grows as ",A" and then
    // ",A,B".
    if (!tutorialIfAble || TutorialSeen(*tutorialIfAble)) return;
    tutorialIfAble->SetActive(false);
    engine::Preferences::SetString(kTutorialsKey, engine::Preferences::GetString(kTutorialsKey) +
                                                      "," + tutorialIfAble->name());
}
