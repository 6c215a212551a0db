#pragma once
// The horizontally paging container of the indicator pager: its pages sit side by side on a
// content plane that the view shows through its bounds at the content offset. A drag anywhere
// on the pages (tiles included) moves the plane and, released, settles on a page; a press and
// release without a drag stays the tap of whatever was pressed. No scroll indicators. Every
// change of the offset is reported through didScroll. GUI thread; owns its pages.

#include <QPointF>
#include <QSizeF>
#include <QWidget>

class QVariantAnimation;

class ECStatisticsPagingScrollView : public QWidget
{
    Q_OBJECT
public:
    explicit ECStatisticsPagingScrollView(QWidget *parent = nullptr);

    QWidget *contentView() const { return m_content; }
    // Every page view on the content plane, left to right as added.
    QList<QWidget *> pageViews() const;
    // Puts `page` on the content plane (at its own geometry) and watches it for drags.
    void addSubview(QWidget *page);
    // Removes (and deletes) every page.
    void removeAllSubviews();

    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &size);
    QPointF contentOffset() const { return {m_offsetX, 0}; }
    // Clamped to the content; a slide when animated (instant in tests, PZAnimationClock).
    void setContentOffset(const QPointF &offset, bool animated);
    bool isDragging() const { return m_dragging; }

signals:
    void didScroll(const QPointF &contentOffset);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A press between the tiles is the plane's: the drag that may follow is its own.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void watch(QWidget *widget);
    void applyOffset(double x);
    double maxOffset() const;
    double pageWidth() const;

    QWidget *m_content = nullptr;
    QVariantAnimation *m_slide = nullptr;
    QSizeF m_contentSize;
    double m_offsetX = 0;
    bool m_tracking = false;
    bool m_dragging = false;
    QPointF m_pressGlobal;
    double m_pressOffset = 0;
};
