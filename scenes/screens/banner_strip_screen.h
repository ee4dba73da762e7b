#pragma once
// The ad network's banner as the game draws it: a short strip along the bottom of the window,
// over every screen but under the rewarded-video overlay. It takes no presses, and it is short
// enough that the screens' bottom controls stay in sight above it.

namespace engine {
class GameObject;
}

namespace banner_strip_screen {

// A "BannerCanvas" child of `parent` (kept across scenes with it), its strip hidden until the
// network shows a banner.
void AddBannerStrip(engine::GameObject& parent);

}  // namespace banner_strip_screen
