#pragma once
// A tag cloud: tag labels wrapped into left-aligned rows (first at 10, 10; 5 apart in a row,
// rows 10 apart), each at its own frame's size, and a callback naming the tapped tag and its
// index. A list taller than the view scrolls by whole pages of the view's height. The view
// answers its layout's questions itself. Replacing `tags` reloads nothing;
// the owner reloads collectionView(). Taps on an index past the current list (a stale cell)
// are ignored.
// GUI thread. The view owns its collection view and adopts the tag labels it is given (a tag
// label lives in the cell showing it, or hidden in this view otherwise), so tags stay valid for
// the view's life even when the collection view drops its cells.

#include "PZTagLabel.h"
#include "UICollectionViewLeftAlignedFlowLayout.h"
#include "UIView_PZ.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class PZCollectionView;

class PZTagCollectionView : public QWidget, public UICollectionViewCategoryLayoutDelegate
{
    Q_OBJECT
public:
    using TagActionBlock = std::function<void(PZTagLabel *tag, int index)>;

    static constexpr const char *kCellReuseIdentifier = "PZTagCollectionViewCell";
    static constexpr double kColumnMargin = 5;
    static constexpr double kLeftInset = 10;

    // Empty, without a collection view until initUI().
    explicit PZTagCollectionView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    PZTagCollectionView(const QRectF &frame, const QList<PZTagLabel *> &tags, QWidget *parent = nullptr);
    // One tag per text from the tag label factory, handed every style argument unchanged.
    PZTagCollectionView(const QRectF &frame, const QStringList &texts, const std::optional<QColor> &textColor,
                        const std::optional<QFont> &font, const std::optional<QColor> &backgroundColor,
                        double borderWidth, const std::optional<QColor> &borderColor, double cornerRadius,
                        UIRectCorner corners, QWidget *parent = nullptr);
    ~PZTagCollectionView() override;

    QList<PZTagLabel *> tags() const;
    void setTags(const QList<PZTagLabel *> &tags);
    TagActionBlock tagActionBlock() const { return m_tagActionBlock; }
    void setTagActionBlock(TagActionBlock block) { m_tagActionBlock = std::move(block); }

    // Made on first read, as large as the view's bounds then.
    PZCollectionView *collectionView();
    // Takes over a replacement and makes this view its data source; the old one is deleted.
    void setCollectionView(PZCollectionView *collectionView);

    // Installs the collection view and loads it.
    void initUI();

    // The data source's answers.
    int numberOfItems() const;
    // Tag `item` as the only tag of a cell: `reusableCell` when given (any other tag it still
    // holds goes back to this view first), else a new cell. Null for an index past the list.
    QWidget *cellForItemAt(int item, QWidget *reusableCell = nullptr);
    // The tap: the callback with the tag and its index; ignored past the end of the list.
    void didSelectItemAt(int item);

    QSizeF categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *layout,
                                       const PZIndexPath &indexPath) override;
    double categoryLayoutColumnMarginAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &) override;
    PZLayoutInsets categoryLayoutEdgInsetAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &) override;

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void wire(PZCollectionView *collectionView);
    void adopt(PZTagLabel *tag);

    QList<QPointer<PZTagLabel>> m_tags;
    TagActionBlock m_tagActionBlock;
    PZCollectionView *m_collectionView = nullptr;
    QRectF m_frame;
};
