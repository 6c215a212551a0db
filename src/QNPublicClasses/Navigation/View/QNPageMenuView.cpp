/*
 * Draws a row of equal-width tab titles and turns mouse and wheel input into a clicked index or a
 * sideways scroll. Painting and hit testing share one mapping between an item's index and its x
 * position, built from the margin, the item width and the scroll offset. Reloads, resizes and
 * wheel turns go through scrollTo(), which keeps the offset in range. A click is only reported by
 * signal; the highlight moves when setSelectedIndex() is called.
 */
#include "QNPageMenuView.h"

#include "QNKeptDrawing.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

QNPageMenuView::QNPageMenuView(QWidget *parent)
    : QWidget(parent)
{
}

namespace {
// Covers every field of Look; a field added there but not here would let reload() skip the repaint
// when only that field changes.
bool sameLook(const QNPageMenuView::Look &a, const QNPageMenuView::Look &b)
{
    return a.itemWidth == b.itemWidth && a.titleSizeNormal == b.titleSizeNormal
        && a.titleSizeSelected == b.titleSizeSelected && a.normalColor == b.normalColor
        && a.selectedColor == b.selectedColor && a.underline == b.underline && a.progressHeight == b.progressHeight
        && a.progressWidth == b.progressWidth && a.contentMargin == b.contentMargin;
}
} // namespace

void QNPageMenuView::reload(const QStringList &titles, const Look &look)
{
    // A page reloaded with the titles it shows (its tabs rebuilt on every answer) leaves the row
    // as it is drawn: only what changes is painted again.
    const bool changed = titles != m_titles || !sameLook(look, m_look);
    m_titles = titles;
    m_look = look;
    // The selection is kept by position, not by title: with index 2 selected and two titles left
    // it falls back to 0, with none left to -1.
    if (m_selected >= m_titles.size()) {
        m_selected = m_titles.isEmpty() ? -1 : 0;
        update();
    }
    // Fewer or narrower items can leave the old offset past the new end, so it is clamped again.
    scrollTo(m_offset);
    if (changed)
        update();
}

void QNPageMenuView::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_titles.size())
        return;
    if (index != m_selected) {
        m_selected = index;
        update();
    }
    // Runs for an unchanged index too, so selecting the current tab again brings it back into
    // view.
    ensureVisible(index);
}

bool QNPageMenuView::isScrollable() const
{
    return contentWidth() > width() + 0.5;
}

QRectF QNPageMenuView::itemRect(int index) const
{
    return QRectF(m_look.contentMargin + index * m_look.itemWidth - m_offset, 0, m_look.itemWidth, height());
}

QRectF QNPageMenuView::underlineRect() const
{
    if (!m_look.underline || m_selected < 0)
        return {};
    const QRectF item = itemRect(m_selected);
    return QRectF(item.center().x() - m_look.progressWidth / 2, height() - m_look.progressHeight,
                  m_look.progressWidth, m_look.progressHeight);
}

namespace {
// The exact bits go into the key, since a cast to an integer would merge widths that differ by a
// fraction.
qint64 menuBits(double value)
{
    qint64 bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(value));
    return bits;
}
} // namespace

void QNPageMenuView::paintEvent(QPaintEvent *event)
{
    // The row as drawn is kept by what it shows: a page of the same tabs built again draws its
    // titles once.
    QNKeptDrawing::Key key{m_titles.join(QChar(0)), font(), {}};
    key.values.reserve(m_titles.size() + 12);
    // The lengths tell lists apart when a title itself holds the null character used as separator.
    for (const QString &title : m_titles)
        key.values.append(title.size());
    key.values.append({m_selected, m_offset, menuBits(m_look.itemWidth), menuBits(m_look.titleSizeNormal),
                       menuBits(m_look.titleSizeSelected), qint64(m_look.normalColor.rgba64()),
                       qint64(m_look.selectedColor.rgba64()), m_look.underline ? 1 : 0,
                       menuBits(m_look.progressHeight), menuBits(m_look.progressWidth), menuBits(m_look.contentMargin)});
    QNKeptDrawing::paint(this, event, key, [this, event] { paintTitles(event); });
}

void QNPageMenuView::paintTitles(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the titles that reach what is repainted: a page of fifty tabs shows five. A title is
    // drawn within its item, and its glyphs reach at most a letter's size past it.
    const QRectF painted = QRectF(event->rect());
    for (int i = 0; i < m_titles.size(); ++i) {
        const bool selected = i == m_selected;
        const int pixelSize = int(std::lround(selected ? m_look.titleSizeSelected : m_look.titleSizeNormal));
        const double reach = std::max(pixelSize, 1);
        if (!itemRect(i).adjusted(-reach, -reach, reach, reach).intersects(painted))
            continue;
        QFont f = font();
        f.setPixelSize(pixelSize);
        p.setFont(f);
        p.setPen(selected ? m_look.selectedColor : m_look.normalColor);
        p.drawText(itemRect(i), Qt::AlignCenter, m_titles.at(i));
    }
    const QRectF line = underlineRect();
    if (!line.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_look.selectedColor);
        p.drawRoundedRect(line, line.height() / 2, line.height() / 2);
    }
}

void QNPageMenuView::mousePressEvent(QMouseEvent *event)
{
    m_pressedIndex = indexAt(event->position().x());
}

int QNPageMenuView::indexAt(double x) const
{
    // The inverse of itemRect(): with margin 10, item width 80 and offset 30, x = 100 gives 120
    // and so index 1, whose rectangle spans 60 to 140. Negative positions are turned away first
    // because the cast would round -5 / 80 to 0. The result can lie past the last title, so the
    // caller checks the upper end.
    const double along = x + m_offset - m_look.contentMargin;
    if (m_look.itemWidth <= 0 || along < 0)
        return -1;
    return int(along / m_look.itemWidth);
}

void QNPageMenuView::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = indexAt(event->position().x());
    // Press and release must hit the same item. Both in the leading margin give -1 twice, hence
    // the lower bound.
    if (index == m_pressedIndex && index >= 0 && index < m_titles.size())
        emit itemClicked(index);
    m_pressedIndex = -1;
}

void QNPageMenuView::wheelEvent(QWheelEvent *event)
{
    if (!isScrollable())
        return QWidget::wheelEvent(event);
    const QPoint delta = event->angleDelta();
    // An angle delta of 120 moves the row 30 pixels, towards the start when positive; a horizontal
    // delta wins over a vertical one.
    scrollTo(m_offset - (delta.x() != 0 ? delta.x() : delta.y()) / 4);
}

void QNPageMenuView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scrollTo(m_offset);
}

void QNPageMenuView::scrollTo(int offset)
{
    // Content 500.4 wide in a row of 300 allows offsets 0 to 201. The outer max keeps the upper
    // limit from falling below 0, which std::clamp requires.
    const int maxOffset = std::max(0, int(std::ceil(contentWidth())) - width());
    const int clamped = std::clamp(offset, 0, maxOffset);
    if (clamped == m_offset)
        return;
    m_offset = clamped;
    update();
}

void QNPageMenuView::ensureVisible(int index)
{
    const QRectF item = itemRect(index);
    // Scrolls just far enough: with items 80 wide, no margin, a row of 300 and offset 0, item 4
    // ends at 400 and the offset becomes 100.
    if (item.left() < 0)
        scrollTo(int(m_look.contentMargin + index * m_look.itemWidth));
    else if (item.right() > width())
        scrollTo(int(std::ceil(m_look.contentMargin + (index + 1) * m_look.itemWidth)) - width());
}

#include "moc_QNPageMenuView.cpp"
