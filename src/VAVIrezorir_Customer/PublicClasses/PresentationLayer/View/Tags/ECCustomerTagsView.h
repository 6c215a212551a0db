#pragma once
// The tag cloud: tag pills flowing left to right in rows under a header that names the list
// ("标签库", or "搜索结果" while a search key is set). A tap asks the tag-system status: under the
// tag system 2.0 it asks the owner to open the tag's value choice (`showSheetBlock` with the
// index; the record is not touched), otherwise it flips the tag's choice and then tells the
// owner (`onClickCollectionItemActionBlock`).
//
// The collection is a recycling table whose rows are the cloud's lines: each line paints its
// pills and a tap is hit-tested against the pill frames, so no widget exists per tag. The
// table carries the owner's refresh header and footer and empty state (`collectionView()`);
// the records are the owner's shared objects. The frames come from `ECCollectionTagsFlowLayout`
// (left-aligned, gap 10, line spacing 15, insets 5 / 0 / 15 / 0, header 50, footer 44) and are
// computed again only when the records or the width change. GUI thread.

#include "ECCTagsPageListModel.h"
#include "ECCollectionTagsHeaderView.h"
#include "ECCollectionTagsFlowLayout.h"
#include "ECCollectionTagsViewCell.h"
#include "QNTableView.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>


class ECCustomerTagsView : public QWidget,
                           public UICollectionViewLayoutCollection,
                           public UICollectionViewCategoryLayoutDelegate,
                           public QNTableViewDataSource,
                           public QNTableViewDelegate
{
    Q_OBJECT
public:
    using ItemBlock = std::function<void(const ECCTagsPageListModelPtr &tag)>;
    using IndexBlock = std::function<void(qint64 index)>;

    explicit ECCustomerTagsView(QWidget *parent = nullptr);
    ~ECCustomerTagsView() override;

    // Made on first read, at (15, 0, width − 30, height) of the view.
    QNTableView *collectionView();
    ECCollectionTagsFlowLayout *collectionViewLayout() const { return m_layout.get(); }

    const ECCTagsPageListModelList &tagsArr() const { return m_tagsArr; }
    void setTagsArr(const ECCTagsPageListModelList &tags);
    QString searchKey() const { return m_searchKey; }
    void setSearchKey(const QString &searchKey);
    // The header most recently handed to the collection.
    ECCollectionTagsHeaderView *headerView() const { return m_headerView; }
    // Reloads the collection, only while there are tags (the owner shows the empty state).
    void reloadData();

    ItemBlock onClickCollectionItemActionBlock() const { return m_onClickItem; }
    void setOnClickCollectionItemActionBlock(ItemBlock block) { m_onClickItem = std::move(block); }
    // Runs when the collection starts to decelerate: a drag let go while still moving.
    std::function<void()> collectionViewDidScrollBlock() const { return m_didScroll; }
    void setCollectionViewDidScrollBlock(std::function<void()> block) { m_didScroll = std::move(block); }
    IndexBlock showSheetBlock() const { return m_showSheet; }
    void setShowSheetBlock(IndexBlock block) { m_showSheet = std::move(block); }

    // The pill of item `index` as it is painted; its frame in the collection's content.
    ECCollectionTagsViewCell cellForItem(int index);
    QRectF itemFrame(int index);
    // Where item `index` shows in the collection's viewport (scrolled into view first), for a
    // tap; an empty rectangle when there is no such item.
    QRect visualRectForItem(int index);
    // The size of item `index` as the layout asks it.
    QSizeF sizeForItem(int index);

    // UICollectionViewLayoutCollection
    int numberOfSections() const override { return 1; }
    int numberOfItemsInSection(int) const override { return int(m_tagsArr.size()); }
    QRectF frame() const override;
    // UICollectionViewCategoryLayoutDelegate
    QSizeF categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *layout, const PZIndexPath &indexPath) override;
    QSizeF categoryLayoutSizeForHeaderViewIn(UICollectionViewLeftAlignedFlowLayout *layout, int section) override;
    QSizeF categoryLayoutSizeForFooterViewIn(UICollectionViewLeftAlignedFlowLayout *layout, int section) override;
    // QNTableViewDataSource / QNTableViewDelegate: one table row per line of pills.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void scrollViewWillBeginDragging(QNTableView *tableView) override;

    // One line of pills: the items [first, end) and the content band it paints.
    struct Band
    {
        int first = 0;
        int end = 0;
        double top = 0;
        double bottom = 0;
    };
    // Lays the cloud out now when the records or the width changed (the benchmark's unit).
    void ensureLayout();
    const std::vector<Band> &bands() { ensureLayout(); return m_bands; }
    // Paints the pills of band `band` translated to the band's top (the rows' painting).
    void paintBand(QPainter *painter, int band);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void tapItem(int index);
    void dragEnded();
    int itemAt(int band, const QPointF &pointInBand);

    std::unique_ptr<ECCollectionTagsFlowLayout> m_layout;
    QNTableView *m_collectionView = nullptr;
    ECCTagsPageListModelList m_tagsArr;
    QString m_searchKey;
    QPointer<ECCollectionTagsHeaderView> m_headerView;
    ItemBlock m_onClickItem;
    std::function<void()> m_didScroll;
    IndexBlock m_showSheet;
    bool m_dirty = true;
    double m_laidOutWidth = -1;
    QList<QRectF> m_itemFrames;
    std::vector<Band> m_bands;
    bool m_dragging = false;
    friend class ECCustomerTagsCollectionTable;
};
