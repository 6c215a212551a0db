#include "ECCustomFieldPageListViewModel.h"

#include "ECService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

ECCustomFieldPageListViewModel::ECCustomFieldPageListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

qint64 ECCustomFieldPageListViewModel::pageIndexForRefresh(bool isHeader) const
{
    return pageIndexAfter(isHeader, dataList().size(), OptionPageSize);
}

QVariantMap ECCustomFieldPageListViewModel::requestParams(bool isHeader) const
{
    return {{QStringLiteral("pageIndex"), pageIndexForRefresh(isHeader)},
            {QStringLiteral("pageSize"), OptionPageSize},
            {QStringLiteral("queryParameter"),
             QVariantMap{{QStringLiteral("id"), requestParamsModel.ID},
                         {QStringLiteral("optionBaseId"), requestParamsModel.optionBaseId},
                         {QStringLiteral("level"), requestParamsModel.level}}}};
}

void ECCustomFieldPageListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECCustomFieldPageListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(OptionApi), requestVCName(), requestParams(isHeader),
        [self, isHeader, completeBlock, errorBlock, generation](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            const QJsonArray page = data.value(QStringLiteral("pageList")).toArray();
            QList<QNBaseModelPtr> rows;
            for (const QJsonValue &row : page) {
                if (row.isObject())
                    rows.append(std::make_shared<ECCustomFieldPageListModel>(
                        QNModelMapper::map<ECCustomFieldPageListModel>(row.toObject())));
            }
            if (rows.isEmpty()) {
                // Nothing under this choice: the user picks another one above.
                if (self->emptyAnswerBlock)
                    self->emptyAnswerBlock();
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            if (isHeader)
                self->dataList().clear();
            self->dataList().append(rows);
            const qint64 total = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), total));
        },
        [self, errorBlock, generation](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

QList<ECCustomFieldPageListModel> ECCustomFieldPageListViewModel::options() const
{
    QList<ECCustomFieldPageListModel> list;
    for (const QNBaseModelPtr &row : dataList()) {
        if (row)
            list.append(*std::static_pointer_cast<ECCustomFieldPageListModel>(row));
    }
    return list;
}

void ECCustomFieldPageListViewModel::clearRows()
{
    m_requests.drop();
    dataList().clear();
}

#include "moc_ECCustomFieldPageListViewModel.cpp"
