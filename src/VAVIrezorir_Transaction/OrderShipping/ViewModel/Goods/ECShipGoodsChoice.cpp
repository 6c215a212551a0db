/*
 * Copies the given lines once into shared objects that the item, section and selection lists all
 * point to, so a flag or quantity changed through one list shows in the others. setItemList resets
 * everything, makes the first choice, then derives the height and the header state. Later taps and
 * select-all change the choice and refresh the header count. Chosen lines leave as value copies,
 * which unshippableMessage can judge.
 */
#include "ECShipGoodsChoice.h"

void ECShipGoodsChoice::setItemList(const QList<ECOrderGoodsModel> &lines)
{
    // A new reply's lines replace the old ones whole: keeping the earlier choice would hand the
    // ship request lines of a reply that is gone, twice over after a reload.
    m_items.clear();
    m_common.clear();
    m_distribution.clear();
    m_selection.clear();
    m_headerCount = 0;
    m_isCheckAll = false;
    m_headerLocked = false;
    m_viewHeight = 0;
    if (lines.isEmpty())
        return;

    m_items.reserve(lines.size());
    for (const ECOrderGoodsModel &line : lines)
        m_items << std::make_shared<ECOrderGoodsModel>(line);
    // Every row is first counted without its gap; the section blocks below add 10 for each row but
    // a section's last, matching rowHeight. Three ordinary lines and one distribution line give
    // 580 + 30 + 30 + 40 = 680.
    m_viewHeight = kLastRowHeight * double(m_items.size());
    for (const ECOrderGoodsModelPtr &line : std::as_const(m_items))
        (line->goodsSourceType == 2 ? m_distribution : m_common) << line;

    selectAllGoods();

    if (!m_distribution.isEmpty())
        m_viewHeight += kDistributionHeader + 10 * double(m_distribution.size() - 1);
    if (!m_common.isEmpty())
        m_viewHeight += kCommonHeader + 10 * double(m_common.size() - 1);
    if (m_common.size() > 1)
        m_viewHeight += kSelectAllBar;

    // Must follow selectAllGoods, because it compares the size of the selection with the lines
    // free of after-sale.
    loadHasSelectAll();
}

QList<ECOrderGoodsModel> ECShipGoodsChoice::itemList() const
{
    QList<ECOrderGoodsModel> out;
    out.reserve(m_items.size());
    for (const ECOrderGoodsModelPtr &line : m_items)
        out << *line;
    return out;
}

ECOrderGoodsModelPtr ECShipGoodsChoice::lineAt(int section, int row) const
{
    const QList<ECOrderGoodsModelPtr> *list = section == 0 ? &m_common : section == 1 ? &m_distribution : nullptr;
    if (!list || row < 0 || row >= list->size())
        return nullptr;
    return list->at(row);
}

int ECShipGoodsChoice::rowCount(int section) const
{
    if (section == 0)
        return int(m_common.size());
    if (section == 1)
        return int(m_distribution.size());
    return 0;
}

QList<ECOrderGoodsModel> ECShipGoodsChoice::selectGoodsArray() const
{
    QList<ECOrderGoodsModel> out;
    out.reserve(m_selection.size());
    for (const ECOrderGoodsModelPtr &line : m_selection)
        out << *line;
    return out;
}

void ECShipGoodsChoice::selectAllGoods()
{
    if (m_common.size() == 1) {
        // The one ordinary line goes with the parcel whatever its after-sale state; the ship
        // checks stop it when it may not go.
        const ECOrderGoodsModelPtr &line = m_common.first();
        line->isSelect = true;
        m_selection << line;
        return;
    }
    // Only status 1 is left out here; a line with another non-zero status is chosen, and
    // unshippableMessage refuses it later.
    for (const ECOrderGoodsModelPtr &line : std::as_const(m_common)) {
        if (line->rightsStatus == 1)
            continue;
        line->isSelect = true;
        m_selection << line;
    }
    m_headerCount = int(m_selection.size());
}

void ECShipGoodsChoice::loadHasSelectAll()
{
    qsizetype clean = 0;
    for (const ECOrderGoodsModelPtr &line : std::as_const(m_common)) {
        if (line->rightsStatus == 0)
            ++clean;
    }
    // With no line free of after-sale the header locks, and only the next setItemList unlocks it.
    if (clean == 0) {
        m_headerLocked = true;
        return;
    }
    // Statuses 0, 0, 1 give a first choice of two and a clean count of two, so the header is
    // checked; one line tapped off makes it 1 against 2.
    m_isCheckAll = m_selection.size() == clean;
}

void ECShipGoodsChoice::showSelectAll(bool all)
{
    // Emptied first so that lines already chosen are not added twice; the chosen order becomes the
    // list order again.
    if (all)
        m_selection.clear();
    for (const ECOrderGoodsModelPtr &line : std::as_const(m_common)) {
        if (line->rightsStatus == 1)
            continue;
        line->isSelect = all;
        if (all)
            m_selection << line;
        else
            m_selection.removeAll(line);
    }
    m_headerCount = int(m_selection.size());
    m_isCheckAll = all;
}

ECShipGoodsChoice::Tap ECShipGoodsChoice::tapRow(int section, int row)
{
    if (section != 0)
        return Tap::Ignored;
    if (m_common.size() < 2)
        return Tap::Ignored;
    const ECOrderGoodsModelPtr line = lineAt(section, row);
    if (!line)
        return Tap::Ignored;
    // Tested before the after-sale state, so in an order that may not be split even a line under
    // after-sale answers NotEditable.
    if (!m_canSplitPackage)
        return Tap::NotEditable;
    if (line->rightsStatus == 1)
        return Tap::Ignored;
    line->isSelect = !line->isSelect;
    // Lines are matched by pointer, not by content, so two equal lines stay separate. A line
    // chosen again goes to the end: A, B, C with A tapped twice becomes B, C, A.
    if (m_selection.contains(line))
        m_selection.removeAll(line);
    else
        m_selection << line;
    m_headerCount = int(m_selection.size());
    loadHasSelectAll();
    return Tap::Toggled;
}

double ECShipGoodsChoice::rowHeight(int section, int row) const
{
    return row == rowCount(section) - 1 ? kLastRowHeight : kRowHeight;
}

double ECShipGoodsChoice::headerHeight(int section) const
{
    if (rowCount(section) == 0)
        return kEmptySpacer;
    return section == 1 ? kDistributionHeader : kCommonHeader;
}

QString ECShipGoodsChoice::unshippableSelectionMessage() const
{
    return unshippableMessage(selectGoodsArray());
}

QString ECShipGoodsChoice::unshippableMessage(const QList<ECOrderGoodsModel> &lines)
{
    // A separate first pass, so a distribution line decides the message even when an after-sale
    // line stands before it.
    for (const ECOrderGoodsModel &line : lines) {
        if (line.goodsSourceType == 2)
            return QStringLiteral("分销市场的商品由供货商发货，请取消选择「%1」").arg(line.goodsTitle);
    }
    for (const ECOrderGoodsModel &line : lines) {
        if (line.rightsStatus != 0)
            return QStringLiteral("订单中存在售后商品，请前往售后列表处理");
    }
    return QString();
}
