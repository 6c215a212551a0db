#pragma once
// Colours, fonts and metrics of the guide's reward pages: the account card, the withdrawal
// views, the bottom bar, the record rows. Hex colours without the mark; theme colours by their
// colour-map id. GUI thread.

#include "ECBasicStyle.h"
#include "QNStyleHelpers.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QWidget>

#include <cmath>

namespace ECGuideRewardStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

inline constexpr const char *kTitleColour = "191919";
inline constexpr const char *kGreyText = "8A8A8F";
inline constexpr const char *kPromptText = "61616a";
inline constexpr const char *kHintText = "CACCD1";
inline constexpr const char *kLine = "ECEBF1";
inline constexpr const char *kPage = "F7F7FA";
inline constexpr const char *kPromptBar = "FFFBF2";

// The design's screen width, the pages being laid out for the phone-sized window.
inline constexpr double kScreenWidth = 375;

// The design's numeric face.
using QNStyleHelpers::numberFont;

inline QLabel *label(QWidget *parent, const QFont &font, const QColor &colour,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setFont(font);
    setTextColor(label, colour);
    label->setAlignment(alignment);
    return label;
}

// A white card with rounded corners that clips nothing of its own children's backgrounds.
inline void card(QWidget *widget, const QColor &fill, double radius)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("rewardCard"));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: %3px; }")
                              .arg(widget->objectName(), fill.name(QColor::HexArgb))
                              .arg(radius));
}

// A filled rounded button with a text colour.
inline void filledButton(QAbstractButton *button, const QColor &fill, const QColor &text, double radius, const QFont &font)
{
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QAbstractButton { background: %1; color: %2; border: none; border-radius: %3px; }")
                              .arg(fill.name(QColor::HexArgb), text.name(QColor::HexArgb))
                              .arg(radius));
}
// A style sheet for widgets of `type`: fill, text colour, a border (none when invalid), corners
// and any further declarations.
inline QString boxSheet(const char *type, const QColor &fill, const QColor &text, const QColor &border = QColor(),
                        double radius = 0, const QString &extra = QString())
{
    const QString borderText = border.isValid() ? QStringLiteral("1px solid %1").arg(border.name(QColor::HexArgb))
                                                : QStringLiteral("none");
    return QStringLiteral("%1 { background: %2; color: %3; border: %4; border-radius: %5px; %6 }")
        .arg(QLatin1String(type), fill.name(QColor::HexArgb), text.name(QColor::HexArgb), borderText)
        .arg(radius)
        .arg(extra);
}
// A divider half a point thick. A widget's frame is whole pixels, so the line paints its half
// point itself at the bottom (or, made `atTop`, the top) of a one-pixel frame: one device pixel
// on a two-pixels-a-point screen, half the colour's weight on a one-to-one screen.
class HalfLine : public QWidget
{
public:
    static constexpr double kThickness = 0.5;

    HalfLine(QWidget *parent, const QColor &colour, bool atTop = false)
        : QWidget(parent), m_colour(colour), m_atTop(atTop)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    QColor colour() const { return m_colour; }
    double thickness() const { return kThickness; }
    // The line's bottom on the host's bottom, `lineWidth` wide and centred in `hostWidth`.
    static void placeAtBottom(HalfLine *line, int hostWidth, int hostHeight, double lineWidth)
    {
        const int w = int(std::lround(lineWidth));
        line->setGeometry((hostWidth - w) / 2, hostHeight - 1, w, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(QRectF(0, m_atTop ? 0 : height() - kThickness, width(), kThickness), m_colour);
    }

private:
    QColor m_colour;
    bool m_atTop = false;
};
inline constexpr const char *kBankNameColour = "000000";
inline constexpr const char *kCardColour = "FFFFFF";
inline constexpr const char *kButtonTitleWhite = "FFFFFF";
inline constexpr const char *kOutlineButtonTitle = "000000";
inline constexpr const char *kLightButtonFill = "BDDBFF";
inline constexpr const char *kRowLine = "E1E0E6";
inline constexpr const char *kTotalAmountColour = "8a8a8f";
inline constexpr const char *kWaitTitleColour = "1b1c26";
inline constexpr const char *kTagTextColour = "424B60";
inline constexpr const char *kTagFillColour = "E0E5F2";
inline constexpr const char *kLookupButtonBorder = "e1e0e6";
inline constexpr const char *kLookupButtonBlue = "2589FF";
} // namespace ECGuideRewardStyle
