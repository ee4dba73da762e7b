// The six unlock conditions: S, G, D and T are the stored counts of stars, unlocked paintings,
// days and songs with three stars.

#include "core/store/custom_user_data.h"
#include "progression/gallery/painting_progres_share.h"
#include "progression/gallery/paintings_progres_3stars_music.h"
#include "progression/gallery/paintings_progres_ads.h"
#include "progression/gallery/paintings_progres_after_time.h"
#include "progression/gallery/paintings_progres_stars.h"
#include "progression/gallery/paintings_progres_unlock_arts.h"

using painting_progress::CountFill;
using painting_progress::Whole;

// Reaching the threshold exactly is enough: with 20 needed, 19 stars fail and 20 pass.
bool PaintingsProgresStars::CheckIfUnlocked(float needed) {
    return static_cast<float>(CustomUserData::GetStarsNumber()) >= needed;
}

float PaintingsProgresStars::GetCompletionProcessForUnfinishedPainting(float value) {
    // Uses the same count as CheckIfUnlocked, so the bar and the unlock move together.
    // GalleryPainting::ShowLocked puts the result on the painting's bar.
    return CountFill(CustomUserData::GetStarsNumber(), value);
}

std::string PaintingsProgresStars::GetAchievementMessage(float neededValue) {
    // The stored count comes first and the target second: with 12 stars the text begins "You need
    // (12/".
    return "You need (" + std::to_string(CustomUserData::GetStarsNumber()) + "/" +
           Whole(neededValue) + ") stars";
}

bool PaintingsProgresUnlockArts::CheckIfUnlocked(float needed) {
    // The count covers the whole gallery, so unlocking other paintings can open this one at its
    // next status check.
    return static_cast<float>(CustomUserData::GetGalleryUnlockNumber()) >= needed;
}

float PaintingsProgresUnlockArts::GetCompletionProcessForUnfinishedPainting(float value) {
    return CountFill(CustomUserData::GetGalleryUnlockNumber(), value);
}

std::string PaintingsProgresUnlockArts::GetAchievementMessage(float neededValue) {
    return "Unlock (" + std::to_string(CustomUserData::GetGalleryUnlockNumber()) + "/" +
           Whole(neededValue) + ") paintings";
}

bool PaintingsProgresAfterTime::CheckIfUnlocked(float needed) {
    return static_cast<float>(CustomUserData::GetDaysNumber()) >= needed;
}

float PaintingsProgresAfterTime::GetCompletionProcessForUnfinishedPainting(float value) {
    return CountFill(CustomUserData::GetDaysNumber(), value);
}

std::string PaintingsProgresAfterTime::GetAchievementMessage(float neededValue) {
    // The target loses any fraction before the subtraction: 7 needed and 5 days stored gives "2
    // days", and 6 stored gives "1 day". The text is meant for a locked painting; once the target
    // is reached the difference is 0 or less.
    const long long left = static_cast<long long>(neededValue) - CustomUserData::GetDaysNumber();
    return "Unlocks in " + std::to_string(left) + (left == 1 ? " day" : " days");
}

bool PaintingsProgres3StarsMusic::CheckIfUnlocked(float needed) {
    return static_cast<float>(CustomUserData::GetSongWith3StarsNumer()) >= needed;
}

float PaintingsProgres3StarsMusic::GetCompletionProcessForUnfinishedPainting(float value) {
    return CountFill(painting_progress::CompletedPaintings(), value);
}

std::string PaintingsProgres3StarsMusic::GetAchievementMessage(float neededValue) {
    // Only a target of exactly 1 takes the singular.
    return "Complete " + Whole(neededValue) + (neededValue == 1 ? " painting" : " paintings");
}

// The threshold is ignored, as watching an ad has no count to show.
std::string PaintingsProgresADS::GetAchievementMessage(float) {
    return "Watch AD to unlock:    ";
}

void PaintingsProgresADS::UnlocPainting() {
    // Works once per request: watchADS is cleared at the end, so another call does nothing until
    // it is set again.
    if (!watchADS) return;
    if (image) image->color = engine::Color{1, 1, 1, 1};
    if (textComplit) textComplit->text = "Complit%";
    watchADS = false;
}

bool PaintingProgresShare::CheckIfUnlocked(float) {
    // A yes-or-no condition: the threshold is ignored, and what counts is whether the store's
    // general info holds the share entry.
    return CustomUserData::CheckIfAppGeneralInfoContains(kSharedEntry);
}

std::string PaintingProgresShare::GetAchievementMessage(float) {
    return "Share 1 finished painting";
}

void PaintingProgresShare::UnlocPainting() {
    // Unlike the ad condition, the flag stays set, so a repeated call just writes the same colour
    // and text again.
    if (!share) return;
    if (image) image->color = engine::Color{1, 1, 1, 1};
    if (textComplit) textComplit->text = "Complit%";
}
