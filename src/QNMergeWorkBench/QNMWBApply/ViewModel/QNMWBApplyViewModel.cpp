#include "QNMWBApplyViewModel.h"

#include "QNMWBService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "PZToastPresenter.h"

#include <QJsonArray>
#include <QPointer>

namespace {
const char *const kApplyUnreadable = "应用数据有误，请稍后重试";

// Apps of a group or of a search: absent (none) or a list of records. An app without a name is a
// tile with an empty title and one without an address is one the route table does not hold, as
// any other; an address, opened as it is, is a plain text.
bool applyEntriesReadable(const QJsonValue &entries)
{
    static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("url"), QStringLiteral("menuId")}};
    return QNModelShape::optionalRowsFit(entries, QNMWBItemBaseModel::staticMetaObject) && QNModelShape::rowsMeet(entries, needs);
}

// The product groups: absent (none) or a list of records, each with readable apps. A group
// without a name has an empty title; one without apps is a row of no height under it.
bool applyGroupsReadable(const QJsonValue &data)
{
    if (!data.isObject())
        return false;
    const QJsonValue groups = data.toObject().value(QStringLiteral("applicationList"));
    if (groups.isUndefined() || groups.isNull())
        return true;
    if (!groups.isArray())
        return false;
    for (const QJsonValue &group : groups.toArray()) {
        if (!group.isObject() || !applyEntriesReadable(group.toObject().value(QStringLiteral("menuList"))))
            return false;
        // The title is a text (a number or switch read as one), never a record or a list.
        const QJsonValue name = group.toObject().value(QStringLiteral("productName"));
        if (name.isObject() || name.isArray())
            return false;
    }
    return true;
}

QNMWBApplyModelPtr applyGroupAt(const QList<QNBaseModelPtr> &rows, int index)
{
    if (index < 0 || index >= rows.size())
        return nullptr;
    return std::static_pointer_cast<QNMWBApplyModel>(rows.at(index));
}
} // namespace

QNMWBApplyModelPtr QNMWBApplyViewModel::groupAt(int index) const { return applyGroupAt(dataList(), index); }

void QNMWBApplyViewModel::loadDatas(bool, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // A refresh after a node switch may cross an older load: the newer one's groups stay.
    const QNLatestRequest::Ticket ticket = m_loads.next();
    QPointer<QNMWBApplyViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(kAllAppsApiName), requestVCName(), QVariantMap(),
        [self, ticket, completeBlock, errorBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            if (!success) {
                self->noteUnreadableAnswer(response.error);
                if (errorBlock)
                    errorBlock();
                return;
            }
            // Groups it cannot read are told; the apps shown stay.
            if (!applyGroupsReadable(response.data)) {
                PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kApplyUnreadable));
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonValue list = response.data.toObject().value(QStringLiteral("applicationList"));
            QList<QNBaseModelPtr> groups;
            for (const QJsonValue &group : list.toArray()) {
                if (group.isObject())
                    groups.append(QNMWBApplyModel::fromJson(group.toObject()));
            }
            if (!groups.isEmpty())
                std::static_pointer_cast<QNMWBApplyModel>(groups.last())->isHideUnderLine = true;
            self->setDataList(groups);
            if (completeBlock)
                completeBlock(false);
        });
}

QNMWBApplyModelPtr QNMWBApplySearchViewModel::groupAt(int index) const { return applyGroupAt(dataList(), index); }

void QNMWBApplySearchViewModel::requestSearchWithSearchKey(const QString &searchKey,
                                                           std::function<void(bool success)> completeBlock)
{
    const QNLatestRequest::Ticket ticket = m_searches.next();
    QPointer<QNMWBApplySearchViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(QNMWBApplyViewModel::kAllAppsApiName), requestVCName(),
        {{QStringLiteral("applicationName"), searchKey}},
        [self, ticket, completeBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            if (!success) {
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            const QJsonValue found = response.data.toObject().value(QStringLiteral("searchMenuList"));
            if (!response.data.isObject() || !applyEntriesReadable(found)) {
                PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kApplyUnreadable));
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            QList<QNMWBItemBaseModel> hits;
            for (const QJsonValue &entry : response.data.toObject().value(QStringLiteral("searchMenuList")).toArray()) {
                if (entry.isObject())
                    hits.append(QNModelMapper::map<QNMWBItemBaseModel>(entry.toObject()));
            }
            // No hits: the list says so by its empty state rather than keeping an older search's.
            auto group = std::make_shared<QNMWBApplyModel>();
            group->menuList = hits;
            group->isHideUnderLine = true;
            self->setDataList(hits.isEmpty() ? QList<QNBaseModelPtr>() : QList<QNBaseModelPtr>{group});
            if (completeBlock)
                completeBlock(true);
        });
}

#include "moc_QNMWBApplyViewModel.cpp"
