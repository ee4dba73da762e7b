#pragma once
// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name ("red",
// "teal", ...), in any letter case.

#include "platform/engine/math.h"

#include <optional>
#include <string_view>

namespace Kivomar::HarborSDK {

std::optional<engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace Kivomar::HarborSDK
