/*
 * Counts the entrance's satisfied paintings after a delay and derives the bar, the label, the open
 * flag and the arrow's position from that count. Start schedules it once, and galleryOpen is only
 * ever set here, not cleared.
 */
#include "progression/gallery/gallery_entrance.h"

#include "progression/gallery/painting_prefab.h"
#include "progression/gallery/world_fill_bar.h"

#include <algorithm>
#include <string>

void GalleryEntrance::Start() {
    Invoke("CheckIfThresholdPassed", kCheckDelay, [this] { CheckIfThresholdPassed(); });
}

void GalleryEntrance::CheckIfThresholdPassed() {
    const int n = static_cast<int>(paintingPrefab.size());
    // The conditions themselves, not the unlocked list.
    const int k = static_cast<int>(
        std::count_if(paintingPrefab.begin(), paintingPrefab.end(), [](auto& painting) {
            // An empty entry, or one without a gallery painting, counts as not met but still
            // belongs to n.
            return painting && painting->galleryPainting &&
                   painting->galleryPainting->CheckIfUnlocked();
        }));
    if (progress) progress->SetFillAmount(n > 0 ? static_cast<float>(k) / n : 0);
    // The requirement is rounded down: 7 paintings at 0.7 give 4.9, so 4 are enough. With no
    // paintings it is 0 and the entrance opens.
    const int needed = static_cast<int>(passThreshold * static_cast<float>(n));
    const int r = needed - k;
    if (r <= 0) {
        galleryOpen = true;
        if (announceText) announceText->text = "Next gallery unlocked!";
        if (cameraStop) cameraStop->SetActive(false);
    } else if (announceText) {
        announceText->text = "Unlock " + std::to_string(r) + " more paintings to pass";
    }
    if (thresholdArrow && n > 0) {
        // The n cancels out, so the default threshold of 0.7 gives about 4.2, cut to x = 4.
        const float x =
            std::trunc((6.0f / static_cast<float>(n)) * (passThreshold * static_cast<float>(n)));
        thresholdArrow->SetLocalPosition({x, 0.3f, 0});
    }
}
