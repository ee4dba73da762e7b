#pragma once
// The paddle-skin shop: a card over the home screen with one entry per skin (its picture, its
// price in gold or the days it waits for, its income, "In use" on the current one) and a close
// button. It starts closed; the home screen's gold button opens it.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace shop_screen {

inline constexpr int kSortingOrder = 30;  // over the home screen, under the gold button

// The shop's root object (closed once its scene has woken).
engine::GameObject& AddShop(engine::Scene& scene);

}  // namespace shop_screen
