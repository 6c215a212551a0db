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
    const qint64 pageIndex = isHeader ? 1 : qint64(std::ceil(1.0 + double(dataList().size()) / double(kPageSize)));
    const QVariantMap page{{QStringLiteral("pageSize"), kPageSize}, {QStringLiteral("pageIndex"), pageIndex}};
    const quint64 generation = ++m_generation;
    QPointer<ECApptListFiltrateViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(NameListPath), requestVCName(), page,
        [self, generation, isHeader, completeBlock](const QNResponse &response) {
            if (!self || generation != self->m_generation)
                return;
            if (isHeader)
                self->dataList().clear();
            const ECApptListFiltrateModelPtr model = ECApptListFiltrateModel::modelWithJson(response.data);
            for (const ECApptListFiltrateInfoPtr &info : model->pageList)
                self->dataList().append(info);
            if (completeBlock)
                completeBlock(self->dataList().size() < model->totalCount);
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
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
