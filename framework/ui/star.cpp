/*
 * On and off are simply the image's enabled flag; nothing else is stored.
 */
#include "framework/ui/star.h"

bool Star::IsOn() const {
    return m_Image && m_Image->enabled();
}

void Star::SetIsOn(bool on) {
    if (m_Image) m_Image->SetEnabled(on);
}
