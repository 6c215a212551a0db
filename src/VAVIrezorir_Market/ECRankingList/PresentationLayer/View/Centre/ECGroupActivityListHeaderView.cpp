#include "ECGroupActivityListHeaderView.h"

#include "PZImageView.h"
#include "UIImageView_QNExtension.h"

#include <QMouseEvent>

ECGroupActivityListHeaderView::ECGroupActivityListHeaderView(QWidget *parent) : QWidget(parent)
{
    m_imageView = new PZImageView(this);
    // The banner's picture is drawn with a margin on both sides, like the cards under it.
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ECGroupActivityListHeaderView::~ECGroupActivityListHeaderView() = default;

void ECGroupActivityListHeaderView::setActivityImageUrl(const QString &activityImageUrl)
{
    if (activityImageUrl.isEmpty())
        return;
    m_activityImageUrl = activityImageUrl;
    UIImageView_QNExtension::qn_setImageWithURLString(m_imageView, activityImageUrl);
}

void ECGroupActivityListHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_imageView->setGeometry(rect().adjusted(10, 10, -10, -10));
}

void ECGroupActivityListHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}
