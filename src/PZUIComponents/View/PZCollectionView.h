#pragma once
// A plain collection view for short lists (tags, share targets): it asks its data source for
// sections, items and their widgets, lets its layout compute every frame, and places the
// widgets on whole points. Like the layout it serves, it does not lay out again when its width
// changes: the owner calls reloadData(). A press and release on an item selects it. Scrolling
// is the owner's business (put the view in a scroll area; sizeHint() is the content size),
// unless paging is on: then the content scrolls vertically inside the view by whole pages of
// its height (a drag past a fifth of a page, or a wheel turn, moves one page, easing).
// GUI thread; owns its layout and the widgets it was given.

#include "UICollectionViewLeftAlignedFlowLayout.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class PZCollectionView : public QWidget, public UICollectionViewLayoutCollection
{
    Q_OBJECT
public:
    explicit PZCollectionView(std::unique_ptr<UICollectionViewLeftAlignedFlowLayout> layout,
                              QWidget *parent = nullptr);
    ~PZCollectionView() override;

    std::function<int()> numberOfSectionsBlock; // absent: one section
    std::function<int(int section)> numberOfItemsBlock;
    std::function<QWidget *(const PZIndexPath &indexPath)> cellForItemBlock;
    // Optional header and footer widgets, by element kind.
    std::function<QWidget *(const QString &kind, const PZIndexPath &indexPath)> supplementaryViewBlock;
    std::function<void(const PZIndexPath &indexPath)> didSelectItemBlock;

    UICollectionViewLeftAlignedFlowLayout *collectionViewLayout() const { return m_layout.get(); }
    // Drops the widgets, asks the data source again and lays everything out.
    void reloadData();
    QWidget *cellForItem(const PZIndexPath &indexPath) const;
    QSizeF contentSize() const;

    int numberOfSections() const override;
    int numberOfItemsInSection(int section) const override;
    QRectF frame() const override;

    QSize sizeHint() const override;

    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled);
    double contentOffsetY() const { return m_offsetY; }
    // Clamped to the content; animated: eases there over kPageSeconds.
    void setContentOffsetY(double offset, bool animated = false);
    static constexpr double kPageSeconds = 0.3;
    // Share of a page a drag must cover to turn the page.
    static constexpr double kPageTurnShare = 0.2;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    double maxOffsetY() const;
    void placeWidgets();
    void settleOnPage(int page);

    std::unique_ptr<UICollectionViewLeftAlignedFlowLayout> m_layout;
    QList<QWidget *> m_widgets;
    QList<QRectF> m_widgetFrames; // in content coordinates, as m_widgets
    bool m_pagingEnabled = false;
    double m_offsetY = 0;
    double m_pressOffsetY = 0;
    bool m_dragging = false;
    int m_slide = 0; // the running slide's number: a newer one or a drag stops it
    QList<QPair<PZIndexPath, QRectF>> m_itemFrames;
    QHash<quint64, QWidget *> m_cells;
    QPoint m_pressPos;
    bool m_pressed = false;
};
