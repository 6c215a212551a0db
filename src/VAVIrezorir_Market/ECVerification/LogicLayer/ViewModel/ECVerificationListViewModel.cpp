#include "ECVerificationListViewModel.h"

#include "ECService.h"
#include "ECVerificationListModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

ECVerificationListViewModel::ECVerificationListViewModel(QObject *parent) : QNBaseViewModel(parent)
{
    qRegisterMetaType<ECVerificationListSubModel>();
}

std::optional<ECVerificationListSubModel> ECVerificationListViewModel::recordAt(int section, int row) const
{
    if (section < 0 || section >= m_sections.size())
        return std::nullopt;
    const QVariantList &records = m_sections.at(section).dataKey;
    if (row < 0 || row >= records.size() || !records.at(row).canConvert<ECVerificationListSubModel>())
        return std::nullopt;
    return records.at(row).value<ECVerificationListSubModel>();
}

qint64 ECVerificationListViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    if (isHeader)
        return 1;
    return qint64(std::ceil(double(loadTotalCount) / kPageSize + 1));
}

void ECVerificationListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const quint64 generation = ++m_generation;
    const QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                             {QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader)},
                             {QStringLiteral("orderBy"),
                              QVariantList{QVariantMap{{QStringLiteral("field"), QStringLiteral("used_time")},
                                                       {QStringLiteral("sort"), QStringLiteral("DESC")}}}}};
    QPointer<ECVerificationListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(kLogPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto page = QNModelMapper::map<ECVerificationListModel>(response.data.toObject());
            if (isHeader) {
                self->loadTotalCount = 0;
                self->m_sections.clear();
            }
            self->loadTotalCount += qint32(page.pageList.size());
            QVariantList records;
            records.reserve(page.pageList.size());
            for (const ECVerificationListSubModel &record : page.pageList)
                records.append(QVariant::fromValue(record));
            QNArrayFieldGrouping::modelList(records, QStringLiteral("ECVerificationListSubModel"),
                                            QStringLiteral("consumeDateGroup"), &self->m_sections);
            // An empty page ends the list even when the total says otherwise.
            const bool more = !page.pageList.isEmpty() && self->loadTotalCount < page.totalCount;
            if (completeBlock)
                completeBlock(more);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}
