/*
 * Loads the filter sections, records at most one chosen chip per section and turns the choices
 * into condition entries. The state lives in the section models themselves: the chosen index, the
 * chip's selected flag and, for a chip with sub-conditions, the chosen sub-condition, which have
 * to change together. Taps go through filiterHandleSubItemModel, after which the subtitle methods
 * and getFilterList read the result. Sections and sub-conditions are requested under separate
 * tickets, so one kind of request does not make the other stale.
 */
#include "ECNRGoodsFiliterViewModel.h"

#include "ECNRGoodsFiliterModel.h"
#include "ECNRGoodsFiliterSubModel.h"
#include "ECService.h"

#include <QJsonObject>
#include <QPointer>

ECNRGoodsFiliterViewModel::ECNRGoodsFiliterViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<ECNRGoodsFiliterListModelPtr> ECNRGoodsFiliterViewModel::conditions() const
{
    QList<ECNRGoodsFiliterListModelPtr> list;
    // The cast is unchecked, so the data list must hold section models only, as
    // requestFiliterListSuccessBlock stores them.
    for (const QNBaseModelPtr &row : dataList())
        list << std::static_pointer_cast<ECNRGoodsFiliterListModel>(row);
    return list;
}

ECNRGoodsFiliterListModelPtr ECNRGoodsFiliterViewModel::conditionAt(qint64 section) const
{
    if (section < 0 || section >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECNRGoodsFiliterListModel>(dataList().at(section));
}

void ECNRGoodsFiliterViewModel::requestFiliterListSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECNRGoodsFiliterViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(FilterConditionsPath), requestVCName(), QVariantMap{{QStringLiteral("selectType"), 1}},
        [self, generation, successBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            QList<QNBaseModelPtr> rows;
            for (const ECNRGoodsFiliterListModelPtr &condition :
                 ECNRGoodsFiliterModel::fromJson(response.data.toObject()).conditionList)
                rows << condition;
            // Replaces the section models, and with them the choices they carried.
            self->setDataList(rows);
            self->hasRequested = true;
            self->hasRequestSuccessed = true;
            if (successBlock)
                successBlock(QVariant());
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            self->hasRequested = true;
            // The sections of an earlier answer stay in place; only the flags tell that the latest
            // request failed.
            self->hasRequestSuccessed = false;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECNRGoodsFiliterViewModel::getSubConditionsSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // A copy of the pointer, so the answer is stored in the item that asked even if
    // selectItemModel changes meanwhile. With no item set, neither block is called.
    const ECNRGoodsFiliterItemModelPtr item = selectItemModel;
    if (!item)
        return;
    const QNLatestRequest::Ticket generation = m_subRequests.next();
    QPointer<ECNRGoodsFiliterViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(SubConditionsPath), requestVCName(),
        QVariantMap{{QStringLiteral("type"), item->type}, {QStringLiteral("id"), item->itemId}},
        [self, generation, item, successBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // Stored in the item that asked, which is the current one: a later tap on another
            // chip would have made this answer stale.
            item->subModelList = ECNRGoodsFiliterSubModel::fromJson(response.data.toObject()).subConditionList;
            if (successBlock)
                successBlock(QVariant());
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

std::optional<ECNRGoodsFiliterViewModel::Positions> ECNRGoodsFiliterViewModel::clickFiliterItem(qint64 section,
                                                                                                qint64 itemIndex)
{
    return filiterHandleSubItemModel(nullptr, section, itemIndex);
}

std::optional<ECNRGoodsFiliterViewModel::Positions>
ECNRGoodsFiliterViewModel::subFiliterSelectedItem(const ECNRGoodsFiliterItemModelPtr &subModel, qint64 section,
                                                  qint64 itemIndex)
{
    return filiterHandleSubItemModel(subModel, section, itemIndex);
}

// Applies one tap and returns the chip indexes whose selected state changed. No value means that
// nothing could be chosen or only the sub-condition was swapped; an empty list means that the chip
// has to be chosen through one of its sub-conditions. subModel is null for a tap on the chip
// itself.
std::optional<ECNRGoodsFiliterViewModel::Positions>
ECNRGoodsFiliterViewModel::filiterHandleSubItemModel(const ECNRGoodsFiliterItemModelPtr &subModel, qint64 section,
                                                     qint64 itemIndex)
{
    const ECNRGoodsFiliterListModelPtr condition = conditionAt(section);
    const ECNRGoodsFiliterItemModelPtr item = condition ? condition->itemAt(itemIndex) : nullptr;
    // No such chip, or the page's own "更多" chip: nothing to choose.
    if (!item || item->isMoreBtn)
        return std::nullopt;
    // An item with sub-conditions is chosen only through one of them, and never unchosen by a tap.
    if (!subModel && item->hasSub)
        return Positions{};
    // First choice in the section: tapping chip 2 returns {2}.
    if (condition->lastSelectedItemIndex == ECNRGoodsFiliterListModel::NoChoice) {
        condition->lastSelectedItemIndex = itemIndex;
        item->isSelected = true;
        item->subSelectedModel = subModel;
        return Positions{itemIndex};
    }
    if (condition->lastSelectedItemIndex == itemIndex) {
        // The chip stays chosen and only its sub-condition is exchanged, so no index is returned.
        if (subModel) {
            item->subSelectedModel = subModel;
            return std::nullopt;
        }
        // A second tap on a chosen chip without sub-conditions takes the choice back; chips with
        // sub-conditions were turned away above.
        condition->lastSelectedItemIndex = ECNRGoodsFiliterListModel::NoChoice;
        item->isSelected = !item->isSelected;
        return Positions{itemIndex};
    }
    // Kept before the index is overwritten: with chip 1 chosen, a tap on chip 3 returns {1, 3}.
    const qint64 previousIndex = condition->lastSelectedItemIndex;
    if (const ECNRGoodsFiliterItemModelPtr previous = condition->itemAt(previousIndex)) {
        previous->isSelected = false;
        // The flag sits in the sub-condition's own model, so it is cleared before the pointer to
        // it is dropped.
        if (previous->subSelectedModel)
            previous->subSelectedModel->isSelected = false;
        previous->subSelectedModel.reset();
    }
    item->isSelected = true;
    item->subSelectedModel = subModel;
    condition->lastSelectedItemIndex = itemIndex;
    return Positions{previousIndex, itemIndex};
}

QString ECNRGoodsFiliterViewModel::getTitle(qint64 section) const
{
    const ECNRGoodsFiliterListModelPtr condition = conditionAt(section);
    return condition ? condition->title : QString();
}

// Stores the subtitle as well as returning it, and reads the chosen index, so it belongs after the
// tap has been applied. A chip that was just unchosen no longer matches and clears the text.
QString ECNRGoodsFiliterViewModel::getSubTitleSection(qint64 section, qint64 itemIndex)
{
    const ECNRGoodsFiliterListModelPtr condition = conditionAt(section);
    if (!condition)
        return QString();
    const ECNRGoodsFiliterItemModelPtr item = condition->itemAt(itemIndex);
    if (item && condition->lastSelectedItemIndex == itemIndex)
        condition->subTitle = item->title;
    else
        condition->subTitle.clear();
    return condition->subTitle;
}

QString ECNRGoodsFiliterViewModel::getSubTitleSelectedItem(const ECNRGoodsFiliterItemModelPtr &subModel,
                                                           qint64 section, qint64 itemIndex)
{
    const ECNRGoodsFiliterListModelPtr condition = conditionAt(section);
    const ECNRGoodsFiliterItemModelPtr item = condition ? condition->itemAt(itemIndex) : nullptr;
    // Without a chip or a sub-condition the stored subtitle stays as it is.
    if (!item || !subModel)
        return condition ? condition->subTitle : QString();
    // Both titles go in through one call, so a "%2" inside the first is not taken for a
    // placeholder. Chip "A" with sub-condition "B" gives "A/B".
    condition->subTitle = QStringLiteral("%1/%2").arg(item->title, subModel->title);
    return condition->subTitle;
}

void ECNRGoodsFiliterViewModel::resetFiliterHasSelected()
{
    for (const ECNRGoodsFiliterListModelPtr &condition : conditions()) {
        condition->subTitle.clear();
        condition->lastSelectedItemIndex = ECNRGoodsFiliterListModel::NoChoice;
        for (const ECNRGoodsFiliterItemModelPtr &item : condition->itemList()) {
            if (!item->isSelected)
                continue;
            item->isSelected = false;
            if (item->subSelectedModel)
                item->subSelectedModel->isSelected = false;
            item->subSelectedModel.reset();
            // The tap handling keeps at most one chip per section selected, so the search ends at
            // the first.
            break;
        }
    }
}

ECNRGoodsFiliterConditionList ECNRGoodsFiliterViewModel::getFilterList() const
{
    ECNRGoodsFiliterConditionList entries;
    for (const ECNRGoodsFiliterListModelPtr &condition : conditions()) {
        const ECNRGoodsFiliterItemModelPtr item = condition->itemAt(condition->lastSelectedItemIndex);
        if (!item)
            continue;
        // A chosen sub-condition stands in for its chip, so a section adds one entry at most.
        const ECNRGoodsFiliterItemModelPtr chosen = item->subSelectedModel ? item->subSelectedModel : item;
        entries << ECNRGoodsFiliterCondition{chosen->type, chosen->parentId, chosen->itemId};
    }
    return entries;
}

bool ECNRGoodsFiliterViewModel::setFiliterList()
{
    if (!filiterConditionList)
        return false;
    // Emptied first, so a repeated call does not double the entries. The result is false for no
    // list as well as for no choice.
    filiterConditionList->clear();
    filiterConditionList->append(getFilterList());
    return !filiterConditionList->isEmpty();
}

#include "moc_ECNRGoodsFiliterViewModel.cpp"
