#include "ECMyCustomerDetailRevisitRecordViewModle.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"

#include <QJsonObject>

ECMyCustomerDetailRevisitRecordViewModle::ECMyCustomerDetailRevisitRecordViewModle(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECMyCustomerDetailRevisitRecordViewModle::loadDatas(bool isHeader, CompleteBlock completeBlock,
                                                          ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    // A success without its page changes nothing shown.
    ECPagedListSupport::postWithLumexorUrl(
        this, m_requests, kVisitRecordApi, params,
        [this, isHeader](const QJsonObject &data) {
            const auto page = QNModelMapper::map<ECMyCustomerDetailRevisitRecordDataModel>(data);
            if (isHeader)
                dataList().clear();
            for (const auto &record : page.pageList)
                dataList().append(std::make_shared<ECMyCustomerDetailRevisitRecordModel>(record));
            // A page that brings nothing ends the paging, whatever the count promises: the next
            // page would bring nothing either, and the list would offer more for ever.
            return !page.pageList.isEmpty() && dataList().size() < page.totalCount;
        },
        std::move(completeBlock), std::move(errorBlock));
}

std::shared_ptr<ECMyCustomerDetailRevisitRecordModel> ECMyCustomerDetailRevisitRecordViewModle::recordAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECMyCustomerDetailRevisitRecordModel>(*this, row);
}

#include "moc_ECMyCustomerDetailRevisitRecordViewModle.cpp"
