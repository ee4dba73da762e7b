#pragma once
// The vertical, recycling song list of the home and result screens. On the home screen it
// shows every song it is given, in order; on the result screen two of them, picked at random.
// Filling it records every Default song as unlocked. It takes its songs once (a scroll
// rectangle does): later fills record the unlocks but leave the rows as they are.

#include "core/catalogue/song_data.h"
#include "framework/ui/fancy_scroll_rect.h"
#include "framework/ui/song_list_context.h"
#include "platform/engine/engine.h"
#include "platform/tween/ease.h"

#include <functional>
#include <vector>

class SongList
    : public Kivomar::Framework::FancyScrollRect<Kivomar::Framework::SongPtr, ::Context> {
  public:
    // Scene settings.
    float cellSize = 100;
    engine::Prefab cellPrefab;  // a row: carries a SongListItem
    // Where the rows' play and preview controls go; the screen's controller sets them.
    std::function<void(Kivomar::Framework::SongPtr)> onPlayClick;
    std::function<void(Kivomar::Framework::SongPtr)> onPreviewClick;

    // The number of songs shown.
    int DataCount() const { return static_cast<int>(ItemsSource().size()); }
    // Each write refreshes the list, which initialises it: write them after ShowSong, or set
    // the padding and spacing fields themselves before.
    float PaddingTop() const { return paddingHead; }
    void SetPaddingTop(float value);
    float PaddingBottom() const { return paddingTail; }
    void SetPaddingBottom(float value);
    float Spacing() const { return spacing; }
    void SetSpacing(float value);

    // Rows forward their clicks through the list's current callbacks, so the controller may
    // set them before or after the list starts.
    void Awake() override;

    void ShowSong(std::vector<Kivomar::Framework::SongPtr> items);
    void ScrollTo(int index, float duration, engine::Ease easing,
                  Kivomar::Framework::Alignment alignment);
    void JumpTo(int index, Kivomar::Framework::Alignment alignment);

  protected:
    float CellSize() const override { return cellSize; }
    const engine::Prefab& CellPrefab() const override { return cellPrefab; }

  private:
    void UpdateSelection(int index);
};
