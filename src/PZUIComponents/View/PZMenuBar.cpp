#include "PZMenuBar.h"

#include "UIColor_PZ.h"
#include "UIFont_PZ.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

PZMenuBar::PZMenuBar(const QRect &frame, PZMenuItemEqualSpace mode, QWidget *parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_selectedFont(UIFont_PZ::barndMediumFont(15))
    , m_selectedColor(UIColor_PZ::shex(QStringLiteral("212121")))
    , m_normalFont(UIFont_PZ::barndFont(15))
    , m_normalColor(UIColor_PZ::shex(QStringLiteral("666666")))
    , m_lineColor(UIColor_PZ::brandColor())
{
    setGeometry(frame);
}

PZMenuBar *PZMenuBar::barWithFrame(const QRect &frame, int itemEqualSpace)
{
    return new PZMenuBar(frame, itemEqualSpace == 1 ? PZMenuItemEqualSpace::equalWidth
                                                    : PZMenuItemEqualSpace::titleWidth);
}

void PZMenuBar::setItemSpace(double space) { m_itemSpace = space; relayout(); }
void PZMenuBar::setMinItemSize(const QSizeF &size) { m_minItemSize = size; relayout(); }
void PZMenuBar::setItemTitleSpace(double space) { m_itemTitleSpace = space; relayout(); }
void PZMenuBar::setSelectedTitleFont(const QFont &font) { m_selectedFont = font; relayout(); }
void PZMenuBar::setSelectedTitleColor(const QColor &color) { m_selectedColor = color; update(); }
void PZMenuBar::setNormalTitleFont(const QFont &font) { m_normalFont = font; relayout(); }
void PZMenuBar::setNormalTitleColor(const QColor &color) { m_normalColor = color; update(); }
void PZMenuBar::setSelectedlineSize(const QSizeF &size) { m_lineSize = size; update(); }
void PZMenuBar::setSelectedLineCornerRadius(double radius) { m_lineRadius = radius; update(); }
void PZMenuBar::setSelectedLineSpace(double space) { m_lineSpace = space; update(); }
void PZMenuBar::setSelectedLineColor(const QColor &color) { m_lineColor = color; update(); }
void PZMenuBar::setBackgroundColor(const QColor &color) { m_backgroundColor = color; update(); }
void PZMenuBar::setNormalBackgroundColor(const QColor &color) { m_normalBackgroundColor = color; update(); }
void PZMenuBar::setSelectedBackgroundColor(const QColor &color) { m_selectedBackgroundColor = color; update(); }

void PZMenuBar::updateWithTitleItems(const QStringList &titles) { updateWithTitleItems(titles, 0); }

void PZMenuBar::updateWithTitleItems(const QStringList &titles, int selected)
{
    if (titles.isEmpty()) {
        m_lineHidden = true;
        update();
        return;
    }
    m_titles = titles;
    m_selected = (selected >= 0 && selected < titles.size()) ? selected : 0;
    m_lineHidden = false;
    relayout();
}

void PZMenuBar::didSelectItemAtIndex(int index)
{
    if (index < 0 || index >= m_titles.size())
        return;
    m_selected = index;
    m_lineHidden = false;
    update();
}

QRectF PZMenuBar::itemRect(int index) const
{
    return (index >= 0 && index < m_itemRects.size()) ? m_itemRects.at(index) : QRectF();
}

QRectF PZMenuBar::selectedLineRect() const
{
    if (m_lineHidden || m_selected < 0 || m_selected >= m_itemRects.size())
        return QRectF();
    const QRectF item = m_itemRects.at(m_selected);
    // The titles are centred in the height left above the line and its gap, so the line sits
    // at the bar's bottom edge whatever fonts the caller chose.
    const double y = height() - m_lineSize.height();
    return QRectF(item.center().x() - m_lineSize.width() / 2, y, m_lineSize.width(), m_lineSize.height());
}

QSize PZMenuBar::sizeHint() const
{
    const double right = m_itemRects.isEmpty() ? 0 : m_itemRects.last().right();
    return QSize(int(std::ceil(right)), int(std::ceil(m_minItemSize.height())));
}

double PZMenuBar::titleWidth(const QString &title) const
{
    // The wider of the two looks, so selecting an item never shifts its neighbours.
    return std::max(QFontMetricsF(m_normalFont).horizontalAdvance(title),
                    QFontMetricsF(m_selectedFont).horizontalAdvance(title));
}

void PZMenuBar::relayout()
{
    m_itemRects.clear();
    const int count = int(m_titles.size());
    if (count == 0) {
        update();
        return;
    }
    const double h = height();
    double x = 0;
    if (m_mode == PZMenuItemEqualSpace::equalWidth) {
        const double w = std::max(double(width()) / count, m_minItemSize.width());
        for (int i = 0; i < count; ++i) {
            m_itemRects << QRectF(x, 0, w, h);
            x += w + m_itemSpace;
        }
    } else {
        const double gap = m_itemSpace - 2 * m_itemTitleSpace;
        for (int i = 0; i < count; ++i) {
            const double w = titleWidth(m_titles.at(i)) + 2 * m_itemTitleSpace;
            m_itemRects << QRectF(x, 0, w, h);
            x += w + gap;
        }
    }
    update();
}

int PZMenuBar::itemAt(const QPointF &point) const
{
    for (int i = 0; i < m_itemRects.size(); ++i) {
        if (m_itemRects.at(i).contains(point))
            return i;
    }
    return -1;
}

void PZMenuBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_backgroundColor.isValid())
        p.fillRect(rect(), m_backgroundColor);
    const double titleAreaHeight = std::max(0.0, height() - m_lineSize.height() - m_lineSpace);
    for (int i = 0; i < m_titles.size() && i < m_itemRects.size(); ++i) {
        const bool selected = i == m_selected && !m_lineHidden;
        const QRectF item = m_itemRects.at(i);
        const QColor back = selected ? m_selectedBackgroundColor : m_normalBackgroundColor;
        if (back.isValid())
            p.fillRect(item, back);
        p.setFont(selected ? m_selectedFont : m_normalFont);
        p.setPen(selected ? m_selectedColor : m_normalColor);
        p.drawText(QRectF(item.x(), 0, item.width(), titleAreaHeight), Qt::AlignCenter, m_titles.at(i));
    }
    const QRectF line = selectedLineRect();
    if (!line.isEmpty()) {
        QPainterPath path;
        path.addRoundedRect(line, m_lineRadius, m_lineRadius);
        p.fillPath(path, m_lineColor);
    }
}

void PZMenuBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void PZMenuBar::mousePressEvent(QMouseEvent *event)
{
    m_pressed = itemAt(event->position());
    event->accept();
}

void PZMenuBar::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = itemAt(event->position());
    const bool tapped = index >= 0 && index == m_pressed;
    m_pressed = -1;
    event->accept();
    if (!tapped)
        return;
    // The owner hears of every tap first, also on the item already selected (pages use that to
    // reset their form), then the bar marks the item.
    if (m_action)
        m_action(index);
    didSelectItemAtIndex(index);
}
