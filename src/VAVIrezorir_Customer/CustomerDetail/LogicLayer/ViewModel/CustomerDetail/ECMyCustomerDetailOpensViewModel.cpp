#include "ECMyCustomerDetailOpensViewModel.h"

#include "ECService.h"

#include <QPointer>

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
            // Data that is no object, or has no list of rows, gives no sections.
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
