#pragma once
// Gold around the menu: the gold button (the balance, opening the skin shop), the coins popup of
// offline gold, and the scene's gold manager, notification manager and wall-clock keeper.

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GoldEarningObject;
class GoldManager;
class SaveTime;

namespace gold_screens {

inline constexpr int kGoldButtonSortingOrder = 35;  // over the shop, so purchases show at once
inline constexpr int kCoinsPopupSortingOrder = 45;

// The gold manager, the notification manager, the shop, the gold button and the coins popup,
// into a menu scene.
GoldManager& AddEconomy(engine::Scene& scene);

// The wall-clock keeper that credits offline gold and ticks the day at scene start. Added after
// every painting that earns: it starts last, when the gallery has given the paintings their
// pictures (at the gallery's own start), so it sees what each earns.
SaveTime& AddTimeKeeper(engine::Scene& scene, GoldManager& gold);

// Makes `painting` earn `income` gold every `period` seconds (and up to one more) once the
// painting named by `pictureName` is completed, with a coin rising from it at each payment and its
// "+ income" over it on the screen canvas `labels`.
GoldEarningObject& AttachEarning(engine::GameObject& painting,
                                 std::function<std::string()> pictureName, int income,
                                 engine::GameObject& labels, float period = 4);

}  // namespace gold_screens
