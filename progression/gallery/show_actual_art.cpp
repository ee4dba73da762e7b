/*
 * Keeps the home screen's picture, its counter and the next run's painting in step with one index,
 * actualNumber. Start, the arrows and the search by name set that index and pass it to
 * ChooseImage, which updates the view and writes GlobalInfos::artFileName unless the painting
 * stays locked.
 */
#include "progression/gallery/show_actual_art.h"

#include "core/store/custom_user_data.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <cassert>

void ShowActualArt::Start() {
    AfterFullComlipPainting(0);
}

void ShowActualArt::AfterFullComlipPainting(int number) {
    const int count = static_cast<int>(images.size());
    // A negative number searches from the first painting.
    for (int k = std::max(number, 0); k < count; ++k) {
        if (!CustomUserData::CheckIfArtCompleted(images[static_cast<size_t>(k)]->name)) {
            actualNumber = k;
            ChooseImage(k);
            return;
        }
    }
    // Everything from `number` on is completed: the second painting, not the first.
    actualNumber = 1;
    ChooseImage(1);
}

void ShowActualArt::ChooseImage(int id) {
    assert(id >= 0 && "the selector shows a painting of its list");
    if (static_cast<size_t>(id) >= images.size()) return;  // needs at least two images
    const std::shared_ptr<engine::Sprite>& image = images[static_cast<size_t>(id)];
    if (actualImage) actualImage->sprite = image;
    if (text) text->text = std::to_string(id + 1) + "/" + std::to_string(images.size());
    const std::string& name = image->name;
    if (actualImage)
        actualImage->material = CustomUserData::CheckIfArtCompleted(name) ? nullptr : lockedColour;
    if (!CustomUserData::CheckIfArtUnlocked(name)) {
        // Only indexes 0 and 1 go on to be unlocked below. For a locked index 2 the counter
        // already reads "3/" and the total; the picture is then replaced and the return skips
        // artFileName.
        if (id > 1) {
            if (actualImage) actualImage->sprite = hiddenArt;
            return;
        }
        CustomUserData::UnlockPainting(name, image->texture);
    }
    GlobalInfos::artFileName = name;
}

void ShowActualArt::LeftClick() {
    if (actualNumber - 1 < 0) return;
    ChooseImage(--actualNumber);
}

void ShowActualArt::RightClick() {
    // With 5 images, index 3 needs 5 and steps to 4, while index 4 needs 6 and stays. The cast
    // keeps the comparison signed.
    if (static_cast<int>(images.size()) < actualNumber + 2) return;
    ChooseImage(++actualNumber);
}

void ShowActualArt::FindAndSetUpArt(const std::string& artName) {
    engine::Log("artName :" + artName);
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i]->name.find(artName) == std::string::npos) continue;
        actualNumber = static_cast<int>(i);
        ChooseImage(actualNumber);
    }
}
