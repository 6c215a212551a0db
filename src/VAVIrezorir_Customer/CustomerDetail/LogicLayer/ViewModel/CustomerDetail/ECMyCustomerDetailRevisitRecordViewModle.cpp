#include "ECMyCustomerDetailRevisitRecordViewModle.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>

namespace {
// A visit's texts are shown as they come (an absent one leaves its label empty) and a page
// without visits or count is no visits and no more pages; only the count, where there, must be
// a number. Any other answer is told and the visits shown stay.
bool revisitPageReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs page{{}, {QStringLiteral("totalCount")}, {}};
    return QNModelShape::readable<ECMyCustomerDetailRevisitRecordDataModel>(data, page);
}
} // namespace

ECMyCustomerDetailRevisitRecordViewModle::ECMyCustomerDetailRevisitRecordViewModle(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECMyCustomerDetailRevisitRecordViewModle::loadDatas(bool isHeader, CompleteBlock completeBlock,
                                                          ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    ECPagedListSupport::postSettledWithLumexorUrl(
        this, m_requests, kVisitRecordApi, params,
        [this, isHeader](const QJsonValue &data) -> std::optional<bool> {
            if (!revisitPageReadable(data))
                return std::nullopt;
            const auto page = QNModelMapper::map<ECMyCustomerDetailRevisitRecordDataModel>(data.toObject());
            if (isHeader)
                dataList().clear();
            for (const auto &record : page.pageList)
                dataList().append(std::make_shared<ECMyCustomerDetailRevisitRecordModel>(record));
            // A page that brings nothing ends the paging, whatever the count promises: the next
            // page would bring nothing either, and the list would offer more for ever.
            return !page.pageList.isEmpty() && dataList().size() < page.totalCount;
        },
        QStringLiteral("回访记录数据有误，请稍后重试"),
        std::move(completeBlock), std::move(errorBlock));
}

std::shared_ptr<ECMyCustomerDetailRevisitRecordModel> ECMyCustomerDetailRevisitRecordViewModle::recordAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECMyCustomerDetailRevisitRecordModel>(*this, row);
}

#include "moc_ECMyCustomerDetailRevisitRecordViewModle.cpp"
