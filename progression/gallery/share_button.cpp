/*
 * Turns the selected painting into a captioned PNG and hands it to the desktop's share.
 * ShareOnClick loads, captions, writes to the cache and shares, in that order, and the first step
 * that fails puts its reason on the label and ends the click. The entry for the share condition is
 * stored only after the share has returned a copy, so a failed attempt does not count.
 */
#include "progression/gallery/share_button.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/log.h"
#include "platform/graphics/texture2d.h"
#include "platform/render/captioned_picture.h"
#include "platform/sdk/share_sheet.h"
#include "progression/gallery/painting_progres_share.h"
#include "progression/gallery/show_actual_art.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

namespace {

// "2026-12-24", the local date.
std::string Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Texture rows go up from the bottom; image files start at the top.
engine::render::Image ImageOf(const engine::Texture2D& texture) {
    engine::render::Image image{texture.width(), texture.height(), {}};
    // The width is widened to size_t before multiplying, so the byte count of a large picture is
    // not computed in int.
    image.rgba.reserve(static_cast<size_t>(image.width) * image.height * 4);
    const auto& pixels = texture.GetPixels32();
    // Starting at height - 1 puts the top row first: for a picture two rows high, row 1 is
    // appended before row 0.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const engine::Color32& p = pixels[static_cast<size_t>(y) * image.width + x];
            // Alpha is written as 255 whatever the texture holds, so the shared picture is opaque.
            image.rgba.insert(image.rgba.end(), {p.r, p.g, p.b, 255});
        }
    }
    return image;
}

}  // namespace

namespace share_button {

std::string Spaced(const std::string& name) {
    std::string spaced;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A space goes in only where a capital follows a lowercase letter, so a run of capitals
        // such as "ABC" stays whole. The casts to unsigned char are needed because isupper and
        // islower are undefined for negative char values.
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(name[i - 1])))
            spaced += ' ';
        spaced += name[i];
    }
    return spaced;
}

}  // namespace share_button

void ShareButton::ShareOnClick() {
    const std::string name = PaintingName();
    if (name.empty() || !CustomUserData::CheckIfArtUnlocked(name))
        return Say("Unlock this painting to share it");
    auto texture = engine::Texture2D::LoadFromFile((paintingsFolder / (name + ".png")).string());
    if (!texture) return Say("The painting's picture could not be read");
    const std::string title = share_button::Spaced(name);
    const engine::render::Image shared = engine::render::WithCaption(
        ImageOf(*texture.value()), title + " \u00B7 painted in Tidemark");

    auto cache = engine::sdk::CacheDirectory();
    if (!cache) return Say("The picture could not be kept");
    const std::filesystem::path file = cache.value() / kFileName;
    if (!engine::render::WritePng(file.string(), shared))
        return Say("The picture could not be kept");
    auto copy = engine::sdk::ShareFile(
        file, name + " " + Today() + ".png", "My painting: " + title,
        "I uncovered " + title + " in Tidemark, one splash of paint for every beat.");
    if (!copy) return Say("The picture could not be shared");
    // The check keeps later shares from adding the same entry again.
    if (!CustomUserData::CheckIfAppGeneralInfoContains(PaintingProgresShare::kSharedEntry))
        CustomUserData::AddEntryToAppGeneralInformation(PaintingProgresShare::kSharedEntry);
    engine::Log("Shared picture saved to " + copy.value().string());
    Say(SavedText(copy.value()));
}

// Lines that break between words: the folder as the player knows it, then the file's name; the
// whole path is in the log.
std::string ShareButton::SavedText(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    // A folder directly under the root has no named parent, so its own name stands alone:
    // "/Tidemark/a.png" gives "Tidemark", while "/home/Pictures/Tidemark/a.png" gives
    // "Pictures/Tidemark".
    const std::string place = folder.parent_path().filename().empty()
                                  ? folder.filename().string()
                                  : (folder.parent_path().filename() / folder.filename()).string();
    return "Saved to " + place + "\n" + file.filename().string();
}

std::string ShareButton::PaintingName() const {
    if (!showActualArt || showActualArt->images.empty()) return "";
    // Negative numbers are raised to 0 before the cast, since -1 as a size_t would be a huge
    // index. A number past the end gives an empty name, which ShareOnClick answers like a locked
    // painting.
    const size_t index = static_cast<size_t>(std::max(showActualArt->actualNumber, 0));
    return index < showActualArt->images.size() ? showActualArt->images[index]->name : "";
}

void ShareButton::Say(const std::string& text) {
    if (message) message->text = text;
}
