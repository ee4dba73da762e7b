#include "progression/gallery/share_button.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/render/frame_capture.h"
#include "platform/sdk/share_sheet.h"
#include "progression/gallery/painting_progres_share.h"
#include "progression/gallery/show_actual_art.h"

#include <algorithm>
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

}  // namespace

void ShareButton::ShareOnClick() {
    auto& capture = engine().GetSubsystem<engine::render::FrameCapture>();
    const std::string name = PaintingName() + " " + Today() + ".png";
    const bool asked = capture.Request(
        [self = engine::Ref<ShareButton>(*this), name](const engine::render::Image& frame) {
            if (!self) return;
            auto cache = engine::sdk::CacheDirectory();
            if (!cache) return self->Say("The picture could not be kept");
            engine::render::Image opaque = frame;
            for (size_t i = 3; i < opaque.rgba.size(); i += 4)
                opaque.rgba[i] = 255;  // the screen as seen: no see-through pixels
            const std::filesystem::path file = cache.value() / kFileName;
            if (!engine::render::WritePng(file.string(), opaque)) {
                return self->Say("The picture could not be kept");
            }
            auto shared = engine::sdk::ShareFile(file, name, "Subject goes here", "Hello world!");
            if (!shared) return self->Say("The picture could not be shared");
            if (!CustomUserData::CheckIfAppGeneralInfoContains(PaintingProgresShare::kSharedEntry))
                CustomUserData::AddEntryToAppGeneralInformation(PaintingProgresShare::kSharedEntry);
            self->Say("Saved to " + shared.value().string());
        });
    if (!asked) Say("Nothing on screen to share");
}

std::string ShareButton::PaintingName() const {
    if (!showActualArt || showActualArt->images.empty()) return "Tidemark";
    const size_t index = static_cast<size_t>(std::max(showActualArt->actualNumber, 0));
    return index < showActualArt->images.size() ? showActualArt->images[index]->name : "Tidemark";
}

void ShareButton::Say(const std::string& text) {
    if (message) message->text = text;
}
