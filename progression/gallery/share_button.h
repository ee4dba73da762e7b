#pragma once
// Shares the selected painting: its picture at its own size with a small caption under it is
// written as "shared img.png" to the cache folder (over an earlier one) and handed to the
// desktop's share, which keeps a copy under the painting's name and the date; the label says
// where it went. A share counts for the share condition (PaintingProgresShare::kSharedEntry).
// A painting still locked is not shared: the selector shows it hidden.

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
    std::filesystem::path paintingsFolder;     // the full pictures, "NAME.png"

    void ShareOnClick();

  private:
    std::string PaintingName() const;
    void Say(const std::string& text);
    // "Saved to Pictures/Tidemark" and the file's name under it.
    static std::string SavedText(const std::filesystem::path& file);
};

namespace share_button {

// "DawnHills" -> "Dawn Hills".
std::string Spaced(const std::string& name);

}  // namespace share_button
