/*
 * Shows a card-coloured strip with a close button centred vertically at its right end, and takes
 * itself down when that button is clicked.
 */
#include "ECPerformanceNoticeView.h"

#include "ECSalesDetailStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QResizeEvent>

namespace {
constexpr int kPnvCloseSide = 24;
} // namespace

ECPerformanceNoticeView::ECPerformanceNoticeView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    ECSalesDetailStyle::setBackground(this, ECSalesDetailStyle::cardGround());
    m_close = new QNButton(this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setImage(QNImageAsset::imageNamed(QStringLiteral("pzui_icon_close_gary"), QSize(16, 16)));
    connect(m_close, &QAbstractButton::clicked, this, [this] { closeAction(); });
}

void ECPerformanceNoticeView::closeAction()
{
    hide();
    setParent(nullptr);
    // The click is still being delivered by the button, a child of this view, so deletion waits
    // for the event loop. With the parent already cleared, this call is what frees the view.
    deleteLater();
}

void ECPerformanceNoticeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_close->setGeometry(width() - ECSalesDetailStyle::kSideInset - kPnvCloseSide, (height() - kPnvCloseSide) / 2, kPnvCloseSide,
                         kPnvCloseSide);
}

#include "moc_ECPerformanceNoticeView.cpp"
