#pragma once
// The interface template a screen class contributes. A class declares it as a static member
// named skinAttribute; the skin manager is told the declaring classes in order.

#include <optional>
#include <string>

namespace Kivomar::Framework {

struct SkinAttribute {
    std::optional<std::string> Name;  // none: the class contributes nothing
};

template <class Screen>
concept DeclaresSkin = requires {
    { Screen::skinAttribute } -> std::convertible_to<const SkinAttribute&>;
};

}  // namespace Kivomar::Framework
