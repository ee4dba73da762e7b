/*
 * Compares each index as a signed number, so a negative count lights none.
 */
#include "framework/ui/star_list.h"

void StarList::SetStar(std::int32_t num) {
    for (size_t i = 0; i < m_stars.size(); ++i) {
        if (m_stars[i]) m_stars[i]->SetIsOn(static_cast<std::int64_t>(i) < num);
    }
}
