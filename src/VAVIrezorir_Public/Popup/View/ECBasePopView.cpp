/*
 * Lays out a sheet of background, header with handle, and content area, and turns mouse drags on
 * it into pan reports for a callback. It does not move itself: a changed bottom constant or a
 * layout request from the content emits geometryNeedsUpdate(), and the receiver can read
 * preferredHeight() and the constant to place it. Each resize then runs layoutParts() again. A
 * drag keeps its press point, last point and last velocity between the mouse handlers.
 */
#include "ECBasePopView.h"

#include "PZThemeManager.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

namespace {
void ecPopViewFill(QWidget *view, const QColor &color)
{
    // An invalid colour switches the fill off, leaving the part transparent.
    view->setAutoFillBackground(color.isValid());
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}
} // namespace

ECBasePopView::ECBasePopView(QWidget *parent)
    : QWidget(parent)
{
    // The background is the first child: a drag is measured against its height.
    m_bgView = new QWidget(this);
    m_headerView = new QWidget(this);
    // A child of the header, so its position in layoutParts() is relative to the header and it
    // moves with it.
    m_sliderView = new QWidget(m_headerView);
    m_contentView = new QWidget(this);
    m_contentView->installEventFilter(this);
    setBgViewColor(Qt::white);
    setHeaderViewColor(Qt::white);
    setSliderViewColor(PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
    setContentViewColor(Qt::white);
    layoutParts();
}

void ECBasePopView::onGeestureAction(const ECPanGesture &gesture)
{
    if (m_onGestureBlock)
        m_onGestureBlock(gesture);
}

void ECBasePopView::setPopViewBottomConstraints(double constant)
{
    // An unchanged value emits nothing, which spares the receiver a needless placement.
    if (m_bottomConstant == constant)
        return;
    m_bottomConstant = constant;
    emit geometryNeedsUpdate();
}

void ECBasePopView::setBgViewColor(const QColor &color)
{
    m_bgViewColor = color;
    ecPopViewFill(m_bgView, color);
}

void ECBasePopView::setHeaderViewColor(const QColor &color)
{
    m_headerViewColor = color;
    ecPopViewFill(m_headerView, color);
}

void ECBasePopView::setSliderViewColor(const QColor &color)
{
    m_sliderViewColor = color;
    ecPopViewFill(m_sliderView, color);
}

void ECBasePopView::setContentViewColor(const QColor &color)
{
    m_contentViewColor = color;
    ecPopViewFill(m_contentView, color);
}

int ECBasePopView::preferredHeight() const
{
    int content = 0;
    // Children overlap in the content area, so the tallest one counts, not the sum. A child fixed
    // at 776 points gives 24 + 776 = 800; one without a fixed height counts with its size hint,
    // and a negative hint leaves the result at 0.
    for (QObject *child : m_contentView->children()) {
        auto *view = qobject_cast<QWidget *>(child);
        // isHidden() is used rather than visibility, so children count even while the sheet itself
        // is not on screen yet.
        if (view && !view->isHidden())
            content = std::max(content, view->minimumHeight() == view->maximumHeight() ? view->maximumHeight()
                                                                                        : view->sizeHint().height());
    }
    return kHeaderHeight + content;
}

void ECBasePopView::layoutParts()
{
    m_bgView->setGeometry(rect());
    m_headerView->setGeometry(0, 0, width(), kHeaderHeight);
    // Centres the 36-point handle: in a sheet 400 points wide it starts at x = 182.
    m_sliderView->setGeometry((width() - 36) / 2, 10, 36, 4);
    // A sheet lower than its header gets an empty content area instead of a negative height.
    m_contentView->setGeometry(0, kHeaderHeight, width(), std::max(0, height() - kHeaderHeight));
    // Stretches every child widget over the whole content area; a child that needs its own
    // arrangement has to bring it inside itself.
    for (QObject *child : m_contentView->children())
        if (auto *view = qobject_cast<QWidget *>(child))
            view->setGeometry(m_contentView->rect());
}

void ECBasePopView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

bool ECBasePopView::eventFilter(QObject *watched, QEvent *event)
{
    // The content asked for another size (a fixed height set, a child added).
    if (watched == m_contentView && event->type() == QEvent::LayoutRequest)
        emit geometryNeedsUpdate();
    return QWidget::eventFilter(watched, event);
}

void ECBasePopView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // Global positions keep the translation right even when the sheet moves under the pointer
    // during the drag.
    m_pressGlobal = event->globalPosition();
    m_lastGlobal = m_pressGlobal;
    m_lastTimestamp = event->timestamp();
    m_velocity = QPointF();
    event->accept();
    onGeestureAction({ECPanGesture::State::Began, QPointF(), QPointF()});
}

void ECBasePopView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPointF global = event->globalPosition();
    const quint64 stamp = event->timestamp();
    // Timestamps are in milliseconds: 8 points in 16 ms give 500 points per second. Two events
    // with the same stamp keep the previous velocity, which also avoids dividing by zero.
    if (stamp > m_lastTimestamp)
        m_velocity = (global - m_lastGlobal) * (1000.0 / double(stamp - m_lastTimestamp));
    m_lastGlobal = global;
    m_lastTimestamp = stamp;
    event->accept();
    onGeestureAction({ECPanGesture::State::Changed, global - m_pressGlobal, m_velocity});
}

void ECBasePopView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    event->accept();
    // Reports the velocity of the last measured move, as the release computes none of its own; a
    // press and release without movement ends with zero.
    onGeestureAction({ECPanGesture::State::Ended, event->globalPosition() - m_pressGlobal, m_velocity});
}

#include "moc_ECBasePopView.cpp"
