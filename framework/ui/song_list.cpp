/*
 * Fills the list with songs and links its rows to the screen's controller. ShowSong records
 * unlocks and then hands the rows to the scroll rectangle. The selected index and the click
 * callbacks live in the shared Context, which Awake wires up. Both ways of moving the list update
 * the selection first.
 */
#include "framework/ui/song_list.h"

#include "core/store/custom_user_data.h"
#include "framework/ui/result_screen_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

#include <string>

using Kivomar::Framework::Alignment;
using Kivomar::Framework::SongPtr;
using Kivomar::Framework::UnlockType;

namespace {

// Two different songs in the order picked; with fewer than two there is no choice to make.
std::vector<SongPtr> PickTwo(const std::vector<SongPtr>& items) {
    if (items.size() < 2) return items;
    const int count = static_cast<int>(items.size());
    const int first = engine::Random::Range(0, count);
    int second = first;
    // Draws again until the positions differ, which needs at least two items. With three items, a
    // first draw of 1 followed by 1 and 2 returns items 1 and 2.
    while (second == first)
        second = engine::Random::Range(0, count);
    return {items[static_cast<size_t>(first)], items[static_cast<size_t>(second)]};
}

}  // namespace

void SongList::SetPaddingTop(float value) {
    paddingHead = value;
    Refresh();
}

void SongList::SetPaddingBottom(float value) {
    paddingTail = value;
    Refresh();
}

void SongList::SetSpacing(float value) {
    spacing = value;
    Refresh();
}

void SongList::Awake() {
    // The callbacks capture a reference that is checked on each call, not a bare pointer, so a
    // click does nothing once it yields no list.
    const engine::Ref<SongList> self(this);
    Context->OnPlayClicked = [self](SongPtr song) {
        if (SongList* list = self.get(); list && list->onPlayClick)
            list->onPlayClick(std::move(song));
    };
    Context->OnPreviewClicked = [self](SongPtr song) {
        if (SongList* list = self.get(); list && list->onPreviewClick)
            list->onPreviewClick(std::move(song));
    };
}

void SongList::ShowSong(std::vector<SongPtr> items) {
    for (const SongPtr& item : items) {
        // Null entries are skipped here only; they still count as items and reach the rows.
        if (!item || item->UnlockCondition() != UnlockType::Default) continue;
        engine::Log("ITEM TYPE: " + item->Name());
        CustomUserData::SaveSongUnlocked(item->Name());
    }
    engine::Log("ITEMS COUNT: " + std::to_string(items.size()));
    const bool onResultScreen = engine().FindObjectOfType<ResultScreenController>() != nullptr;
    UpdateContents(onResultScreen ? PickTwo(items) : std::move(items));
}

void SongList::ScrollTo(int index, float duration, engine::Ease easing, Alignment alignment) {
    UpdateSelection(index);
    FancyScrollRect::ScrollTo(index, duration, easing, alignment);
}

void SongList::JumpTo(int index, Alignment alignment) {
    UpdateSelection(index);
    UpdatePosition(static_cast<float>(index), alignment);
}

void SongList::UpdateSelection(int index) {
    engine::Log("UpdateSelection");
    // Selecting the same row again skips the refresh, though the caller still moves the list.
    if (index == Context->SelectedIndex) return;
    Context->SelectedIndex = index;
    Refresh();
}
