#pragma once
// Audio files dropped onto the window join the own-song list, and the first of them that may
// be imported is imported at once. A file that is no song (another kind, too small or too
// large, gone) is named in the list's notice with the reason.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

class SetupSongLocalPanels;

class OwnSongDrops : public engine::Component {
  public:
    engine::Ref<SetupSongLocalPanels> panels;

    void Update() override;
    // What Update does with the frame's dropped files.
    void Drop(const std::vector<std::string>& files);
};
