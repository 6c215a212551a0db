#include "ECRightsDetailViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QPointer>

ECRightsDetailViewModel::ECRightsDetailViewModel(QObject *parent)
    : ECRightsOperationViewModel(parent)
{
}

ECRightsDetailViewModel::~ECRightsDetailViewModel() = default;

std::unique_ptr<ECRightsDetailViewModel> ECRightsDetailViewModel::initWithVC(const void *page, const QString &rightsId)
{
    auto model = QNBaseViewModel::viewModelWithVC<ECRightsDetailViewModel>(page);
    model->rightsId = rightsId;
    return model;
}

bool ECRightsDetailViewModel::applyDetailData(const QJsonValue &data)
{
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    ECRightsDetailModel detail = QNModelMapper::map<ECRightsDetailModel>(object);
    // A case the server did not name is no case: keep the one shown.
    if (detail.rightsId == 0 && !object.contains(QStringLiteral("id")))
        return false;
    dataList().clear();
    if (!showOpBtns)
        detail.setOperationList({});
    m_reasonImageUrlList = detail.reasonImageUrlList;
    const ECRightsDeliveryInfoModel &delivery = detail.deliveryInfo;
    if (!delivery.deliveryMsg.isEmpty() && !delivery.deliveryMsgTime.isEmpty()) {
        ECLogisticsModel step;
        step.content = delivery.deliveryMsg;
        step.time = delivery.deliveryMsgTime;
        m_logisticsModel = step;
    } else {
        m_logisticsModel.reset();
    }
    QList<QNCommonCellSection> sections;
    for (const QNCommonCellModelPtr &row : detail.keyValueInfo.keyValues) {
        if (!row)
            continue;
        if (sections.isEmpty() || row->upSpacing > 0)
            sections.append(QNCommonCellSection());
        sections.last().append(row);
    }
    m_sections = sections;
    m_detail = detail;
    m_hasDetail = true;
    return true;
}

void ECRightsDetailViewModel::requestDetailSuccessBlock(std::function<void(const ECRightsDetailModel &)> successBlock,
                                                        std::function<void(const QString &)> errorBlock)
{
    const quint64 generation = ++m_generation;
    const QString id = rightsId.trimmed();
    if (id.isEmpty()) {
        if (errorBlock)
            errorBlock(missingCaseText());
        return;
    }
    QVariantMap params;
    bool numeric = false;
    const qint64 number = id.toLongLong(&numeric);
    params.insert(QStringLiteral("id"), numeric ? QVariant(number) : QVariant(id));
    QPointer<ECRightsDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(DetailPath), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            if (!self->applyDetailData(response.data)) {
                if (errorBlock)
                    errorBlock(malformedAnswerText());
                return;
            }
            if (successBlock)
                successBlock(self->m_detail);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}
