#pragma once
// Components of the menu scene that exist only by name: the parent of the earning objects, the
// coins popup's holder and a popup's speech bubble.

#include "platform/engine/component.h"

class GoldEarningObjects : public engine::Component {};
class CoinsPopupManager : public engine::Component {};
class PopUpBubble : public engine::Component {};
