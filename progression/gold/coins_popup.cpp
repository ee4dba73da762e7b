/*
 * Writes the bare number on the popup, without opening the popup itself.
 */
#include "progression/gold/coins_popup.h"

#include "platform/ui/text.h"

#include <string>

void CoinsPopup::UpdateCoinsValue(std::int32_t value) {
    if (coinsText) coinsText->text = std::to_string(value);
}
