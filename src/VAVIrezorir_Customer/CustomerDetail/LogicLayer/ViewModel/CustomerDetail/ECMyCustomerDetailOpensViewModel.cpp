#include "ECMyCustomerDetailOpensViewModel.h"

#include "ECService.h"
#include "QNCommonCellModel.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>

#include <QPointer>

namespace {
// The guide's rows: a record (no "data" is no answer) whose rows, where there, are a list of rows
// with their key and value, where there, as plain texts (their label renders markup); a row
// without its key or value shows it empty.
bool guideInfoReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs row{{}, {}, {QStringLiteral("key"), QStringLiteral("value")}};
    if (!data.isObject())
        return false;
    return QNModelShape::optionalRecordsFit<QNCommonCellModel>(data.toObject().value(QStringLiteral("keyValues")), row);
}
} // namespace

ECMyCustomerDetailOpensViewModel::ECMyCustomerDetailOpensViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECMyCustomerDetailOpensViewModel::getMyCustomerDetailOpensSuccessBlock(
    std::function<void()> successBlock, std::function<void(const QString &message)> errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECMyCustomerDetailOpensViewModel> self(this);
    ECService::postWithUrl(
        kGuideInfoPath, requestVCName(), {{QStringLiteral("queryWid"), queryWid}},
        [self, generation, successBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!guideInfoReadable(response.data)) {
                // The sections shown stay.
                QNSVP::showSVPWithType(2, QStringLiteral("导购信息数据有误，请稍后重试"), 2, true, nullptr);
                return;
            }
            // Data without a list of rows gives no sections.
            self->dataList().clear();
            for (const QNCommonCellSection &rows : QNCommonCellModel::formatArrayWithData(response.data.toVariant()))
                self->dataList().append(QNCommonCellSectionModel::sectionWithRows(rows));
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

QNCommonCellSection ECMyCustomerDetailOpensViewModel::rowsInSection(qsizetype section) const
{
    if (section < 0 || section >= dataList().size())
        return {};
    const auto model = std::static_pointer_cast<QNCommonCellSectionModel>(dataList().at(section));
    return model ? model->rows : QNCommonCellSection();
}

#include "moc_ECMyCustomerDetailOpensViewModel.cpp"
