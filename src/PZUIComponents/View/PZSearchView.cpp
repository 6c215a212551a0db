/*
 * Builds its buttons and search bar on first request and keeps them in guarded pointers that turn
 * null when a part is deleted. The full constructor stores the images and placeholder, asks for
 * the parts and then places them; the blank one only takes a frame. A layout, started by a resize,
 * a new search bar or a direct call, gets its frames from PZSearchLayout and moves just the parts
 * that exist. Taps go through one stored block, looked up at tap time.
 */
#include "PZSearchView.h"

#include "PZFrame.h"

#include "PZButton.h"
#include "PZSearchBar.h"
#include "UIView_PZ.h"

#include <cmath>

namespace {
using PZFrame::placed;
} // namespace

PZSearchView::PZSearchView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PZSearchView"));
    setFrame(frame);
}

PZSearchView::PZSearchView(const QRectF &frame, const QString &placeholder, const QImage &leftImage,
                           const std::optional<QList<QImage>> &rightImages, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PZSearchView"));
    setFrame(QRectF(frame.x(), frame.y(), frame.width(), PZSearchLayout::searchViewHeight));
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    // These three must be set before the accessors below run, as each part reads its image or
    // placeholder once, when it is made.
    m_placeholder = placeholder;
    m_leftImage = leftImage;
    m_rightImages = rightImages;
    leftBtn();
    rightBtn1();
    rightBtn2();
    searchBar();
    // Needed here because the parts did not exist when setFrame ran, and Qt holds back the resize
    // event of a hidden widget until it is shown.
    updateSubViewFrame(QRectF(rect()));
}

PZButton *PZSearchView::makeButton(const QImage &image, int index)
{
    auto *button = new PZButton(QRectF(), this);
    UIView_PZ::setBackgroundColor(button, std::nullopt);
    PZImage pz;
    pz.image = image;
    button->setBackgroundImage(pz, UIControlState::normal);
    button->setBackgroundImage(pz, UIControlState::selected);
    button->setVisible(!image.isNull());
    // The button does not keep the view alive; a tap after the view is gone does nothing.
    QPointer<PZSearchView> self(this);
    button->setActionBlock([self, index](PZButton *tapped, int) {
        if (self && self->m_btnActionBlock)
            self->m_btnActionBlock(tapped, index);
    });
    return button;
}

PZButton *PZSearchView::leftBtn()
{
    if (!m_leftBtn) {
        m_leftBtn = makeButton(m_leftImage, 0);
        m_leftBtn->setObjectName(QStringLiteral("PZSearchLeftBtn"));
    }
    return m_leftBtn;
}

PZButton *PZSearchView::rightBtn1()
{
    if (!m_rightBtn1) {
        const QImage image = m_rightImages && !m_rightImages->isEmpty() ? m_rightImages->at(0) : QImage();
        m_rightBtn1 = makeButton(image, 1);
        m_rightBtn1->setObjectName(QStringLiteral("PZSearchRightBtn1"));
        // Hidden only for a missing list, so that an image list of nulls still reserves it.
        m_rightBtn1->setVisible(m_rightImages && !m_rightImages->isEmpty());
    }
    return m_rightBtn1;
}

PZButton *PZSearchView::rightBtn2()
{
    // A list of one image shows the first right button and hides this one; a null second image
    // still counts, since only the list's size is tested.
    if (!m_rightBtn2) {
        const bool two = m_rightImages && m_rightImages->size() >= 2;
        m_rightBtn2 = makeButton(two ? m_rightImages->at(1) : QImage(), 2);
        m_rightBtn2->setObjectName(QStringLiteral("PZSearchRightBtn2"));
        m_rightBtn2->setVisible(two);
    }
    return m_rightBtn2;
}

PZSearchBar *PZSearchView::searchBar()
{
    if (!m_searchBar) {
        auto *bar = new PZSearchBar(QRectF(0, 0, 0, 0), m_placeholder, this);
        bar->setRightIconImage(QImage());
        bar->show();
        m_searchBar = bar;
    }
    return m_searchBar;
}

// Null is accepted: the next searchBar() call then makes a new bar, which keeps an empty frame
// until the next layout.
void PZSearchView::setSearchBar(PZSearchBar *searchBar)
{
    m_searchBar = searchBar;
    if (searchBar && searchBar->parentWidget() != this)
        searchBar->setParent(this);
    updateSubViewFrame(QRectF(rect()));
}

void PZSearchView::updateSubViewFrame(const QRectF &superViewBounds)
{
    // The members are used instead of the accessors, so that a layout never creates a part.
    m_frames = PZSearchLayout::searchView(superViewBounds, m_btnWidth);
    if (m_leftBtn)
        m_leftBtn->setFrame(m_frames.leftBtn);
    if (m_rightBtn1)
        m_rightBtn1->setFrame(m_frames.rightBtn1);
    if (m_rightBtn2)
        m_rightBtn2->setFrame(m_frames.rightBtn2);
    if (m_searchBar)
        m_searchBar->setFrame(m_frames.searchBar);
}

void PZSearchView::setFrame(const QRectF &frame)
{
    m_frame = frame;
    setGeometry(placed(frame));
}

void PZSearchView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateSubViewFrame(QRectF(rect()));
}

#include "moc_PZSearchView.cpp"
