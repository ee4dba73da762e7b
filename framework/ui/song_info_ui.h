#pragma once
// The name of a song on the home screen.

#include "core/catalogue/song_data.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

class SongInfoUI : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> songNameText;

    // "---" for a song without a name.
    void show(const Kivomar::Framework::SongPtr& song);
};
