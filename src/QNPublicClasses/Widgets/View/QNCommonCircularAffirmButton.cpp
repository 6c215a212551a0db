/*
 * Paints a button whose background and title are clipped to a rounded outline, and sets up the
 * titles, colours and tap callback it works with. Construction fixes the geometry first and the
 * corner radius second, then hands titles and colours over per control state. When painting, the
 * image, title and title colour for the current state are read back from the base class, so a
 * change of state needs no bookkeeping here.
 */
#include "QNCommonCircularAffirmButton.h"

#include "QNBarsStyle.h"
#include "UIButton_Block.h"

#include <QPainter>
#include <QPainterPath>

QNCommonCircularAffirmButton::QNCommonCircularAffirmButton(const QRect &frame, QWidget *parent) : QNButton(parent)
{
    setGeometry(frame);
    round();
}

QNCommonCircularAffirmButton::QNCommonCircularAffirmButton(
    const QRect &frame, const QString &defaultTitle, const QString &disabledTitle,
    const std::optional<QColor> &defaultBgColor, const std::optional<QColor> &disabledBgColor,
    const std::optional<QColor> &defaultTitleColor, const std::optional<QColor> &disabledTitleColor,
    ActionBlock actionBlock, QWidget *parent)
    : QNButton(parent)
{
    setGeometry(frame);
    // Must follow setGeometry(), because the radius is taken from the height in force at this
    // moment.
    round();
    const QColor disabledTitleShown = disabledTitleColor.value_or(QColor(Qt::white));
    const QColor normalBackground = defaultBgColor.value_or(QNBarsStyle::theme(QNBarsStyle::kBrandColorId));
    const QColor disabledBackground = disabledBgColor.value_or(QNBarsStyle::hex(QNBarsStyle::kDisabledHex));
    setTitle(defaultTitle, QNControlState::Normal);
    if (!disabledTitle.isEmpty())
        setTitle(disabledTitle, QNControlState::Disabled);
    UIButton_Block::setBackgroundColor(this, normalBackground, QNControlState::Normal);
    UIButton_Block::setBackgroundColor(this, disabledBackground, QNControlState::Disabled);
    // Without a normal title colour the button's own default stays.
    if (defaultTitleColor)
        setTitleColor(*defaultTitleColor, QNControlState::Normal);
    setTitleColor(disabledTitleShown, QNControlState::Disabled);
    // An empty callback is not registered, since calling an empty std::function throws.
    if (actionBlock)
        UIButton_Block::setActionBlock(this, std::move(actionBlock));
}

QNCommonCircularAffirmButton *QNCommonCircularAffirmButton::circularAffirmButtonWithFrame(
    const QRect &frame, const QString &defaultTitle, const QString &disabledTitle,
    const std::optional<QColor> &defaultBgColor, const std::optional<QColor> &disabledBgColor,
    const std::optional<QColor> &defaultTitleColor, const std::optional<QColor> &disabledTitleColor,
    ActionBlock actionBlock, QWidget *parent)
{
    return new QNCommonCircularAffirmButton(frame, defaultTitle, disabledTitle, defaultBgColor, disabledBgColor,
                                            defaultTitleColor, disabledTitleColor, std::move(actionBlock), parent);
}

// A button 44 high gets radius 22. If it later grows to 60 the radius stays 22, which leaves a
// straight stretch of 16 at each end.
void QNCommonCircularAffirmButton::round() { m_cornerRadius = height() / 2.0; }

// Sets just these three colours; the titles, the callback, the radius and the disabled title
// colour are not touched.
void QNCommonCircularAffirmButton::defaultSetting()
{
    UIButton_Block::setBackgroundColor(this, QNBarsStyle::theme(QNBarsStyle::kBrandColorId), QNControlState::Normal);
    UIButton_Block::setBackgroundColor(this, QNBarsStyle::hex(QNBarsStyle::kDisabledHex), QNControlState::Disabled);
    setTitleColor(Qt::white, QNControlState::Normal);
}

void QNCommonCircularAffirmButton::paintEvent(QPaintEvent *event)
{
    // A button made with no height has radius 0 and is left to the base class. That call comes
    // before a QPainter is opened here, as two painters may not be active on one widget at once.
    if (m_cornerRadius <= 0) {
        QNButton::paintEvent(event);
        return;
    }
    // Clip the whole button (background and title) to the rounded shape.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.setClipPath(clip);
    const QImage background = currentBackgroundImage();
    if (!background.isNull())
        painter.drawImage(QRectF(rect()), background);
    const QString title = currentTitle();
    if (!title.isEmpty()) {
        painter.setFont(titleFont());
        painter.setPen(titleColorForState(currentState()));
        painter.drawText(titleFrame(), Qt::AlignCenter, title);
    }
}

#include "moc_QNCommonCircularAffirmButton.cpp"
