#pragma once
// Gallery components without behaviour: the layer's unlock flags and star count are scene
// data that nothing reads; its star unlock and per-frame update do nothing.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class PaintsManager;

class GalleryGenerator : public engine::Component {};
class GalleryMusicBeatsContainer : public engine::Component {};

class GalleryLayer : public engine::Component {
  public:
    engine::Ref<PaintsManager> paintsManager;
    int stars = 0;
    bool finis1songOn3stars = false;
    bool finis2songOn3stars = false;
    bool finis4songOn3stars = false;
    bool unlock5Paintings = false;
    bool unlock10Paintings = false;
    bool shareArtOneTime = false;
    bool freeOnNextDay = false;
    bool freeOnThirdDateFromStart = false;

    void UnclockWithStar() {}
    void Update() override {}
};
