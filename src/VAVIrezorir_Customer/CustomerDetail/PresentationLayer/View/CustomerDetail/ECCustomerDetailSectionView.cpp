/*
 * Turns a left press and a release inside the header into one call of the owner's block, with the
 * header as sender and its operationType. The detail text doubles as the switch: onClickAction
 * reads it at the moment of the tap, so emptying or filling that label turns tapping off or on
 * without further state. The labels let mouse events through, so press and release reach the same
 * widget and m_pressed can link them.
 */
#include "ECCustomerDetailSectionView.h"

#include "ECCustomerDetailAttributedLabel.h"
#include "ECCustomerDetailStyle.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int kECSectionMargin = 15;
}

ECCustomerDetailSectionView::ECCustomerDetailSectionView(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new ECCustomerDetailAttributedLabel(this))
    , m_detailLabel(new QLabel(this))
{
    using namespace ECCustomerDetailStyle;
    ECCustomerDetailStyle::paint(this, Qt::white);
    m_titleLabel->setFont(ECCustomerDetailStyle::font(13));
    QPalette title = m_titleLabel->palette();
    title.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kTitleColor));
    m_titleLabel->setPalette(title);
    m_detailLabel->setTextFormat(Qt::PlainText);
    m_detailLabel->setFont(ECCustomerDetailStyle::font(13));
    QPalette detail = m_detailLabel->palette();
    detail.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kGreyColor));
    m_detailLabel->setPalette(detail);
    m_detailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both texts start empty.
    m_titleLabel->setText(QString());
    m_detailLabel->setText(QString());
    // Taps land on the header itself, whatever label lies under them.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_detailLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ECCustomerDetailSectionView *ECCustomerDetailSectionView::xibView(QWidget *parent)
{
    return new ECCustomerDetailSectionView(parent);
}

void ECCustomerDetailSectionView::onClickAction(QObject *sender)
{
    // A direct call from outside passes the same check as a tap.
    if (!QNString::isEmpty(m_detailLabel->text()) && onClickActionBlock)
        onClickActionBlock(sender, operationType);
}

void ECCustomerDetailSectionView::mousePressEvent(QMouseEvent *event)
{
    // Assigned on each press, so a press with another button also clears an earlier left press.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECCustomerDetailSectionView::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that took the press, even when the pointer has left it;
    // the rect check lets the user cancel by dragging away.
    const bool tap = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (tap)
        onClickAction(this);
}

void ECCustomerDetailSectionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int detailWidth = m_detailLabel->sizeHint().width() + 4;
    m_detailLabel->setGeometry(width() - kECSectionMargin - detailWidth, 0, detailWidth, height());
    // Three margins are taken off: left edge, gap between the texts, right edge. With width 375
    // and a detail 30 wide, the title spans 15 to 315 and the detail starts at 330.
    m_titleLabel->setGeometry(kECSectionMargin, 0, qMax(0, width() - 3 * kECSectionMargin - detailWidth), height());
}

#include "moc_ECCustomerDetailSectionView.cpp"
