#pragma once
// A horizontally paging strip of carousel cells: one item per page, the page as wide as the
// view. Only the pages in sight have cells; cells are reused as pages scroll in and out and
// keep whatever a page set on them. Dragging moves the content; releasing settles on a page
// and then reports the end of deceleration; a press and release without movement selects the
// item under it. GUI thread; owns its cells.

#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QVariantAnimation;
class PZIcycleImageCell;

class PZPagingCollectionView : public QWidget
{
    Q_OBJECT
public:
    explicit PZPagingCollectionView(QWidget *parent = nullptr);
    ~PZPagingCollectionView() override;

    std::function<int()> numberOfItems;
    std::function<void(PZIcycleImageCell *cell, int position)> configureCell;
    std::function<void(int position)> didSelectItem;
    std::function<void()> didEndDecelerating;

    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF &size);

    double contentOffsetX() const { return m_offset; }
    // A jump stops any running slide.
    void setContentOffsetX(double offset, bool animated);
    // The item centred horizontally in the view.
    void scrollToItem(int position, bool animated);
    // Asks for every visible page's content again.
    void reloadData();
    bool isDragging() const { return m_dragging; }

    // Length of slides in milliseconds; 0 makes every slide a jump (tests).
    int animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(int ms) { m_animationDuration = ms; }

    // Cells on screen by position (tests and painting order).
    std::map<int, PZIcycleImageCell *> visibleCells() const { return m_visible; }
    int cellCount() const { return int(m_cells.size()); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double pageWidth() const;
    double maxOffset() const;
    void applyOffset(double offset, bool reconfigureAll);
    void slideTo(double offset, std::function<void()> done);

    QSizeF m_itemSize;
    double m_offset = 0;
    int m_animationDuration = 300;
    QVariantAnimation *m_animation = nullptr;
    std::vector<PZIcycleImageCell *> m_cells;
    std::map<int, PZIcycleImageCell *> m_visible;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPos;
    double m_pressOffset = 0;
};
