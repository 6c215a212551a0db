#pragma once
// The calendar's month grid: a vertically scrolling flow of sections, each a 40-point header
// over rows of seven equal day cells. Only the cells and headers in view exist; they are
// reused as the grid scrolls. The header of the top section stays pinned to the top until the
// next section pushes it away, and a section's header counts as displayed while any part of
// that section is in view.
//
// Input: a press and release on an enabled day cell selects it; a drag or a wheel turn
// scrolls. Cells and headers ignore the mouse, so presses reach the grid. The offset is kept
// within the content. GUI thread; owned by the calendar view.

#include <QHash>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QWidget>

#include <functional>

class PZCalendarDayCell;
class PZCalendarYearMonthView;

class PZCalendarCollectionView : public QWidget
{
    Q_OBJECT
public:
    explicit PZCalendarCollectionView(QWidget *parent = nullptr);

    // Data source and delegate.
    std::function<int()> numberOfSectionsBlock;
    std::function<int(int section)> numberOfItemsBlock;
    std::function<void(PZCalendarDayCell *cell, int section, int item)> cellForItemBlock;
    std::function<void(PZCalendarYearMonthView *header, int section)> headerForSectionBlock;
    std::function<void(int section, int item)> didSelectItemBlock;
    std::function<void(int section)> willDisplayHeaderBlock;
    std::function<void(int section)> didEndDisplayingHeaderBlock;
    std::function<void()> willBeginDraggingBlock;
    std::function<void()> didScrollBlock;

    // Layout: item size, left and right section insets, header height. Set before reloadData().
    void setItemSize(const QSizeF &size);
    QSizeF itemSize() const { return m_itemSize; }
    void setSectionInset(double left, double right);
    void setHeaderHeight(double height) { m_headerHeight = height; }

    // Asks the data source again and redraws every cell in view.
    void reloadData();
    QPointF contentOffset() const { return m_offset; }
    // Moves the content (kept within it) and reports the scroll before the display changes.
    void setContentOffset(const QPointF &offset);
    // Puts item `item` of `section` at the top of the view.
    void scrollToItemAtTop(int section, int item);
    double contentHeight() const;

    QRectF itemFrame(int section, int item) const;
    double sectionTop(int section) const;
    // The cell or header in view, or null.
    PZCalendarDayCell *cellForItem(int section, int item) const;
    PZCalendarYearMonthView *headerForSection(int section) const;
    QList<int> displayedHeaderSections() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static quint64 key(int section, int item) { return (quint64(quint32(section)) << 32) | quint32(item); }
    double sectionHeight(int section) const;
    double clampedY(double y) const;
    void layoutVisible();
    PZCalendarDayCell *dequeueCell();

    QSizeF m_itemSize{1, 54};
    double m_insetLeft = 0;
    double m_insetRight = 0;
    double m_headerHeight = 40;
    QList<int> m_itemCounts;
    QList<double> m_sectionTops; // one more than the sections: the last is the content height
    QPointF m_offset;

    QHash<quint64, PZCalendarDayCell *> m_visibleCells;
    QList<PZCalendarDayCell *> m_freeCells;
    QHash<int, PZCalendarYearMonthView *> m_visibleHeaders;
    QList<PZCalendarYearMonthView *> m_freeHeaders;
    QSet<int> m_displayedHeaders;

    QPointF m_pressPos;
    QPointF m_lastDragPos;
    bool m_pressed = false;
    bool m_dragging = false;
};
