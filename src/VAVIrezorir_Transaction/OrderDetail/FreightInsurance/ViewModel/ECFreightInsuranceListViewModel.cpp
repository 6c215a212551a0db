#include "ECFreightInsuranceListViewModel.h"

#include "QNModelShape.h"

ECFreightInsuranceListViewModel::ECFreightInsuranceListViewModel(QObject *parent)
    : ECOrderRecordListViewModel(parent)
{
}

void ECFreightInsuranceListViewModel::queryFreightInsuranceInfoSuccessBlock(RowsBlock successBlock, ErrorBlock errorBlock)
{
    // The log sits in the data's "insuranceLogs": without it the policy would show as one with no
    // states. A state is its name and time; its description is shown beside it.
    queryRecords<ECFreightInsuranceListModel>(
        QString::fromLatin1(QueryFreightInsuranceInfoApi), {{QStringLiteral("insuranceNo"), insuranceNo}},
        [](const QJsonValue &data) { return data.toObject().value(QStringLiteral("insuranceLogs")).toArray(); },
        [](const QJsonValue &data) {
            static const QNModelShape::Needs needs{
                {QStringLiteral("insuranceLogs"), QStringLiteral("insuranceLogs.stateNameToB"),
                 QStringLiteral("insuranceLogs.stateTime")},
                {QStringLiteral("insuranceLogs.stateTime")},
                {QStringLiteral("insuranceLogs.stateNameToB"), QStringLiteral("insuranceLogs.desc")}};
            return QNModelShape::readableRows<ECFreightInsuranceListModel>(data, QStringLiteral("insuranceLogs"), needs);
        },
        QStringLiteral("运费险记录数据有误，请稍后重试"), std::move(successBlock), std::move(errorBlock));
}

#include "moc_ECFreightInsuranceListViewModel.cpp"
