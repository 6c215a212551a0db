#pragma once
// The horizontal tab bar: a row of tab cells that scrolls sideways, and a selection line under
// the selected tab that scrolls with them. Tabs come as titles, images or ready-made items;
// a tap tells the owner through didSelectedItemAction (also on the tab already selected) and
// then selects the tab; selecting from code never calls it. After each selection the row
// scrolls so the selected tab's neighbour at an edge comes into view, and a paged content view
// can drive the line while it is dragged. Style properties take effect at the next reload,
// layout pass or selection. GUI thread; owns its cells and line, shares its items.

#include "PZMenuBarItem.h"
#include "UICollectionViewLeftAlignedFlowLayout.h"
#include "UIView_PZ.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractScrollArea;
class QScrollArea;
class QVariantAnimation;
class PZImageView;
class PZMenuItemCell;

class PZMenuBar : public QWidget
{
    Q_OBJECT
public:
    using DidSelectedItemAction = std::function<void(const PZIndexPath &indexPath)>;
    using CellForItemAt = std::function<void(const PZIndexPath &indexPath, const PZMenuBarItemPtr &item,
                                             PZMenuItemCell *cell)>;

    explicit PZMenuBar(const QRect &frame = QRect(), QWidget *parent = nullptr);
    // The frame, then the mode, then a white background.
    PZMenuBar(const QRect &frame, PZMenuItemEqualSpace itemEqualSpace, QWidget *parent = nullptr);
    // A raw mode outside the enumeration falls back to equal spacing.
    static PZMenuBar *barWithFrame(const QRect &frame, int itemEqualSpace);

    // Content. `selected` is the tab to select; an empty list hides the line and keeps the tabs.
    // The reload and the selection follow on the next main-loop turn.
    void updateWithTitleItems(const QStringList &titleItems);
    void updateWithTitleItems(const QStringList &titleItems, int selected);
    void updateWithImageItems(const QList<QImage> &imageItems);
    void updateWithImageItems(const QList<QImage> &imageItems, int selected);
    void updateWithMenuItems(const QList<PZMenuBarItemPtr> &menuItems);
    void updateWithMenuItems(const QList<PZMenuBarItemPtr> &menuItems, int selected);

    // Selection from code (never calls didSelectedItemAction); indexes outside the tabs do nothing.
    virtual void didSelectItemAtIndex(int index);
    virtual void didSelectItemAtIndexPath(const PZIndexPath &indexPath);
    // Badges: 0 hides, negative shows a dot, positive the number. Indexes outside do nothing.
    virtual void showUnReadDotAt(int index, int unReadCount);
    virtual void hiddenUnReadDotAt(int index);

    // The paged content linked to the bar forwards these three events of its scroll area.
    void contentViewWillBeginDraggingWithScrollView(const QAbstractScrollArea *scrollView);
    void contentViewDidScrollWithScrollView(const QAbstractScrollArea *scrollView);
    void contentViewDidEndDeceleratingWithScrollView(const QAbstractScrollArea *scrollView);

    // Properties.
    QList<PZMenuBarItemPtr> items() const { return m_items; }
    bool lineTransitionAnimation() const { return m_lineTransitionAnimation; }
    void setLineTransitionAnimation(bool on) { m_lineTransitionAnimation = on; }
    PZMenuBarItemPtr selectedItem() const { return m_selectedItem; }
    void setSelectedItem(const PZMenuBarItemPtr &item) { m_selectedItem = item; }
    DidSelectedItemAction didSelectedItemAction() const { return m_didSelectedItemAction; }
    void setDidSelectedItemAction(DidSelectedItemAction action) { m_didSelectedItemAction = std::move(action); }
    CellForItemAt cellForItemAt() const { return m_cellForItemAt; }
    void setCellForItemAt(CellForItemAt block) { m_cellForItemAt = std::move(block); }
    PZMenuItemEqualSpace itemEqualSpace() const { return m_itemEqualSpace; }
    void setItemEqualSpace(PZMenuItemEqualSpace mode) { m_itemEqualSpace = mode; }
    PZMenuContentScrollDirection contentScrollDirection() const { return m_contentScrollDirection; }
    void setContentScrollDirection(PZMenuContentScrollDirection d) { m_contentScrollDirection = d; }
    PZIndexPath currentSelectedIndexPath() const { return m_currentSelectedIndexPath; }
    void setCurrentSelectedIndexPath(const PZIndexPath &indexPath) { m_currentSelectedIndexPath = indexPath; }
    // The row of currentSelectedIndexPath.
    int selectedIndex() const { return m_currentSelectedIndexPath.item; }
    double itemSpace() const { return m_itemSpace; }
    void setItemSpace(double space) { m_itemSpace = space; }
    double itemTitleSpace() const { return m_itemTitleSpace; }
    void setItemTitleSpace(double space) { m_itemTitleSpace = space; }
    QSizeF minItemSize() const { return m_minItemSize; }
    void setMinItemSize(const QSizeF &size) { m_minItemSize = size; }
    PZLayoutInsets contentEdgeInsets() const { return m_contentEdgeInsets; }
    void setContentEdgeInsets(const PZLayoutInsets &insets) { m_contentEdgeInsets = insets; }
    QSizeF selectedlineSize() const { return m_selectedlineSize; }
    void setSelectedlineSize(const QSizeF &size) { m_selectedlineSize = size; }
    QColor selectedLineBackgroundColor() const { return m_selectedLineBackgroundColor; }
    void setSelectedLineBackgroundColor(const QColor &color) { m_selectedLineBackgroundColor = color; }
    double selectedLineSpace() const { return m_selectedLineSpace; }
    void setSelectedLineSpace(double space) { m_selectedLineSpace = space; }
    QImage selectedLineImage() const { return m_selectedLineImage; }
    void setSelectedLineImage(const QImage &image) { m_selectedLineImage = image; }
    double selectedLineCornerRadius() const { return m_selectedLineCornerRadius; }
    void setSelectedLineCornerRadius(double radius) { m_selectedLineCornerRadius = radius; }
    QColor normalTitleColor() const { return m_normalTitleColor; }
    void setNormalTitleColor(const QColor &color) { m_normalTitleColor = color; }
    QFont normalTitleFont() const { return m_normalTitleFont; }
    void setNormalTitleFont(const QFont &font) { m_normalTitleFont = font; }
    QColor normalBackgroundColor() const { return m_normalBackgroundColor; }
    void setNormalBackgroundColor(const QColor &color) { m_normalBackgroundColor = color; }
    double normalBorderWidth() const { return m_normalBorderWidth; }
    void setNormalBorderWidth(double width) { m_normalBorderWidth = width; }
    QColor normalBorderColor() const { return m_normalBorderColor; }
    void setNormalBorderColor(const QColor &color) { m_normalBorderColor = color; }
    double normalCornerRadius() const { return m_normalCornerRadius; }
    void setNormalCornerRadius(double radius) { m_normalCornerRadius = radius; }
    UIRectCorner normalCorners() const { return m_normalCorners; }
    void setNormalCorners(UIRectCorner corners) { m_normalCorners = corners; }
    QColor selectedTitleColor() const { return m_selectedTitleColor; }
    void setSelectedTitleColor(const QColor &color) { m_selectedTitleColor = color; }
    QFont selectedTitleFont() const { return m_selectedTitleFont; }
    void setSelectedTitleFont(const QFont &font) { m_selectedTitleFont = font; }
    QColor selectedBackgroundColor() const { return m_selectedBackgroundColor; }
    void setSelectedBackgroundColor(const QColor &color) { m_selectedBackgroundColor = color; }
    double selectedBorderWidth() const { return m_selectedBorderWidth; }
    void setSelectedBorderWidth(double width) { m_selectedBorderWidth = width; }
    QColor selectedBorderColor() const { return m_selectedBorderColor; }
    void setSelectedBorderColor(const QColor &color) { m_selectedBorderColor = color; }
    double selectedCornerRadius() const { return m_selectedCornerRadius; }
    void setSelectedCornerRadius(double radius) { m_selectedCornerRadius = radius; }
    UIRectCorner selectedCorners() const { return m_selectedCorners; }
    void setSelectedCorners(UIRectCorner corners) { m_selectedCorners = corners; }
    PZImageView *selectedLineView() const { return m_selectedLineView; }
    // The scrolling row of tabs, made on first use.
    QScrollArea *collectionView();

    // The bar's background (absent: none, the parent shows through).
    void setBackgroundColor(const std::optional<QColor> &color);

    // Reading the row (pages and tests): the tabs' titles, the cell of a tab (null outside),
    // a tab's frame in the row's coordinates and in the bar's.
    QStringList titleItems() const;
    PZMenuItemCell *cellForItemAt(int index) const;
    QRectF layoutFrameAt(int index) const;
    QRectF itemRect(int index) const;
    // The rows whose cells overlap the visible part of the row, ascending.
    QList<int> indexPathsForVisibleItems() const;
    // The row's scroll offset.
    double contentOffsetX() const;

    // The flow layout's answers.
    virtual QSizeF sizeForItemAt(const PZIndexPath &indexPath);
    double minimumLineSpacing() const { return m_itemSpace; }
    double minimumInteritemSpacing() const;

protected:
    // The line's rest frame under a tab, in the row's coordinates; the zero rectangle when there
    // is no such tab or no valid selected tab to take the title height from.
    virtual QRectF selectedLineFrame(const PZIndexPath &indexPath);
    virtual void updateSelectedLineFrame();
    virtual void scrollToSelectedCell(const PZIndexPath &selectedIndexPath);
    virtual PZIndexPath getNextInexPath(const PZIndexPath &currendIndexPath) const;
    virtual PZIndexPath getPreviousInexPath(const PZIndexPath &currendIndexPath) const;

    // Re-applies the current selection; runs on every resize and on the first show.
    virtual void layoutSubviews();
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void replaceItems(const QList<PZMenuBarItemPtr> &items, int selected, bool lineShown);
    void reloadData();
    void reloadItemAt(int index);
    void configureCell(int index);
    void relayoutRow();
    void tapItemAt(int index);
    // Moves the row at once, ending a scroll in progress.
    void setContentOffsetX(double x);
    // Scrolls the row to `x` (clamped to the row) over kMenuBarScrollSeconds.
    void scrollContentOffsetXAnimated(double x);
    void scrollItemToEdge(int index, bool rightEdge);
    double contentAxisOffset(const QAbstractScrollArea *scrollView) const;
    double contentAxisSize(const QAbstractScrollArea *scrollView) const;

    QList<PZMenuBarItemPtr> m_items;
    // The row's scroll in progress; a later move of the row stops it.
    QPointer<QVariantAnimation> m_rowScroll;
    bool m_isTapSelected = false;
    bool m_lineTransitionAnimation = false;
    PZMenuBarItemPtr m_selectedItem = std::make_shared<PZMenuBarItem>();
    DidSelectedItemAction m_didSelectedItemAction;
    CellForItemAt m_cellForItemAt;
    PZMenuItemEqualSpace m_itemEqualSpace = PZMenuItemEqualSpace::equalSpacing;
    double m_contentScrollStartOffset = 0;
    PZMenuContentScrollDirection m_contentScrollDirection = PZMenuContentScrollDirection::horizontal;
    PZIndexPath m_currentSelectedIndexPath{0, 0};
    double m_itemSpace = 30;
    double m_itemTitleSpace = 5;
    QSizeF m_minItemSize{75, 44};
    PZLayoutInsets m_contentEdgeInsets;
    QSizeF m_selectedlineSize{16, 3};
    QColor m_selectedLineBackgroundColor;
    double m_selectedLineSpace = 10;
    QImage m_selectedLineImage;
    double m_selectedLineCornerRadius = 0;
    QColor m_normalTitleColor;
    QFont m_normalTitleFont;
    QColor m_normalBackgroundColor{Qt::white};
    double m_normalBorderWidth = 0;
    QColor m_normalBorderColor{Qt::transparent};
    double m_normalCornerRadius = 0;
    UIRectCorner m_normalCorners = UIRectCorner::allCorners;
    QColor m_selectedTitleColor;
    QFont m_selectedTitleFont;
    QColor m_selectedBackgroundColor{Qt::white};
    double m_selectedBorderWidth = 0;
    QColor m_selectedBorderColor{Qt::transparent};
    double m_selectedCornerRadius = 0;
    UIRectCorner m_selectedCorners = UIRectCorner::allCorners;
    PZImageView *m_selectedLineView = nullptr;
    QScrollArea *m_collectionView = nullptr;
    QWidget *m_row = nullptr;
    QList<PZMenuItemCell *> m_cells;
    QList<QRectF> m_frames;
};
