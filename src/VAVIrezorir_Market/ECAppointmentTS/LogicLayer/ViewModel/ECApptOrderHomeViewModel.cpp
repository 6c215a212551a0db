#include "ECApptOrderHomeViewModel.h"

#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
// A text or number entry read as text; empty for a missing, null or other value.
QString aohvmText(const QJsonObject &entry, const char *key)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (!value.isString() && !value.isDouble())
        return QString();
    return QNModelMapper::textOf(value);
}

// Each status is a tab with a page of its own: a list longer than this is no store's statuses,
// and would build a page per entry.
constexpr qsizetype kAohvmMostTabs = 50;
} // namespace

ECApptOrderHomeViewModel::ECApptOrderHomeViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

int ECApptOrderHomeViewModel::statusOfTab(int index) const
{
    return QNModelMapper::textOf(tabTypeIdList.value(index)).toInt();
}

QString ECApptOrderHomeViewModel::sortTypeAt(qint64 index) const
{
    if (index < 0 || index >= m_sortList.size())
        return QString();
    return QNModelMapper::textOf(m_sortList.at(index));
}

void ECApptOrderHomeViewModel::loadApptTypeListCompleteBlock(LoadedBlock completeBlock, FailBlock failBlock)
{
    QPointer<ECApptOrderHomeViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(StatusListPath), requestVCName(), QVariantMap(),
        [self, completeBlock, failBlock](const QNResponse &response) {
            if (!self)
                return;
            // A status names its tab and its id (one without them is left out), in words plain
            // enough to show; anything else, a list of none that can be a tab, or a list no tab
            // bar holds is told and the page stays without tabs.
            static const QNModelShape::Needs needs{{}, {QStringLiteral("id")}, {QStringLiteral("text")}};
            const QJsonValue list = response.data.toObject().value(QStringLiteral("orderStatusList"));
            if (!response.data.isObject() || !(QNJsonRead::absent(list) || list.isArray())
                || list.toArray().size() > kAohvmMostTabs || !QNModelShape::rowsMeet(list, needs)) {
                const QString told = QStringLiteral("预约状态数据有误，请稍后重试");
                QNSVP::showSVPWithType(2, told, 2, true, {});
                if (failBlock)
                    failBlock(told);
                return;
            }
            QStringList titles;
            QVariantList ids;
            const QJsonArray entries = list.toArray();
            for (const QJsonValue &value : entries) {
                const QJsonObject entry = value.toObject();
                const QString title = aohvmText(entry, "text");
                const QString id = aohvmText(entry, "id");
                // A tab must name its status; one that cannot would list another tab's orders.
                if (title.isEmpty() || id.isEmpty())
                    continue;
                titles.append(title);
                ids.append(id.toLongLong());
            }
            if (titles.isEmpty() && !entries.isEmpty()) {
                const QString told = QStringLiteral("预约状态数据有误，请稍后重试");
                QNSVP::showSVPWithType(2, told, 2, true, {});
                if (failBlock)
                    failBlock(told);
                return;
            }
            self->tabTypeTitleList = titles;
            self->tabTypeIdList = ids;
            if (completeBlock)
                completeBlock(!titles.isEmpty());
        },
        [self, failBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && failBlock)
                failBlock(response.message);
        });
}

void ECApptOrderHomeViewModel::loadApptSortListCompleteBlock(LoadedBlock completeBlock, FailBlock failBlock)
{
    QPointer<ECApptOrderHomeViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(SortListApi), requestVCName(), QVariantMap(),
        [self, completeBlock, failBlock](const QNResponse &response) {
            if (!self)
                return;
            // An option names its sort and its type (one without them is left out), in words plain
            // enough to show; anything else, or a list of none that can be an option, is told and
            // the picker keeps what it holds.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("title")}};
            const QJsonValue list = response.data.toObject().value(QStringLiteral("reserveSortReg"));
            if (!response.data.isObject() || !(QNJsonRead::absent(list) || list.isArray())
                || !QNModelShape::rowsMeet(list, needs)) {
                const QString told = QStringLiteral("预约排序数据有误，请稍后重试");
                QNSVP::showSVPWithType(2, told, 2, true, {});
                if (failBlock)
                    failBlock(told);
                return;
            }
            QStringList titles;
            QVariantList sorts;
            const QJsonArray entries = list.toArray();
            for (const QJsonValue &value : entries) {
                const QJsonObject entry = value.toObject();
                const QString title = aohvmText(entry, "title");
                const QString sortType = aohvmText(entry, "type");
                if (title.isEmpty() || sortType.isEmpty())
                    continue;
                titles.append(title);
                sorts.append(sortType);
            }
            if (titles.isEmpty() && !entries.isEmpty()) {
                const QString told = QStringLiteral("预约排序数据有误，请稍后重试");
                QNSVP::showSVPWithType(2, told, 2, true, {});
                if (failBlock)
                    failBlock(told);
                return;
            }
            self->m_titleList.append(titles);
            self->m_sortList.append(sorts);
            const bool any = !titles.isEmpty();
            if (completeBlock)
                completeBlock(any);
        },
        [self, failBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && failBlock)
                failBlock(response.message);
        });
}

#include "moc_ECApptOrderHomeViewModel.cpp"
