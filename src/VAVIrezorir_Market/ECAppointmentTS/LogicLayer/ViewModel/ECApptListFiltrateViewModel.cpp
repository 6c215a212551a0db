#include "ECApptListFiltrateViewModel.h"

#include "ECApptListFiltrateModel.h"
#include "ECService.h"

#include <QPointer>

#include <cmath>

ECApptListFiltrateViewModel::ECApptListFiltrateViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECApptListFiltrateViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const qint64 pageIndex = pageIndexAfter(isHeader, dataList().size(), kPageSize);
    const QVariantMap page{{QStringLiteral("pageSize"), kPageSize}, {QStringLiteral("pageIndex"), pageIndex}};
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECApptListFiltrateViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(NameListPath), requestVCName(), page,
        [self, generation, isHeader, completeBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (isHeader)
                self->dataList().clear();
            const ECApptListFiltrateModelPtr model = ECApptListFiltrateModel::modelWithJson(response.data);
            for (const ECApptListFiltrateInfoPtr &info : model->pageList)
                self->dataList().append(info);
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), model->totalCount));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

ECApptListFiltrateInfoPtr ECApptListFiltrateViewModel::nameAt(int row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECApptListFiltrateInfo>(dataList().at(row));
}

#include "moc_ECApptListFiltrateViewModel.cpp"
