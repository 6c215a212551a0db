/*
 * Paints a rounded card and places the tip text and a close button on it. A click on the button
 * goes through didClickCloseButtonAction to closeBlock; the card does not hide or delete itself,
 * so taking it away is up to that callback.
 */
#include "ECCustomerGroupBottomTipView.h"

#include "ECMyCustomerStyle.h"
#include "QNElidedText.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

ECCustomerGroupBottomTipView::ECCustomerGroupBottomTipView(QWidget *parent)
    : QWidget(parent)
{
    m_tipLabel = new QLabel(this);
    m_tipLabel->setFont(ECMyCustomerStyle::systemFont(13));
    // On a narrow screen the tip ends in an ellipsis rather than cut mid-glyph.
    QNElidedText::setText(m_tipLabel, QStringLiteral("客群由管理员在后台设置，点击客群可查看其中的客户"));
    ECMyCustomerStyle::setTextColor(m_tipLabel, ECMyCustomerStyle::theme(ECMyCustomerStyle::kMainOneId));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("groupTipClose"));
    m_closeButton->setFlat(true);
    m_closeButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECCustomerGroup_tip_close")))));
    m_closeButton->setIconSize(QSize(16, 16));
    connect(m_closeButton, &QPushButton::clicked, this, [this] { didClickCloseButtonAction(m_closeButton); });
}

// The argument is not used, so a direct call may pass nullptr and has the same effect as a click.
void ECCustomerGroupBottomTipView::didClickCloseButtonAction(QPushButton *)
{
    if (closeBlock)
        closeBlock();
}

void ECCustomerGroupBottomTipView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The corners outside this path stay unpainted, so whatever lies behind the card shows there.
    path.addRoundedRect(QRectF(rect()), ECMyCustomerStyle::kTipRadius, ECMyCustomerStyle::kTipRadius);
    painter.setClipPath(path);
    painter.fillPath(path, ECMyCustomerStyle::theme(ECMyCustomerStyle::kWhiteId));
}

void ECCustomerGroupBottomTipView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The button is a square as high as the card. At 345 by 36 it starts at 309, exactly where the
    // label, 297 wide from 12, ends.
    const int side = height();
    m_tipLabel->setGeometry(12, 0, std::max(0, width() - 12 - side), height());
    m_closeButton->setGeometry(width() - side, 0, side, side);
}

#include "moc_ECCustomerGroupBottomTipView.cpp"
