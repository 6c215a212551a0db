/*
 * Judges the notch and scales constants from QNScreen's current values: 15 at width 750 becomes
 * 30.
 */
#include "PZIphoneAdaptation.h"

#include "QNScreen.h"

bool PZIphoneAdaptation::isIPhoneX() { return QNScreen::bottomSafeAreaInset() > 0; }

void PZLayoutConstraint::setAdapterScreen(bool adapterScreen)
{
    m_adapterScreen = adapterScreen;
    if (adapterScreen)
        m_constant = m_constant * QNScreen::mainScreenWidth() / kDesignWidth;
}
