#pragma once
// Where the empty-state panel puts its picture, title, subtitle and buttons: fixed frames from
// the panel's width, the placement and what is shown. Values in points, unrounded.

#include <QRectF>

#include <optional>

// Vertical placement of the empty state (raw values are passed as plain integers by callers).
enum class PZEmptyStatusToTop {
    top0 = 0,   // 120-pt picture at the top edge
    top24 = 1,  // 100-pt picture 24 pt down (the default)
    top120 = 2, // 120-pt picture 120 pt down (pages)
};

class PZEmptyStatusLayout
{
public:
    static constexpr double btnWitdh = 76;
    static constexpr double toTop_24_imageView_size = 100;
    static constexpr double toTop_120_imageView_size = 120;
    static constexpr double kButtonGap = 12;

    QRectF imageFrame;
    QRectF titleFrame;
    QRectF subTitleFrame;
    double buttonRowTop = 0;
    std::optional<QRectF> leftButtonFrame;
    std::optional<QRectF> rightButtonFrame;

    // buttonCount above two counts as two; buttonHeight is the buttons' own height.
    static PZEmptyStatusLayout layout(double width, PZEmptyStatusToTop toTop, bool hasSubtitle, int buttonCount,
                                      double buttonHeight = 32);
    // Placement of a raw value; unknown values take the default.
    static PZEmptyStatusToTop toTop(int raw);
    static double imageSide(PZEmptyStatusToTop toTop);
    static double imageTop(PZEmptyStatusToTop toTop);
    static double titleGap(PZEmptyStatusToTop toTop);
};
