#pragma once
// The horizontal paging collection of the media preview: one page per item, each as wide as
// the pager. Only the pages that lie (partly) on screen exist; a page is made when it comes on
// screen and deleted when it leaves, with the display callbacks around both. A drag moves the
// pages (the page under the finger may take it first, to pan a zoomed picture); on release
// they settle on a whole page. A press and release without a drag is a tap on the page. GUI
// thread; owns its pages.

#include <QMap>
#include <QPointF>
#include <QWidget>

#include <functional>

class QVariantAnimation;

// What the pager asks of a page beyond being a widget.
class ECMImagePreviewPage
{
public:
    virtual ~ECMImagePreviewPage() = default;
    // A tap at `pos` (page coordinates).
    virtual void pageTapped(QPoint pos) { Q_UNUSED(pos); }
    // Takes what it can of a drag and returns the rest, which moves the pages.
    virtual QPointF panBy(QPointF delta) { return delta; }
};

class ECMImagePreviewPager : public QWidget
{
    Q_OBJECT
public:
    explicit ECMImagePreviewPager(QWidget *parent = nullptr);

    std::function<int()> numberOfItems;
    // A new page for the item; the pager takes it over.
    std::function<QWidget *(int index)> cellForItem;
    std::function<void(QWidget *cell, int index)> willDisplayCell;
    std::function<void(QWidget *cell, int index)> didEndDisplayingCell;
    std::function<void()> didScroll;
    std::function<void()> didEndDecelerating;

    // Makes the pages on screen anew; none exist before the first call.
    void reloadData();
    double contentOffsetX() const { return m_offset; }
    void setContentOffsetX(double offset, bool animated = false);
    double pageWidth() const { return width(); }
    // The page of the item while it is on screen.
    QWidget *cellForItemAt(int index) const { return m_cells.value(index); }
    QList<int> visibleItems() const { return m_cells.keys(); }

    bool isTracking() const { return m_pressed; }
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int count() const;
    double maximumOffset() const;
    void applyOffset(double offset);
    void layoutCells();
    void settle(int page);
    int pageAt(double offset) const;

    QMap<int, QWidget *> m_cells;
    double m_offset = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressAt;
    QPointF m_lastAt;
    double m_pressOffset = 0;
    int m_pressPage = 0;
    QVariantAnimation *m_settle = nullptr;
    bool m_inLayout = false;
    bool m_dataLoaded = false;
};
