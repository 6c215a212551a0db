/*
 * Draws a narrow "more" tile, a background with a two-character label and an arrow to its left,
 * and emits tapped() for a left click. The child widgets are made once by lazy getters and placed
 * again at each resize. They let mouse events through, so press and release reach the tile itself.
 */
#include "GCMainMoreView.h"

#include "GuideMainStyle.h"
#include "PZThemeManager.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTransform>

GCMainMoreView::GCMainMoreView(QWidget *parent) : QWidget(parent)
{
    // The background comes first because later siblings are stacked above it. All three must exist
    // before layoutTile, which uses the members directly.
    bgView();
    titleLabel();
    iconImg();
    layoutTile();
}

QWidget *GCMainMoreView::bgView()
{
    if (!m_bgView) {
        m_bgView = new QWidget(this);
        m_bgView->setAttribute(Qt::WA_StyledBackground);
        m_bgView->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_bgView->setStyleSheet(
            QStringLiteral("background: %1;").arg(PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")).name()));
    }
    return m_bgView;
}

QLabel *GCMainMoreView::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(QStringLiteral("更多"), this);
        m_titleLabel->setAlignment(Qt::AlignCenter);
        // 15 points wide with wrapping: the two characters stand one above the other.
        m_titleLabel->setWordWrap(true);
        m_titleLabel->setFont(GuideMainStyle::bold(13));
        m_titleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(GuideMainStyle::kFaintText)));
        m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return m_titleLabel;
}

QLabel *GCMainMoreView::iconImg()
{
    if (!m_iconImg) {
        m_iconImg = new QLabel(this);
        // Drawn for 15 × 15 points: scaling the picture to 15 pixels kept its two pixels a point
        // and drew the arrow at half its size.
        const QImage arrow = QNImageAsset::imageNamed(QStringLiteral("GC_WB_MyTask_Arrow"), QSize(15, 15));
        // The half turn makes the arrow picture point the opposite way.
        m_iconImg->setPixmap(QPixmap::fromImage(arrow.transformed(QTransform().rotate(180))));
        m_iconImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return m_iconImg;
}

void GCMainMoreView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTile();
}

void GCMainMoreView::layoutTile()
{
    m_bgView->setGeometry(rect());
    // For a tile of 60 × 100 the centre is (34, 50), shifted 4 to the right. The label then starts
    // at (27, 30), as 15 / 2 is 7 in integers, and the arrow at (9, 42), 3 points left of the
    // label.
    const int centreX = width() / 2 + 4;
    const int centreY = height() / 2;
    m_titleLabel->setGeometry(centreX - 15 / 2, centreY - 20, 15, 40);
    m_iconImg->setGeometry(m_titleLabel->x() - 3 - 15, m_titleLabel->geometry().center().y() - 7, 15, 15);
}

void GCMainMoreView::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button clears the flag, so only a left press can start a tap.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void GCMainMoreView::mouseReleaseEvent(QMouseEvent *event)
{
    // The release arrives here even when the pointer has left the tile, so dragging out before
    // letting go cancels the tap.
    const bool inside = rect().contains(event->position().toPoint());
    if (m_pressed && inside && event->button() == Qt::LeftButton)
        emit tapped();
    m_pressed = false;
    event->accept();
}

#include "moc_GCMainMoreView.cpp"
