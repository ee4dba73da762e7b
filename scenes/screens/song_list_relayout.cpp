#include "scenes/screens/song_list_relayout.h"

#include "framework/ui/song_list.h"

void SongListRelayout::LateUpdate() {
    SongList* songs = list.get();
    // An empty list has not laid out yet: its first songs will lay it out for the length then.
    if (songs == nullptr || songs->DataCount() == 0) return;
    const float length = songs->GetScroller().ViewportSize();
    if (laidOutFor_ >= 0 && length != laidOutFor_)
        songs->SetSpacing(songs->Spacing());  // refreshes
    laidOutFor_ = length;
}
