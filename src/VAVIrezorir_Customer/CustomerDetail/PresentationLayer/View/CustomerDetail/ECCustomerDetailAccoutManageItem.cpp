/*
 * Shows a value above its caption and reports a left click on the pair as a tap. Press and release
 * share m_pressed, and a completed tap calls the block set by the owner, passing the item itself.
 * The labels get their places in resizeEvent, so they follow whatever size the owner gives.
 */
#include "ECCustomerDetailAccoutManageItem.h"

#include "ECCustomerDetailStyle.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int kECAccountValueTop = 14;
constexpr int kECAccountValueHeight = 22;
constexpr int kECAccountTitleGap = 4;
constexpr int kECAccountTitleHeight = 17;

void ecAccountLabelColour(QLabel *label, const char *hex)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(hex));
    label->setPalette(palette);
}
} // namespace

ECCustomerDetailAccoutManageItem::ECCustomerDetailAccoutManageItem(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_detailLabel(new QLabel(this))
{
    for (QLabel *label : {m_titleLabel, m_detailLabel}) {
        // Texts containing markup are shown literally instead of being rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        // The item answers the tap, not its labels.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_titleLabel->setFont(ECCustomerDetailStyle::font(18, true));
    ecAccountLabelColour(m_titleLabel, ECCustomerDetailStyle::kTitleColor);
    m_detailLabel->setFont(ECCustomerDetailStyle::font(12));
    ecAccountLabelColour(m_detailLabel, ECCustomerDetailStyle::kGreyColor);
    setCursor(Qt::PointingHandCursor);
}

ECCustomerDetailAccoutManageItem *ECCustomerDetailAccoutManageItem::xibView(QWidget *parent)
{
    return new ECCustomerDetailAccoutManageItem(parent);
}

void ECCustomerDetailAccoutManageItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Accepting the press makes this widget receive the matching release, even when the pointer
    // has left it by then.
    m_pressed = true;
    event->accept();
}

void ECCustomerDetailAccoutManageItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the item before letting go cancels the tap. The flag is cleared before the
    // callback runs, so a handler finds the press already finished.
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (tapped)
        onClickTapAction();
}

void ECCustomerDetailAccoutManageItem::onClickTapAction()
{
    if (onClickTapActionBlock)
        onClickTapActionBlock(this);
}

void ECCustomerDetailAccoutManageItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(0, kECAccountValueTop, width(), kECAccountValueHeight);
    // The caption starts at 14 + 22 + 4 = 40 and ends at 57, which leaves 18 below it in an item
    // 75 high.
    m_detailLabel->setGeometry(0, kECAccountValueTop + kECAccountValueHeight + kECAccountTitleGap, width(),
                              kECAccountTitleHeight);
}

#include "moc_ECCustomerDetailAccoutManageItem.cpp"
