/*
 * Shows an order's selection mark, time and status, and reports a tap through selectCallBack. It
 * does not change the selection itself: the mark follows the order's isSelect flag when loadData
 * runs, so a changed flag shows only after the next load. The owner sets the callback and reloads
 * the head after a pick.
 */
#include "ECAOLSectionHeaderView.h"

#include "ECApptHandleStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {
namespace Style = ECApptHandleStyle;
}

ECAOLSectionHeaderView::ECAOLSectionHeaderView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ECAOLSectionHeaderView"));
    Style::setBackground(this, Style::hex(Style::kWhite));
    m_selectImage = new QLabel(this);
    m_selectImage->setObjectName(QStringLiteral("selectImage"));
    m_timeLabel = new QLabel(this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setFont(Style::systemFont(13));
    Style::setTextColor(m_timeLabel, Style::theme(Style::kMainThreeId));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_statusLabel->setFont(Style::systemFont(13));
    Style::setTextColor(m_statusLabel, Style::theme(Style::kMainOneId));
}

// Returned without a parent, so the caller takes charge of it until it is placed in a table.
ECAOLSectionHeaderView *ECAOLSectionHeaderView::loadSectionHeaderView()
{
    return new ECAOLSectionHeaderView;
}

// A null order leaves the mark and both texts as they were, which matters for a reused head.
void ECAOLSectionHeaderView::loadData(const ECAsstOrderListDataInfoPtr &order)
{
    if (!order)
        return;
    // The name is kept beside the picture so that selectImageName() can tell which mark is shown,
    // which the pixmap itself cannot.
    m_selectImageName = order->isSelect ? QStringLiteral("EX_Publick_Select") : QStringLiteral("EX_Publick_UnSelect");
    m_selectImage->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageNamed(m_selectImageName, QSize(Style::kAolMarkSide, Style::kAolMarkSide))));
    m_timeLabel->setText(QStringLiteral("下单时间：%1").arg(order->createTimeStr()));
    m_statusLabel->setText(order->orderStatusName());
}

void ECAOLSectionHeaderView::selectAction()
{
    if (selectCallBack)
        selectCallBack();
}

// The press must be accepted here, or Qt would offer it to the parent and the release would not
// come to this widget.
void ECAOLSectionHeaderView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ECAOLSectionHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Counts as a tap only if the release is still inside the head.
    if (rect().contains(event->position().toPoint()))
        selectAction();
}

void ECAOLSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    const int side = Style::kAolMarkSide;
    m_selectImage->setGeometry(Style::kSide, (h - side) / 2, side, side);
    const int textLeft = Style::kSide + side + 10;
    // The time gives up 110 pixels on the right for the status column. On a narrow head the width
    // is clamped: with textLeft at 50 and a width of 150 the sum is -10, so 0 is used.
    m_timeLabel->setGeometry(textLeft, 0, std::max(0, width() - textLeft - 110), h);
    m_statusLabel->setGeometry(width() - Style::kSide - 100, 0, 100, h);
}

#include "moc_ECAOLSectionHeaderView.cpp"
