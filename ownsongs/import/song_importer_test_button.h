#pragma once
// One entry of the own-song list: a press imports its song and shows the loading overlay.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace engine::ui {
class Text;
}

class SongImporterTestButton : public engine::Component {
  public:
    std::string path;
    engine::Ref<engine::ui::Text> txt;

    void OnClick();
};
