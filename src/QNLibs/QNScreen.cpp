/*
 * Keeps two process-wide values: a size without two positive sides is ignored, while a negative
 * inset is stored as 0.
 */
#include "QNScreen.h"

namespace {
QSizeF g_size(375, 812);
double g_bottomInset = 0;
} // namespace

QSizeF QNScreen::mainScreenSize() { return g_size; }

void QNScreen::setMainScreenSize(const QSizeF &size)
{
    if (size.width() > 0 && size.height() > 0)
        g_size = size;
}

double QNScreen::bottomSafeAreaInset() { return g_bottomInset; }
void QNScreen::setBottomSafeAreaInset(double inset) { g_bottomInset = inset > 0 ? inset : 0; }
