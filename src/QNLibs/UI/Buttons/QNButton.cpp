/*
 * Draws a button from titles, title colours, images and backgrounds stored per control state, with
 * the Normal entry filling in for states that have none. Layout starts from the natural sizes of
 * image and title, sets them side by side by the content alignment, then applies each one's
 * insets. Painting goes from background to image to title to border. Setters that change the
 * natural size also call updateGeometry(), so layouts ask for sizeHint() again.
 */
#include "QNButton.h"

#include "QNLine.h"

#include "UIButton_Block.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// Falls back to the Normal entry, then to a default-built value. Only a missing entry falls back:
// an empty title stored for Highlighted shows as no title, not as the Normal one.
template<class T>
T valueForState(const QHash<int, T> &values, QNControlState state)
{
    const auto it = values.constFind(int(state));
    if (it != values.constEnd())
        return *it;
    return values.value(int(QNControlState::Normal));
}

// Opposite insets move a frame without resizing it: left 10 and right -10 turn x 0, width 40 into
// x 10, width 40. Left 10 alone gives x 10, width 30.
QRectF applyInsets(const QRectF &frame, const QNEdgeInsets &in)
{
    return QRectF(frame.x() + in.left, frame.y() + in.top, frame.width() - in.left - in.right,
                  frame.height() - in.top - in.bottom);
}
} // namespace

QNButton::QNButton(QWidget *parent)
    : QAbstractButton(parent)
{
    m_titleFont = font();
    // The platform's custom button draws its title white until a colour is set.
    m_titleColors.insert(int(QNControlState::Normal), QColor(Qt::white));
}

void QNButton::setTitle(const QString &title, QNControlState state)
{
    m_titles.insert(int(state), title);
    if (state == QNControlState::Normal)
        setText(title);
    updateGeometry();
    update();
}

QString QNButton::titleForState(QNControlState state) const
{
    return valueForState(m_titles, state);
}

void QNButton::setTitleColor(const QColor &color, QNControlState state)
{
    // An invalid colour clears a state's own entry so that it follows Normal again. For Normal it
    // is ignored, which keeps a valid colour there for the others to fall back on.
    if (color.isValid())
        m_titleColors.insert(int(state), color);
    else if (state != QNControlState::Normal)
        m_titleColors.remove(int(state));
    update();
}

QColor QNButton::titleColorForState(QNControlState state) const
{
    return valueForState(m_titleColors, state);
}

void QNButton::setImage(const QImage &image, QNControlState state)
{
    if (image.isNull())
        m_images.remove(int(state));
    else
        m_images.insert(int(state), image);
    updateGeometry();
    update();
}

QImage QNButton::imageForState(QNControlState state) const
{
    return valueForState(m_images, state);
}

void QNButton::setBackgroundImage(const QImage &image, QNControlState state)
{
    if (image.isNull())
        m_backgrounds.remove(int(state));
    else
        m_backgrounds.insert(int(state), image);
    update();
}

QImage QNButton::backgroundImageForState(QNControlState state) const
{
    return valueForState(m_backgrounds, state);
}

bool QNButton::hasOwnBackgroundImage(QNControlState state) const
{
    // Looks at the exact state, without the fallback that backgroundImageForState() applies.
    return m_backgrounds.contains(int(state));
}

void QNButton::setTitleFont(const QFont &font)
{
    m_titleFont = font;
    updateGeometry();
    update();
}

void QNButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

QNControlState QNButton::currentState() const
{
    // The order sets the priority: a disabled button shows Disabled even when selected, and a
    // pressed one shows Highlighted over Selected.
    if (!isEnabled())
        return QNControlState::Disabled;
    if (isDown())
        return QNControlState::Highlighted;
    if (m_selected)
        return QNControlState::Selected;
    return QNControlState::Normal;
}

void QNButton::setTitleEdgeInsets(const QNEdgeInsets &insets)
{
    // Insets do not count in intrinsicContentSize(), so a repaint is enough.
    m_titleInsets = insets;
    update();
}

void QNButton::setImageEdgeInsets(const QNEdgeInsets &insets)
{
    m_imageInsets = insets;
    update();
}

QSizeF QNButton::imageNaturalSize() const
{
    const QImage image = currentImage();
    if (image.isNull())
        return {0, 0};
    // Pixels become layout units: a 60 px wide image with a device pixel ratio of 3 counts as 20.
    return QSizeF(image.size()) / image.devicePixelRatio();
}

QSizeF QNButton::titleNaturalSize() const
{
    const QString title = currentTitle();
    if (title.isEmpty())
        return {0, 0};
    const QFontMetricsF fm(m_titleFont);
    // Rounding up keeps the frame from being a fraction narrower than the text.
    return {std::ceil(fm.horizontalAdvance(title)), std::ceil(fm.height())};
}

void QNButton::setContentHorizontalAlignment(Qt::Alignment alignment)
{
    m_contentAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

double QNButton::contentStart() const
{
    // For a button 100 wide with a 20 wide image and a 40 wide title, the content starts at 0 when
    // left-aligned, 40 when right-aligned and 20 otherwise. Content wider than the button gives a
    // negative start when centred or right-aligned.
    const double content = imageNaturalSize().width() + titleNaturalSize().width();
    if (m_contentAlignment & Qt::AlignLeft)
        return 0;
    if (m_contentAlignment & Qt::AlignRight)
        return width() - content;
    return (width() - content) / 2.0;
}

QRectF QNButton::naturalImageFrame() const
{
    const QSizeF image = imageNaturalSize();
    const double x = contentStart();
    return {x, (height() - image.height()) / 2.0, image.width(), image.height()};
}

QRectF QNButton::naturalTitleFrame() const
{
    const QSizeF image = imageNaturalSize();
    const QSizeF title = titleNaturalSize();
    const double x = contentStart() + image.width();
    return {x, (height() - title.height()) / 2.0, title.width(), title.height()};
}

QRectF QNButton::imageFrame() const
{
    return applyInsets(naturalImageFrame(), m_imageInsets);
}

QRectF QNButton::titleFrame() const
{
    return applyInsets(naturalTitleFrame(), m_titleInsets);
}

QSize QNButton::intrinsicContentSize() const
{
    const QSizeF image = imageNaturalSize();
    const QSizeF title = titleNaturalSize();
    // Widths add up and the taller part sets the height: a 20 x 20 image beside a 42 x 17 title
    // needs 62 x 20.
    return QSize(int(std::ceil(image.width() + title.width())),
                 int(std::ceil(std::max(image.height(), title.height()))));
}

void QNButton::sizeToFit()
{
    resize(intrinsicContentSize());
}

QSize QNButton::sizeHint() const
{
    return intrinsicContentSize();
}

void QNButton::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void QNButton::setBorder(double points, const QColor &color)
{
    m_borderWidth = points;
    m_borderColor = color;
    update();
}

void QNButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_cornerRadius > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        // The clip rounds off background, image and title alike.
        p.setClipPath(rounded);
    }
    const QImage background = currentBackgroundImage();
    if (!background.isNull())
        p.drawImage(rect(), background);
    const QImage image = currentImage();
    if (!image.isNull()) {
        const QRectF area = imageFrame();
        const QSizeF size = imageNaturalSize();
        // The image keeps its natural size, centred on its inset frame, so insets move it but
        // never scale it. A left inset of 10 alone shifts it by 5.
        const QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
                            size.width(), size.height());
        p.drawImage(target, image);
    }
    const QString title = currentTitle();
    if (!title.isEmpty()) {
        p.setFont(m_titleFont);
        p.setPen(titleColorForState(currentState()));
        const QRectF area = titleFrame();
        // Insets can make the width negative, hence the floor at 0. The extra 1 keeps a title that
        // just fits from being elided over rounding.
        const QString shown = QFontMetricsF(m_titleFont).elidedText(title, Qt::ElideRight, std::max(area.width(), 0.0) + 1);
        p.drawText(area, Qt::AlignCenter, shown);
    }
    if (m_borderWidth > 0) {
        // The clip has to go before the border is drawn, or it would also cut the stroke along the
        // rounded edge.
        p.setClipping(false);
        QNLine::strokeBorder(p, QRectF(rect()), m_cornerRadius, m_borderWidth, m_borderColor);
    }
}

bool QNButton::hitButton(const QPoint &pos) const
{
    // QAbstractButton asks this while handling the mouse, so the enlarged rectangle, not rect(),
    // decides whether a press or release counts.
    return UIButton_Block::enlargedRect(this).contains(QPointF(pos));
}

#include "moc_QNButton.cpp"
