/*
 * Loads the filter conditions into dataList(), applies taps to them and turns the choices into the
 * entries that the goods list queries send. Both kinds of tap run through
 * filiterHandleSubItemModel(), which moves lastSelectedItemIndex together with the options'
 * isSelected and subSelectedModel. The subtitles and getFilterList() read that index, so they have
 * to be asked after the tap was handled. Taps and resets change the condition models alone; the
 * host's list follows when setFiliterList() is called.
 */
#include "ECGoodsFiliterViewModel.h"

#include "ECGoodsFiliterModel.h"
#include "ECService.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECGoodsFiliterViewModel::ECGoodsFiliterViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<ECGoodsFiliterListModelPtr> ECGoodsFiliterViewModel::conditions() const
{
    QList<ECGoodsFiliterListModelPtr> list;
    // The cast is unchecked, so dataList() may hold nothing but ECGoodsFiliterListModel rows. The
    // pointers are shared with it: a change made through the returned list changes the stored
    // condition.
    for (const QNBaseModelPtr &row : dataList())
        list << std::static_pointer_cast<ECGoodsFiliterListModel>(row);
    return list;
}

ECGoodsFiliterListModelPtr ECGoodsFiliterViewModel::conditionAt(qint64 section) const
{
    if (section < 0 || section >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECGoodsFiliterListModel>(dataList().at(section));
}

void ECGoodsFiliterViewModel::requestFiliterListSuccessBlock(SuccessBlock successBlock, MessageError errorBlock)
{
    // A newer request outdates this ticket; an outdated answer then changes nothing and calls
    // neither block.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGoodsFiliterViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(FilterConditionsPath), requestVCName(), QVariantMap(),
        [self, generation, successBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            self->hasRequested = true;
            // Conditions of their kind, shown by their titles as written; anything else is told
            // (and read as no condition).
            static const QNModelShape::Needs needs{
                {}, {}, {QStringLiteral("conditionList.title"), QStringLiteral("conditionList.itemList.title")}};
            const QJsonValue list = response.data.toObject().value(QStringLiteral("conditionList"));
            if ((response.hasData() && !response.data.isObject()) || (!list.isArray() && !list.isUndefined() && !list.isNull())
                || !QNModelShape::meets(response.data.toObject(), needs)
                || (list.isArray() && !QNModelShape::rowsFit(list, ECGoodsFiliterListModel::staticMetaObject))) {
                QNSVP::showSVPWithType(2, QStringLiteral("筛选条件数据格式错误"), 2, true, nullptr);
                self->setDataList({});
                // A malformed answer ends in the success block, not the error block, with the rows
                // already emptied, so the caller redraws a filter without conditions.
                if (successBlock)
                    successBlock();
                return;
            }
            QList<QNBaseModelPtr> rows;
            for (const ECGoodsFiliterListModelPtr &condition : ECGoodsFiliterModel::fromJson(response.data.toObject()).conditionList)
                rows << condition;
            // The new rows replace the old condition objects, and the choices and subtitles kept
            // in those go with them.
            self->setDataList(rows);
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            self->hasRequested = true;
            if (errorBlock)
                errorBlock(response.message);
        });
}

std::optional<ECGoodsFiliterViewModel::Positions> ECGoodsFiliterViewModel::clickFiliterItem(qint64 section, qint64 itemIndex)
{
    return filiterHandleSubItemModel(nullptr, section, itemIndex);
}

// A null `subModel` is handled like a tap on the option itself.
std::optional<ECGoodsFiliterViewModel::Positions>
ECGoodsFiliterViewModel::subFiliterSelectedItem(const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex)
{
    return filiterHandleSubItemModel(subModel, section, itemIndex);
}

std::optional<ECGoodsFiliterViewModel::Positions>
ECGoodsFiliterViewModel::filiterHandleSubItemModel(const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex)
{
    const ECGoodsFiliterListModelPtr condition = conditionAt(section);
    const ECGoodsFiliterItemModelPtr option = condition ? condition->itemAt(itemIndex) : nullptr;
    if (!option)
        return std::nullopt;
    // An option with a second level is chosen only through one of its sub-conditions.
    if (!subModel && option->hasSub)
        return Positions{};
    // First choice in this condition: a tap on option 2 returns {2}, as no other option has to be
    // redrawn.
    if (condition->lastSelectedItemIndex == ECGoodsFiliterListModel::NoChoice) {
        condition->lastSelectedItemIndex = itemIndex;
        option->isSelected = true;
        option->subSelectedModel = subModel;
        return Positions{itemIndex};
    }
    if (condition->lastSelectedItemIndex == itemIndex) {
        // Another sub-condition under the option already chosen: the option stays selected, so
        // there is no position to redraw. Without a sub-condition the second tap takes the choice
        // back.
        if (subModel) {
            option->subSelectedModel = subModel;
            return std::nullopt;
        }
        condition->lastSelectedItemIndex = ECGoodsFiliterListModel::NoChoice;
        option->isSelected = !option->isSelected;
        return Positions{itemIndex};
    }
    // Kept before the index is overwritten, because both options need redrawing: moving from
    // option 1 to option 3 returns {1, 3}.
    const qint64 previousIndex = condition->lastSelectedItemIndex;
    if (const ECGoodsFiliterItemModelPtr previous = condition->itemAt(previousIndex)) {
        previous->isSelected = false;
        // Unmarked before the pointer is dropped: the same object can also sit in the option's
        // subModelList and would otherwise still show as selected there.
        if (previous->subSelectedModel)
            previous->subSelectedModel->isSelected = false;
        previous->subSelectedModel.reset();
    }
    option->isSelected = true;
    option->subSelectedModel = subModel;
    condition->lastSelectedItemIndex = itemIndex;
    return Positions{previousIndex, itemIndex};
}

QString ECGoodsFiliterViewModel::getTitle(qint64 section) const
{
    const ECGoodsFiliterListModelPtr condition = conditionAt(section);
    return condition ? condition->title : QString();
}

// Stores the text in the condition as well as returning it. Asking for an option that is not the
// chosen one clears the stored text.
QString ECGoodsFiliterViewModel::getSubTitleSection(qint64 section, qint64 itemIndex)
{
    const ECGoodsFiliterListModelPtr condition = conditionAt(section);
    if (!condition)
        return QString();
    const ECGoodsFiliterItemModelPtr option = condition->itemAt(itemIndex);
    if (condition->lastSelectedItemIndex != ECGoodsFiliterListModel::NoChoice && condition->lastSelectedItemIndex == itemIndex && option)
        condition->subTitle = option->title;
    else
        condition->subTitle.clear();
    return condition->subTitle;
}

QString ECGoodsFiliterViewModel::getSubTitleSelectedItem(const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex)
{
    const ECGoodsFiliterListModelPtr condition = conditionAt(section);
    const ECGoodsFiliterItemModelPtr option = condition ? condition->itemAt(itemIndex) : nullptr;
    if (!option || !subModel)
        return condition ? condition->subTitle : QString();
    // An option "Color" with the sub-condition "Red" gives "Color/Red". Both titles go into one
    // arg() call, so a "%2" inside the first title is not replaced.
    condition->subTitle = QStringLiteral("%1/%2").arg(option->title, subModel->title);
    return condition->subTitle;
}

void ECGoodsFiliterViewModel::resetFiliterHasSelected()
{
    for (const ECGoodsFiliterListModelPtr &condition : conditions()) {
        condition->subTitle.clear();
        condition->lastSelectedItemIndex = ECGoodsFiliterListModel::NoChoice;
        for (const ECGoodsFiliterItemModelPtr &option : std::as_const(condition->itemList)) {
            if (!option->isSelected)
                continue;
            option->isSelected = false;
            if (option->subSelectedModel)
                option->subSelectedModel->isSelected = false;
            option->subSelectedModel.reset();
            // At most one option per condition is selected, so the search can end here.
            break;
        }
    }
}

bool ECGoodsFiliterViewModel::setFiliterList()
{
    if (!filiterConditionList)
        return false;
    filiterConditionList->clear();
    filiterConditionList->append(getFilterList());
    return !filiterConditionList->isEmpty();
}

QVariantList ECGoodsFiliterViewModel::getFilterList() const
{
    QVariantList entries;
    for (const ECGoodsFiliterListModelPtr &condition : conditions()) {
        // A condition without a choice is skipped, which relies on itemAt() giving null for
        // NoChoice.
        const ECGoodsFiliterItemModelPtr option = condition->itemAt(condition->lastSelectedItemIndex);
        if (!option)
            continue;
        // A chosen sub-condition stands in for its option, so a condition adds one entry at most:
        // option 7 with sub-condition 71 chosen sends filterId 71, with the type and parentId of
        // the sub-condition.
        const ECGoodsFiliterItemModelPtr chosen = option->subSelectedModel ? option->subSelectedModel : option;
        entries << QVariantMap{{QStringLiteral("filterType"), chosen->type},
                               {QStringLiteral("parentId"), chosen->parentId},
                               {QStringLiteral("filterId"), chosen->itemId}};
    }
    return entries;
}

#include "moc_ECGoodsFiliterViewModel.cpp"
