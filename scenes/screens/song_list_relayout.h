#pragma once
// Lays a song list out again when its viewport changes length (the window was resized, or went
// fullscreen): the rows' places along the scroll axis are worked out for one viewport length,
// and would otherwise drift apart or overlap until something else refreshed the list.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class SongList;

class SongListRelayout : public engine::Component {
  public:
    engine::Ref<SongList> list;

    void LateUpdate() override;

  private:
    float laidOutFor_ = -1;  // the viewport length the rows were placed for; -1 before the first
};
