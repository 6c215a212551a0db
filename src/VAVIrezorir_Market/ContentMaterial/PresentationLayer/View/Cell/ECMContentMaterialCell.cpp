/*
 * Stacks five parts in a table row: title, text, pictures, goods card and share footer. The table
 * can ask for a row's height before any cell exists, so static methods measure a record and cache
 * the result in it; a filled cell computes its height from its actual parts and corrects that
 * cache when the two differ. Both ways use one formula. Taps in the parts are passed on to the
 * cell's own blocks, and a record equal to the shown one can be swapped in without a new fill.
 */
#include "ECMContentMaterialCell.h"

#include "ECMContentMaterialCellStyle.h"
#include "ECMContentMaterialItemGoodsView.h"
#include "ECMContentMaterialItemImagesView.h"
#include "ECMContentMaterialItemShareView.h"
#include "ECMContentMaterialItemTextView.h"
#include "ECMContentMaterialItemTitleView.h"
#include "QNTableView.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace Style = ECMContentMaterialCellStyle;

namespace {
// A material on several goods (type 2) gets no card, even when linkDataVo is set.
bool showsGoodsCard(const ECMContentMaterialListItemModel &item)
{
    return item.relatedGoodsType != 2 && item.linkDataVo != nullptr;
}

// Linked data counts as media too, so a record with an empty mediaList can still have a picture
// area.
bool hasMedia(const ECMContentMaterialListItemModel &item)
{
    return !item.mediaList.isEmpty() || !item.linkDataList.isEmpty();
}

// Shared by the measuring and the filled cell, so the two cannot drift apart. The goods gap counts
// only together with the card. A new part must be added here and in layoutParts.
double rowHeight(double textHeight, double mediaHeight, bool goods)
{
    return Style::kTitleTop + Style::kTitleHeight + textHeight + mediaHeight
           + (goods ? Style::kGoodsTopGap + Style::kGoodsHeight : 0) + Style::kFooterHeight;
}
} // namespace

ECMContentMaterialCell::ECMContentMaterialCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setUpCell();
    setShowsSeparator(false);
    createUI();
    dealtBlock();
}

ECMContentMaterialCell *ECMContentMaterialCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECMContentMaterialCell>(tableView);
}

void ECMContentMaterialCell::createUI()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Style::cardBackground());
    setPalette(palette);
    contentView()->setAutoFillBackground(true);
    contentView()->setPalette(palette);

    m_titleView = new ECMContentMaterialItemTitleView(contentView());
    m_textView = new ECMContentMaterialItemTextView(contentView());
    m_imagesView = new ECMContentMaterialItemImagesView(contentView());
    m_goodsView = new ECMContentMaterialItemGoodsView(contentView());
    m_goodsView->setIsShowLookupBtn(false);
    m_goodsView->hide();
    m_shareView = new ECMContentMaterialItemShareView(contentView());
}

// The cell's blocks are looked up at the moment of the tap, so they may be set or replaced after
// construction, and an unset one is simply skipped.
void ECMContentMaterialCell::dealtBlock()
{
    QPointer<ECMContentMaterialCell> weakSelf(this);
    m_titleView->onClickCollectionBtnBlock = [weakSelf](const ECMContentMaterialListItemModelPtr &item) {
        if (weakSelf && weakSelf->onClickCollectionBtnBlock)
            weakSelf->onClickCollectionBtnBlock(item);
    };
    m_textView->onClickFoldBtnBlock = [weakSelf] {
        if (weakSelf && weakSelf->onClickFoldBtnBlock)
            weakSelf->onClickFoldBtnBlock();
    };
    m_imagesView->onTapImageViewBlock = [weakSelf](const ECMContentMaterialListItemModelPtr &item, qint64 index) {
        if (weakSelf && weakSelf->onTapImageViewBlock)
            weakSelf->onTapImageViewBlock(item, index);
    };
    m_goodsView->onClickActivityBlock = [weakSelf](const ECMContentMaterialListItemModelPtr &item) {
        if (weakSelf && weakSelf->onClickActivityBlock)
            weakSelf->onClickActivityBlock(item);
    };
    m_shareView->onClickShareBtnBlock = [weakSelf](const ECMContentMaterialListItemModelPtr &item) {
        if (weakSelf && weakSelf->onClickShareBtnBlock)
            weakSelf->onClickShareBtnBlock(item);
    };
}

double ECMContentMaterialCell::heightForItem(const ECMContentMaterialListItemModelPtr &item)
{
    if (!item)
        return rowHeight(ECMContentMaterialItemTextView::heightForItem(item), 0, false);
    const double media = hasMedia(*item) ? ECMContentMaterialItemImagesView::heightForItem(item) : 0;
    return rowHeight(ECMContentMaterialItemTextView::heightForItem(item), media, showsGoodsCard(*item));
}

// A height above 0 counts as measured and is returned as it stands. A change that alters the row's
// height must therefore reset or correct cellHeight, or the old value stays in use.
double ECMContentMaterialCell::cellHeightForModel(const ECMContentMaterialListItemModelPtr &item)
{
    if (!item)
        return heightForItem(item);
    if (item->cellHeight > 0)
        return item->cellHeight;
    item->cellHeight = heightForItem(item);
    return item->cellHeight;
}

// Returns true when the new record took the shown one's place without a refill; on false nothing
// has been changed and the row still needs dataFill.
bool ECMContentMaterialCell::keepEqualItem(const ECMContentMaterialListItemModelPtr &item,
                                           const QString &currencySign)
{
    // The same record is filled again: it may have changed in place (collected, unfolded, a
    // picture's size learned).
    if (!item || !m_item || item == m_item || baseModel() != m_item)
        return false;
    if (m_goodsView->currencySign() != currencySign || !m_item->sameContent(*item)
        || m_titleView->showsCollected() != item->isCollected || m_imagesView->awaitsPictureSize())
        return false;
    // Differences up to half a unit are accepted: 240.3 against 240.6 keeps the cell, 240.3
    // against 241 asks for a refill.
    if (std::abs(cellHeightForModel(item) - contentHeight()) > 0.5)
        return false;
    // The base and the cell must move to the new record together, because the next call refuses
    // when baseModel() and m_item differ. The parts get it as well, so none of them stays on the
    // old record.
    keepBaseModel(item);
    m_item = item;
    m_titleView->keepItem(item);
    m_textView->keepItem(item);
    m_imagesView->keepItem(item);
    m_goodsView->keepItem(item);
    m_shareView->keepItem(item);
    return true;
}

void ECMContentMaterialCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the table must pass this record type or null. With null, the goods
    // card and the pictures are hidden.
    m_item = std::static_pointer_cast<ECMContentMaterialListItemModel>(model);
    const ECMContentMaterialListItemModelPtr &item = m_item;

    m_titleView->dataFill(item);
    m_textView->dataFill(item);

    if (item && showsGoodsCard(*item)) {
        m_goodsTop = Style::kGoodsTopGap;
        m_goodsHeight = Style::kGoodsHeight;
        m_goodsView->show();
        m_goodsView->dataFill(item);
    } else {
        m_goodsTop = 0;
        // The goods height doubles as the flag by which contentHeight knows whether there is a
        // card, so it must return to 0 when a reused cell loses it.
        m_goodsHeight = 0;
        m_goodsView->hide();
    }

    if (item && hasMedia(*item)) {
        m_imagesView->show();
        m_imagesView->indexPath = indexPath;
        m_imagesView->dataFill(item);
        m_imagesHeight = m_imagesView->areaHeight();
    } else {
        m_imagesView->hide();
        m_imagesHeight = 0;
    }

    m_shareView->dataFill(item);
    layoutParts();

    // A row measured before its picture size was known (or whose measure was dropped when it
    // was learned while the row was away) has a stale height in the table: correct the cache
    // and let the table take it once, later (never from inside its own fill).
    if (item && std::abs(item->cellHeight - contentHeight()) > 0.5) {
        // A cached 300 against a real 412 becomes 412, and an unmeasured 0 is filled in the same
        // way. Correcting it before the update is what ends the cycle: the refill that follows
        // finds no difference.
        item->cellHeight = contentHeight();
        QPointer<ECMContentMaterialItemImagesView> area(m_imagesView);
        QTimer::singleShot(0, m_imagesView, [area] {
            if (area)
                area->updateCell();
        });
    }
}

double ECMContentMaterialCell::contentHeight() const
{
    return rowHeight(m_textView->partHeight(), m_imagesHeight, m_goodsHeight > 0);
}

void ECMContentMaterialCell::layoutParts()
{
    const int width = this->width(); // the content view fills the cell
    // Each part spans from its rounded top to the rounded top of what follows, so fractional
    // heights (a text's lines, a picture's proportions) neither overlap nor leave gaps.
    double y = Style::kTitleTop;
    // The running position stays fractional and only the edges are rounded. From y = 10, two parts
    // of 20.4 cover 10 to 30 and 30 to 51, so the second is one pixel taller and the error does
    // not add up.
    const auto place = [&y, width](QWidget *part, double height, int left = 0, int inset = 0) {
        const int top = int(std::lround(y));
        const int bottom = int(std::lround(y + height));
        part->setGeometry(left, top, std::max(0, width - left - inset), bottom - top);
        y += height;
    };
    place(m_titleView, Style::kTitleHeight);
    place(m_textView, m_textView->partHeight());
    place(m_imagesView, m_imagesHeight);
    // Without a goods card both the gap and the card's height are 0, and the footer follows the
    // pictures directly.
    y += m_goodsTop;
    const int inset = int(Style::kGoodsHorizontalInset);
    place(m_goodsView, m_goodsHeight, inset, inset);
    place(m_shareView, Style::kFooterHeight);
}

void ECMContentMaterialCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The parts are placed by hand, so a new width reaches them only through this call.
    layoutParts();
}

// keepEqualItem compares against the sign stored here, so a changed currency leads to a full fill.
void ECMContentMaterialCell::setCurrencySign(const QString &currencySign)
{
    if (m_goodsView)
        m_goodsView->setCurrencySign(currencySign);
}

#include "moc_ECMContentMaterialCell.cpp"
