#pragma once
// The button component's numbers: its enumerations, the image/title arrangement maths, the
// styled heights and font sizes, and the frames of the bottom bars. Values in points,
// unrounded; the widgets round only when placing.

#include <QRectF>
#include <QSizeF>

#include <optional>

// Image position relative to the title.
enum class ButtonLayout { imageLeft = 0, imageRight = 1, imageTop = 2, imageBottom = 3 };

// The standard heights; the raw value is the height in points.
enum class PZButtonHeight { height24 = 24, height28 = 28, height32 = 32, height40 = 40, height48 = 48 };

enum class PZButtonShowType { normal = 0, light = 1, disabled = 2 };

// Insets in the platform's order: top, left, bottom, right.
struct PZEdgeInsets
{
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const PZEdgeInsets &) const = default;
    bool isZero() const { return top == 0 && left == 0 && bottom == 0 && right == 0; }
};

class PZButtonMetrics
{
public:
    static constexpr double topSpace = 7;
    static constexpr double bottomBtnHeight = 40;
    static constexpr double kBarSideMargin = 14;
    static constexpr double kPanelCornerRadius = 16;

    // The result of an arrangement: insets to apply and the least width the button needs.
    struct Arrangement
    {
        PZEdgeInsets titleInsets;
        PZEdgeInsets imageInsets;
        std::optional<PZEdgeInsets> contentInsets; // only with a padding above 0
        double neededWidth = 0;
    };
    static Arrangement arrange(ButtonLayout layout, double spacing, double padding, const QSizeF &imageSize,
                               const QSizeF &titleSize);

    // Refuse raw values outside the enumerations.
    static std::optional<ButtonLayout> buttonLayout(int raw);
    static std::optional<PZButtonHeight> buttonHeight(int raw);
    static std::optional<PZButtonShowType> showType(int raw);
    static int titleFontSize(PZButtonHeight height);

    // Bottom panel: the bar container height, at the foot of the screen, raised by the top bar
    // height on pages whose view starts below the navigation bar.
    static QRectF bottomPanelFrame(bool pageStartsBelowNavigationBar);
    static QRectF topPanelFrame();
    static QRectF oneButtonFrame();
    // Left and right buttons of the two-button bar.
    static QRectF leftButtonFrame();
    static QRectF rightButtonFrame();
};
