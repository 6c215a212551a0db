/*
 * Fetches the option groups, refuses a reply without the needed shape, and keeps two records of
 * the user's choice in step: the isChoosed flags in filterInfoList and the caller's list of field
 * and value entries. A good reply fills filterInfoList before the caller is told, so the success
 * block can already call applyChoices on the new groups. chooseOption works from the flags to the
 * list, applyChoices from the list to the flags. The flags decide what a tap does, so a caller
 * that swaps its list has to run applyChoices before the next tap.
 */
#include "ECTaskFailedFilterViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QPointer>

namespace {
const QString kFailedFilterApi = QStringLiteral("VAVIrezorir.commonTask.selectIssueResultFilterInfo");
const QString kFailedFilterFieldKey = QStringLiteral("fieldName");
const QString kFailedFilterValueKey = QStringLiteral("value");
const QString kFailedFilterMalformed = QStringLiteral("筛选项数据异常，请稍后重试");
} // namespace

ECTaskFailedFilterViewModel::ECTaskFailedFilterViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECTaskFailedFilterViewModel::requestAllTaskTypeWithMainTaskId(qint64 mainTaskId, SuccessBlock successBlock,
                                                                   ErrorBlock errorBlock)
{
    // A reply counts only while its ticket is the latest. One overtaken by a newer request is
    // dropped with neither block called, so callers can't rely on hearing back once per request.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECTaskFailedFilterViewModel> self(this);
    ECService::postWithLumexorUrl(
        kFailedFilterApi, requestVCName(), {{QStringLiteral("mainTaskId"), mainTaskId}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A group is its field, its title and its options, each a name and the value sent back
            // as the choice: the names are the server's own words, the values plain texts. An
            // option is chosen by the name it shows; a group without options is its title alone,
            // and a choice without its field or value is not kept (no groups: nothing to filter by).
            static const QNModelShape::Needs needs{
                {QStringLiteral("filterList.filterValueList.name")},
                {QStringLiteral("filterList.filterSort"), QStringLiteral("filterList.filterType")},
                {QStringLiteral("filterList.fieldName"), QStringLiteral("filterList.filterName"),
                 QStringLiteral("filterList.filterValueList.name"), QStringLiteral("filterList.filterValueList.value")}};
            if (!QNModelShape::readable<ECTaskFailedFilterInfoModel>(response.data, needs)) {
                QNSVP::showSVPWithType(1, kFailedFilterMalformed, 2, true, nullptr);
                if (errorBlock)
                    errorBlock(kFailedFilterMalformed);
                return;
            }
            // Mapped after the shape check, so a malformed reply leaves the earlier groups and
            // their marks in place.
            const auto model = QNModelMapper::map<ECTaskFailedFilterInfoModel>(response.data.toObject());
            self->filterInfoList = model.filterList;
            if (successBlock)
                successBlock(model.filterList);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

bool ECTaskFailedFilterViewModel::chooseOption(qsizetype section, const QString &value, QVariantList &filterList)
{
    if (section < 0 || section >= filterInfoList.size())
        return false;
    ECTaskFailedFilterItemModel &group = filterInfoList[section];
    // The group's old entry goes first, whatever the tap turns out to do, so a false return can
    // still mean that the list changed. Stopping at the first match is enough while the list holds
    // at most one entry per field.
    for (qsizetype i = 0; i < filterList.size(); ++i) {
        if (filterList.at(i).toMap().value(kFailedFilterFieldKey).toString() == group.fieldName) {
            filterList.removeAt(i);
            break;
        }
    }
    // With options a and b and a marked, a tap on b clears a, marks b and appends b's value; a
    // second tap on b unmarks it and appends nothing.
    QString remembered;
    for (ECTaskFailedFilterValueInfoModel &option : group.filterValueList) {
        if (option.value == value) {
            option.isChoosed = !option.isChoosed;
            remembered = option.isChoosed ? option.value : QString();
        } else {
            option.isChoosed = false;
        }
    }
    if (group.fieldName.isEmpty() || remembered.isEmpty())
        return false;
    filterList.append(QVariantMap{{kFailedFilterFieldKey, group.fieldName}, {kFailedFilterValueKey, remembered}});
    return true;
}

void ECTaskFailedFilterViewModel::applyChoices(const QVariantList &filterList)
{
    for (ECTaskFailedFilterItemModel &group : filterInfoList) {
        QString chosen;
        // If two entries name the same field, the later one wins.
        for (const QVariant &entry : filterList) {
            const QVariantMap map = entry.toMap();
            if (map.value(kFailedFilterFieldKey).toString() == group.fieldName)
                chosen = map.value(kFailedFilterValueKey).toString();
        }
        // Without the isEmpty() test, a group with no entry would mark an option whose value is
        // empty.
        for (ECTaskFailedFilterValueInfoModel &option : group.filterValueList)
            option.isChoosed = !chosen.isEmpty() && option.value == chosen;
    }
}

void ECTaskFailedFilterViewModel::clearChoices()
{
    applyChoices({});
}

#include "moc_ECTaskFailedFilterViewModel.cpp"
