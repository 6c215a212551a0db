#include "ECCustomerRevisitViewModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QPointer>

ECCustomerRevisitViewModel::ECCustomerRevisitViewModel(QObject *parent) : ECCusmainBaseViewModel(parent) {}

ECCustomerRevisitModelPtr ECCustomerRevisitViewModel::taskAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return {};
    return std::static_pointer_cast<ECCustomerRevisitModel>(dataList().at(row));
}

void ECCustomerRevisitViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QPointer<ECCustomerRevisitViewModel> self(this);
    if (finishEmptySearch([self] { if (self) self->dataList().clear(); }, completeBlock))
        return;
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    if (!searchKey.isNull())
        params.insert(QStringLiteral("title"), searchKey);
    postList(kVisitQuestListApi, params,
             [self, isHeader](const QJsonObject &data) {
                 if (isHeader)
                     self->dataList().clear();
                 const QJsonArray rows = data.value(QStringLiteral("pageList")).toArray();
                 for (const ECCustomerRevisitModel &task : QNModelMapper::mapList<ECCustomerRevisitModel>(rows))
                     self->dataList().append(std::make_shared<ECCustomerRevisitModel>(task));
                 return self->dataList().size() < QNModelMapper::map<ECCusmainListTotal>(data).totalCount;
             },
             completeBlock, errorBlock);
}

#include "moc_ECCustomerRevisitViewModel.cpp"
