/*
 * Reads the remote colour text, parses it and tweens the panel to the result.
 */
#include "services/remote_config/change_color_from_remote_config.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/sdk/remote_config.h"
#include "platform/tween/shortcuts.h"
#include "platform/ui/image.h"
#include "services/remote_config/html_color.h"

void ChangeColorFromRemoteConfig::ChangeColor() {
    if (!matchPanel) return;
    const std::string text = engine::sdk::RemoteConfig::GetString("menu_color");
    // For example, "#f00" gives opaque red, while "f00" without the '#' is looked up as a name and
    // gives nothing.
    std::optional<engine::Color> parsed = Kivomar::HarborSDK::ParseHtmlColor(text);
    if (!parsed && !text.empty())
        engine::LogWarning("remote config: menu_color \"" + text +
                           "\" is not an HTML colour; the panel keeps its colour");
    // Without a parsed colour the target is the panel's present colour, so the tween still runs
    // but has nowhere to go.
    color = parsed.value_or(matchPanel->color);
    auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
    engine::tween::ColorTo(tweens, *matchPanel, color, kTweenSeconds);
}
