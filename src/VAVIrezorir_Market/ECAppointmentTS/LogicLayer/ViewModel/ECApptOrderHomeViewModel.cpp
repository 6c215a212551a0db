#include "ECApptOrderHomeViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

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
        [self, completeBlock](const QNResponse &response) {
            if (!self)
                return;
            QStringList titles;
            QVariantList ids;
            const QJsonArray entries = response.data.toObject().value(QStringLiteral("orderStatusList")).toArray();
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
        [self, completeBlock](const QNResponse &response) {
            if (!self)
                return;
            bool any = false;
            const QJsonArray entries = response.data.toObject().value(QStringLiteral("reserveSortReg")).toArray();
            for (const QJsonValue &value : entries) {
                const QJsonObject entry = value.toObject();
                const QString title = aohvmText(entry, "title");
                const QString sortType = aohvmText(entry, "type");
                if (title.isEmpty() || sortType.isEmpty())
                    continue;
                self->m_titleList.append(title);
                self->m_sortList.append(sortType);
                any = true;
            }
            if (completeBlock)
                completeBlock(any);
        },
        [self, failBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && failBlock)
                failBlock(response.message);
        });
}

#include "moc_ECApptOrderHomeViewModel.cpp"
