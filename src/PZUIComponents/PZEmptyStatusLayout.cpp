/*
 * Lays the panel out from the top down: the placement fixes the picture, the title hangs below the
 * picture and the subtitle below the title. The button row is measured from the picture instead,
 * so it must be kept in step with the text heights and gaps.
 */
#include "PZEmptyStatusLayout.h"

PZEmptyStatusToTop PZEmptyStatusLayout::toTop(int raw)
{
    switch (raw) {
    case 0:
        return PZEmptyStatusToTop::top0;
    case 2:
        return PZEmptyStatusToTop::top120;
    default:
        return PZEmptyStatusToTop::top24;
    }
}

double PZEmptyStatusLayout::imageSide(PZEmptyStatusToTop toTop)
{
    return toTop == PZEmptyStatusToTop::top24 ? toTop_24_imageView_size : toTop_120_imageView_size;
}

double PZEmptyStatusLayout::imageTop(PZEmptyStatusToTop toTop)
{
    switch (toTop) {
    case PZEmptyStatusToTop::top0:
        return 0;
    case PZEmptyStatusToTop::top24:
        return 24;
    case PZEmptyStatusToTop::top120:
        return 120;
    }
    return 24;
}

double PZEmptyStatusLayout::titleGap(PZEmptyStatusToTop toTop) { return toTop == PZEmptyStatusToTop::top24 ? 14 : 16; }

PZEmptyStatusLayout PZEmptyStatusLayout::layout(double width, PZEmptyStatusToTop toTop, bool hasSubtitle,
                                                int buttonCount, double buttonHeight)
{
    PZEmptyStatusLayout l;
    const double side = imageSide(toTop);
    l.imageFrame = QRectF((width - side) / 2, imageTop(toTop), side, side);
    l.titleFrame = QRectF(30, l.imageFrame.bottom() + titleGap(toTop), width - 60, 17);
    // Set even when hasSubtitle is false; that flag only moves the buttons.
    l.subTitleFrame = QRectF(30, l.titleFrame.bottom() + 6, width - 60, 14);
    // For top24 the picture ends at 124 and the subtitle at 175, so the buttons start at 201, or
    // at 173 without a subtitle, where the title ends at 155.
    l.buttonRowTop = l.imageFrame.bottom() + (hasSubtitle ? 77 : 49);
    if (buttonCount == 1) {
        l.leftButtonFrame = QRectF(width / 2 - btnWitdh / 2, l.buttonRowTop, btnWitdh, buttonHeight);
    } else if (buttonCount >= 2) {
        // The pair is centred: at width 300 the left button spans 68 to 144 and the right one 156
        // to 232.
        l.leftButtonFrame = QRectF(width / 2 - kButtonGap / 2 - btnWitdh, l.buttonRowTop, btnWitdh, buttonHeight);
        l.rightButtonFrame = QRectF(width / 2 + kButtonGap / 2, l.buttonRowTop, btnWitdh, buttonHeight);
    }
    return l;
}
