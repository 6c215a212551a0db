/*
 * Turns a left press and a release inside the heading into one call of the owner's block.
 * mousePressEvent records the button in m_pressed, mouseReleaseEvent checks it with the position
 * and goes through onClickTapAction, which does nothing while no block is set. The tap does not
 * depend on the arrow's visibility.
 */
#include "ECMyCustomerDetailDistributionHeaderView.h"

#include "ECCustomerDetailStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int kECDistHeaderMargin = 15;
constexpr int kECDistArrow = 14;
}

ECMyCustomerDetailDistributionHeaderView::ECMyCustomerDetailDistributionHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_arrowImgView(new PZImageView(this))
{
    using namespace ECCustomerDetailStyle;
    ECCustomerDetailStyle::paint(this, Qt::white);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ECCustomerDetailStyle::font(15, true));
    QPalette pal = m_titleLabel->palette();
    pal.setColor(QPalette::WindowText, ECCustomerDetailStyle::hex(kTitleColor));
    m_titleLabel->setPalette(pal);
    // Without this and the same flag on the arrow, a child could take the press and m_pressed
    // would not be set.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every heading starts with the arrow image; the owner controls it through arrowImgView().
    m_arrowImgView->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_cell_arrow_right")));
    m_arrowImgView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ECMyCustomerDetailDistributionHeaderView *ECMyCustomerDetailDistributionHeaderView::xibView(QWidget *parent)
{
    return new ECMyCustomerDetailDistributionHeaderView(parent);
}

void ECMyCustomerDetailDistributionHeaderView::onClickTapAction()
{
    if (onClickTapActionBlock)
        onClickTapActionBlock();
}

void ECMyCustomerDetailDistributionHeaderView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECMyCustomerDetailDistributionHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = m_pressed && rect().contains(event->position().toPoint());
    // Cleared before the block runs, so one press yields at most one tap.
    m_pressed = false;
    event->accept();
    if (tap)
        onClickTapAction();
}

void ECMyCustomerDetailDistributionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // In a heading 375 wide and 40 high the arrow sits at x 346, y 13. The title spans 15 to 331,
    // one margin short of it, and this space stays reserved when the arrow is hidden.
    m_arrowImgView->setGeometry(width() - kECDistHeaderMargin - kECDistArrow, (height() - kECDistArrow) / 2, kECDistArrow,
                                kECDistArrow);
    m_titleLabel->setGeometry(kECDistHeaderMargin, 0, qMax(0, width() - 3 * kECDistHeaderMargin - kECDistArrow), height());
}

#include "moc_ECMyCustomerDetailDistributionHeaderView.cpp"
