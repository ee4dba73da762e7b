#pragma once
// Gold around the menu: the gold button (the balance, opening the skin shop), the coins popup of
// offline gold, and the scene's gold manager, wall-clock keeper and notification manager.

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GoldEarningObject;

namespace gold_screens {

inline constexpr int kGoldButtonSortingOrder = 35;  // over the shop, so purchases show at once
inline constexpr int kCoinsPopupSortingOrder = 45;

// The gold manager, the wall-clock keeper that credits offline gold at scene start, the
// notification manager, the shop, the gold button and the coins popup, into a menu scene.
void AddEconomy(engine::Scene& scene);

// Makes `painting` earn `income` gold a cycle once the painting named by `pictureName` is
// completed, with a coin rising from it at each payment and its "+ income" over it on the
// screen canvas `labels`.
GoldEarningObject& AttachEarning(engine::GameObject& painting,
                                 std::function<std::string()> pictureName, int income,
                                 engine::GameObject& labels);

}  // namespace gold_screens
