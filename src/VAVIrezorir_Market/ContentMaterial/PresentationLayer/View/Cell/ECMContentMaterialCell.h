#pragma once
// One material of the material list: title bar with the collect button, the folded share text,
// the media area, the goods or activity card and the footer with the share button, stacked in
// that order. The five parts are made once per cell and refilled in place, so a reused row only
// changes texts, pictures and frames.
//
// Heights: the table asks cellHeightForModel() for each row; it is measured once and cached in
// the record's cellHeight (-1 = not measured), and the parts drop that cache themselves when
// the row's height changes (text unfolded, a picture's size learned). A fill that finds the
// cached height stale corrects it and refreshes the table once, while the row is visible. A
// reload that brings another record of the same content leaves the card as it is, holding the
// new record (keepEqualItem()).
//
// Events go to the page through the five blocks; the parts' blocks forward to them through a
// weak reference, so a part never keeps its cell alive. GUI thread; owned by its table.

#include "ECMContentMaterialListItemModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <functional>

class ECMContentMaterialItemGoodsView;
class ECMContentMaterialItemImagesView;
class ECMContentMaterialItemShareView;
class ECMContentMaterialItemTextView;
class ECMContentMaterialItemTitleView;
class QNTableView;

class ECMContentMaterialCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECMContentMaterialCell(CellStyle style = CellStyle::Default,
                                    const QString &reuseIdentifier = QStringLiteral("ECMContentMaterialCell"),
                                    QWidget *parent = nullptr);

    // A cell reused from the table under "ECMContentMaterialCell", else a new one.
    static ECMContentMaterialCell *cellFromTableView(QNTableView *tableView);

    // The row's height for `item`: its cached cellHeight when measured, else measured now and
    // cached.
    static double cellHeightForModel(const ECMContentMaterialListItemModelPtr &item);
    // The row's height for `item`, measured without a cell and without touching the cache:
    // 5 + 42 + text + media area + (65 with the card) + 55.
    static double heightForItem(const ECMContentMaterialListItemModelPtr &item);

    ECMContentMaterialItemTitleView *titleView() const { return m_titleView; }
    ECMContentMaterialItemTextView *textView() const { return m_textView; }
    ECMContentMaterialItemImagesView *imagesView() const { return m_imagesView; }
    ECMContentMaterialItemGoodsView *goodsView() const { return m_goodsView; }
    // The store's currency the page was handed, for the goods card.
    void setCurrencySign(const QString &currencySign);
    ECMContentMaterialItemShareView *shareView() const { return m_shareView; }
    const ECMContentMaterialListItemModelPtr &itemModel() const { return m_item; }

    // Takes `item` in place of the record the card shows, without filling anew, when the card
    // already shows what a fill with it would: another record of the same content (see
    // ECMContentMaterialListItemModel::sameContent()), the same currency, the collect button in
    // the record's state, no picture size awaited for the old record and the same height. The
    // card's events then carry `item`. False, changing nothing, when the card must be filled.
    bool keepEqualItem(const ECMContentMaterialListItemModelPtr &item, const QString &currencySign);

    // Set by the list page before the item is handed over.
    QNIndexPath indexPath;

    std::function<void(const ECMContentMaterialListItemModelPtr &item)> onClickCollectionBtnBlock;
    std::function<void()> onClickFoldBtnBlock;
    std::function<void(const ECMContentMaterialListItemModelPtr &item, qint64 index)> onTapImageViewBlock;
    std::function<void(const ECMContentMaterialListItemModelPtr &item)> onClickActivityBlock;
    std::function<void(const ECMContentMaterialListItemModelPtr &item)> onClickShareBtnBlock;

    // The laid-out heights of the last fill (tests and the page's measuring).
    double contentHeight() const;
    double goodsTopCon() const { return m_goodsTop; }
    double goodsHeightCon() const { return m_goodsHeight; }
    double imagesHeightCon() const { return m_imagesHeight; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUI();
    void dealtBlock();
    void layoutParts();

    ECMContentMaterialItemTitleView *m_titleView = nullptr;
    ECMContentMaterialItemTextView *m_textView = nullptr;
    ECMContentMaterialItemImagesView *m_imagesView = nullptr;
    ECMContentMaterialItemGoodsView *m_goodsView = nullptr;
    ECMContentMaterialItemShareView *m_shareView = nullptr;
    ECMContentMaterialListItemModelPtr m_item;
    double m_goodsTop = 0;
    double m_goodsHeight = 0;
    double m_imagesHeight = 0;
};
