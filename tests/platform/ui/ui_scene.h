#pragma once
// An 800 × 600 screen with one root canvas, and helpers that build rects and press the pointer.

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::ui::testing {

class UiScene : public ::testing::Test {
  protected:
    UiScene() {
        engine.screen().width = 800;
        engine.screen().height = 600;
        canvasObject = &NewCanvas("Canvas", 0);
    }

    GameObject& NewCanvas(std::string name, int sortingOrder) {
        GameObject& object = engine.CreateGameObject(std::move(name));
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return object;
    }

    // A child rect centred at `center` (canvas units from the parent's centre) of `size`.
    static GameObject& NewRect(GameObject& parent, std::string name, Vector2 center, Vector2 size) {
        GameObject& object = parent.CreateChild(std::move(name));
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchoredPosition(center);
        rect.SetSizeDelta(size);
        return object;
    }

    static GameObject& NewImage(GameObject& parent, std::string name, Vector2 center,
                                Vector2 size) {
        GameObject& object = NewRect(parent, std::move(name), center, size);
        object.AddComponent<Image>();
        return object;
    }

    // Screen pixels of a canvas point: the 800 × 600 canvas has its centre at (400, 300).
    static Vector2 Screen(Vector2 canvasPoint) { return canvasPoint + Vector2{400, 300}; }

    void Press(Vector2 screen, int pointer = 0) {
        engine.input().Push({InputEvent::Type::PointerDown, pointer, screen});
        engine.Step();
    }
    void MoveTo(Vector2 screen, int pointer = 0) {
        engine.input().Push({InputEvent::Type::PointerMove, pointer, screen});
        engine.Step();
    }
    void Release(Vector2 screen, int pointer = 0) {
        engine.input().Push({InputEvent::Type::PointerUp, pointer, screen});
        engine.Step();
    }
    void Click(Vector2 screen) {
        Press(screen);
        Release(screen);
    }

    Engine engine;
    GameObject* canvasObject;
};

}  // namespace engine::ui::testing
