/*
 * Puts a payment's text on the coin, if it has a label.
 */
#include "progression/gold/coin.h"

#include "platform/ui/text.h"

void Coin::UpdateCoinText(const std::string& value) {
    if (coinTextValue) coinTextValue->text = "+ " + value;
}
