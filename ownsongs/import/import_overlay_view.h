#pragma once
// The import overlay's moving parts: the bar shows how far the import has come, the labels the
// file's name and what is being done, and `Cancel` ends the import. Read from the importer each
// frame while the overlay is shown.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class SongImporter;

class ImportOverlayView : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> bar;  // filled horizontally
    engine::Ref<engine::ui::Text> fileName;
    engine::Ref<engine::ui::Text> phase;

    void Update() override;
    void Cancel();

    // What the phase label says for an import that has come this far.
    static std::string PhaseText(const SongImporter& importer);
};
