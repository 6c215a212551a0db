/*
 * Lays out a white card with a picture inside it and turns a left-button release over the widget
 * into tapped(). The two views are built once, setActivityImageUrl() hands an address to the
 * picture view, and each resize works out both rectangles again from the screen width and the
 * widget's own height.
 */
#include "ECGroupActivityListHeaderView.h"

#include "PZImageView.h"
#include "QNScreen.h"
#include "QNStylePalette.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"

#include <QMouseEvent>

ECGroupActivityListHeaderView::ECGroupActivityListHeaderView(QWidget *parent) : QWidget(parent)
{
    m_backgroundView = new QWidget(this);
    QNStylePalette::setBackground(m_backgroundView, Qt::white);
    // The card and the picture let mouse events through, so a release anywhere on them reaches
    // this widget with a position in its own coordinates.
    m_backgroundView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imageView = new PZImageView(m_backgroundView);
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ECGroupActivityListHeaderView::~ECGroupActivityListHeaderView() = default;

void ECGroupActivityListHeaderView::setActivityImageUrl(const QString &activityImageUrl)
{
    if (QNString::isEmpty(activityImageUrl))
        return;
    m_activityImageUrl = activityImageUrl;
    UIImageView_QNExtension::qn_setImageWithURLString(m_imageView, activityImageUrl);
}

void ECGroupActivityListHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Sized by the screen like the cards under it, centred in whatever width the list gives.
    const int screen = int(QNScreen::mainScreenWidth());
    const int cardWidth = qMax(0, screen - 20);
    // On a screen 375 wide with a banner 120 high, the card is 355 × 110 and the picture 335 × 90
    // at (10, 10) inside it. The qMax() calls keep sizes from going negative while the widget is
    // still very small.
    const int cardHeight = qMax(0, height() - 10);
    m_backgroundView->setGeometry((width() - cardWidth) / 2, 0, cardWidth, cardHeight);
    const int imageWidth = qMax(0, screen - 40);
    m_imageView->setGeometry((cardWidth - imageWidth) / 2, 10, imageWidth, qMax(0, cardHeight - 20));
}

void ECGroupActivityListHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that got the press even when the pointer has left it, so
    // the position is tested: sliding off before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}

#include "moc_ECGroupActivityListHeaderView.cpp"
