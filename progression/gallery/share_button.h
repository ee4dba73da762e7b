#pragma once
// Shares the screen: once the frame is drawn it is written as "shared img.png" to the cache
// folder (over an earlier one) and handed to the desktop's share, which keeps a copy under the
// painting's name and the date; the label says where it went. A share counts for the share
// condition (PaintingProgresShare::kSharedEntry). Without a window there is no frame to share.

#include "platform/engine/component.h"
#include "platform/ui/text.h"

#include <filesystem>
#include <string>

class ShowActualArt;

class ShareButton : public engine::Component {
  public:
    static constexpr const char* kFileName = "shared img.png";

    engine::Ref<ShowActualArt> showActualArt;  // names the shared painting
    engine::Ref<engine::ui::Text> message;     // where the picture went, or why it did not

    void ShareOnClick();

  private:
    std::string PaintingName() const;
    void Say(const std::string& text);
    // "Saved to Pictures/Tidemark" and the file's name under it.
    static std::string SavedText(const std::filesystem::path& file);
};
