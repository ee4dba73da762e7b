/*
 * Writes the balance as soon as it starts, then lets each addingGold event run the same write
 * again.
 */
#include "progression/gold/show_gold_number.h"

#include "core/store/custom_user_data.h"
#include "platform/ui/text.h"

#include <string>

void ShowGoldNumber::Start() {
    ShowGoldSume();
    CustomUserData::addingGold.Subscribe(*this, [this] { ShowGoldSume(); });
}

void ShowGoldNumber::ShowGoldSume() {
    if (goldNumter) goldNumter->text = "Gold: " + std::to_string(CustomUserData::GetGoldNumber());
}
