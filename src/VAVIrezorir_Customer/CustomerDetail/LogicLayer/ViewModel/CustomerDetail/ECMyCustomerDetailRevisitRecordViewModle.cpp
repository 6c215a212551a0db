#include "ECMyCustomerDetailRevisitRecordViewModle.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>

namespace {
// A page holds its visits or at least their count (an answer with neither is no page), the count
// a number and each visit its time; any other answer is told and the visits shown stay.
bool revisitPageReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs page{{}, {QStringLiteral("totalCount")}, {}};
    static const QNModelShape::Needs visit{{QStringLiteral("visitTime")}, {}, {}};
    if (!QNModelShape::readable<ECMyCustomerDetailRevisitRecordDataModel>(data, page))
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue rows = object.value(QStringLiteral("pageList"));
    if (rows.isUndefined() && !object.contains(QStringLiteral("totalCount")))
        return false;
    return QNModelShape::rowsMeet(rows, visit);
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
