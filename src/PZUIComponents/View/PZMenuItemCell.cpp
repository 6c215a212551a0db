/*
 * Creates a tab's button, badge and image view on demand and sorts mouse input into taps and
 * horizontal drag steps. The constructor runs the three accessors once, so later calls return the
 * same children until a setter swaps one. Children made here ignore the mouse, which lets press,
 * move and release reach the cell itself. A press records its position, moves decide whether it
 * has become a drag, and the release calls tapped only if it has not.
 */
#include "PZMenuItemCell.h"

#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QMouseEvent>

namespace {
// Movement past which a press becomes a drag of the row rather than a tap.
constexpr double kMenuCellDragThreshold = 8;
} // namespace

PZMenuItemCell::PZMenuItemCell(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
    , m_initialBounds(0, 0, frame.width(), frame.height())
{
    setGeometry(frame.toRect());
    // Order of creation is the stacking order: image, badge above it, title button on top.
    imageView();
    unReadLabel();
    titleBtn()->raise();
}

QString PZMenuItemCell::reuseIdentifier() { return QStringLiteral("PZMenuItemCell_ReuseIdentifier"); }

PZButton *PZMenuItemCell::titleBtn()
{
    if (!m_titleBtn) {
        m_titleBtn = new PZButton(QRectF(), this);
        m_titleBtn->titleLabel()->setAlignment(Qt::AlignCenter);
        UIView_PZ::setBackgroundColor(m_titleBtn, std::nullopt);
        // Taps go to the cell, which selects the tab.
        m_titleBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_titleBtn->setCheckable(true);
        m_titleBtn->show();
    }
    return m_titleBtn;
}

void PZMenuItemCell::setTitleBtn(PZButton *button)
{
    // Assigning the current button again must stop here, since the delete below would destroy the
    // very object being kept. After a null assignment the next titleBtn() call builds a default
    // button.
    if (button == m_titleBtn)
        return;
    delete m_titleBtn;
    m_titleBtn = button;
    if (button) {
        button->setParent(this);
        button->show();
        button->raise();
    }
}

PZLabel *PZMenuItemCell::unReadLabel()
{
    if (!m_unReadLabel) {
        m_unReadLabel = new PZLabel(QRectF(), this);
        m_unReadLabel->setAlignment(Qt::AlignCenter);
        m_unReadLabel->setTextColor(QColor(Qt::white));
        QFont font(UIFont_PZ::systemFontFamily());
        font.setPixelSize(12);
        m_unReadLabel->setFont(font);
        m_unReadLabel->setBackgroundColor(QColor(Qt::red));
        m_unReadLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        // An explicit hide keeps the badge from appearing together with the cell when the row is
        // shown.
        m_unReadLabel->hide();
    }
    return m_unReadLabel;
}

void PZMenuItemCell::setUnReadLabel(PZLabel *label)
{
    if (label == m_unReadLabel)
        return;
    delete m_unReadLabel;
    m_unReadLabel = label;
    if (label)
        label->setParent(this);
}

PZImageView *PZMenuItemCell::imageView()
{
    if (!m_imageView) {
        m_imageView = new PZImageView(this);
        m_imageView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
        // The cell's bounds when it was made; the frame is not changed afterwards.
        m_imageView->setGeometry(m_initialBounds.toRect());
        m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_imageView->hide();
    }
    return m_imageView;
}

void PZMenuItemCell::setImageView(PZImageView *view)
{
    if (view == m_imageView)
        return;
    delete m_imageView;
    m_imageView = view;
    if (view)
        view->setParent(this);
}

void PZMenuItemCell::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressGlobal = m_lastGlobal = event->globalPosition();
    event->accept();
}

void PZMenuItemCell::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF global = event->globalPosition();
    // Distance is measured from the press and only sideways, and the flag then holds until the
    // next press. With a press at x 100, a move to 106 is no drag; a further move to 110 is 10
    // away, starts one and hands on 110 - 106 = 4.
    if (!m_dragging && std::abs(global.x() - m_pressGlobal.x()) > kMenuCellDragThreshold)
        m_dragging = true;
    // Global positions: the cell moves under the finger while the row scrolls.
    if (m_dragging && dragged)
        dragged(global.x() - m_lastGlobal.x());
    m_lastGlobal = global;
    event->accept();
}

void PZMenuItemCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    event->accept();
    // A drag, or a release outside the cell, ends the press without a tap.
    if (m_dragging || !rect().contains(event->position().toPoint()))
        return;
    if (tapped)
        tapped();
}

#include "moc_PZMenuItemCell.cpp"
