#include "ECRightsDetailViewModel.h"

#include "ECService.h"
#include "QNCommonCellSectionModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QPointer>

namespace {
constexpr double kRdvmSummaryWithOrder = 175;
constexpr double kRdvmSummary = 150;
constexpr double kRdvmPictures = 80;
constexpr double kRdvmNoStep = 86;
constexpr double kRdvmPrompt = 55;
constexpr double kRdvmGap = 10;
} // namespace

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
    // A case is at least its id and the status it shows, its figures numbers and the texts it shows plain; an
    // answer without them is no case: the one shown stays, and its operations are not offered.
    static const QNModelShape::Needs needs{
        {QStringLiteral("id"), QStringLiteral("rightsStatusName")},
        {QStringLiteral("id"), QStringLiteral("rightsStatus"), QStringLiteral("orderNo"), QStringLiteral("refundAmount")},
        {QStringLiteral("rightsStatusName"), QStringLiteral("rightsTypeLabel"), QStringLiteral("rightsReason"),
         QStringLiteral("goods.goodsTitle"), QStringLiteral("goods.skuName"), QStringLiteral("keyValueInfo.keyValues.key"),
         QStringLiteral("keyValueInfo.keyValues.value")}};
    if (!QNModelShape::readable<ECRightsDetailModel>(data, needs))
        return false;
    const QJsonObject object = data.toObject();
    ECRightsDetailModel detail = QNModelMapper::map<ECRightsDetailModel>(object);
    if (!showOpBtns)
        detail.setOperationList({});
    m_reasonImageUrlList = detail.reasonImageUrlList;
    m_hasDeliveryInfo = object.value(QStringLiteral("deliveryInfo")).isObject();
    if (m_hasDeliveryInfo) {
        const ECRightsDeliveryInfoModel &delivery = detail.deliveryInfo;
        if (!delivery.deliveryMsg.isEmpty() && !delivery.deliveryMsgTime.isEmpty()) {
            auto step = std::make_shared<ECLogisticsModel>();
            step->content = delivery.deliveryMsg;
            step->time = delivery.deliveryMsgTime;
            m_logisticsModel = step;
        } else {
            m_logisticsModel.reset();
        }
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
    m_detail = std::make_shared<ECRightsDetailModel>(std::move(detail));
    m_hasDetail = true;
    QList<QNBaseModelPtr> &list = dataList();
    list.clear();
    list.append(m_detail);
    for (const QNCommonCellSection &rows : std::as_const(m_sections)) {
        auto section = std::make_shared<QNCommonCellSectionModel>();
        section->rows = rows;
        list.append(section);
    }
    return true;
}

int ECRightsDetailViewModel::numberOfRowsInSection(int section) const
{
    if (!m_hasDetail || section < 0)
        return 0;
    if (section == 0)
        return 1;
    return int(m_sections.value(section - 1).size());
}

QNCommonCellModelPtr ECRightsDetailViewModel::rowAt(const QNIndexPath &indexPath) const
{
    if (indexPath.section <= 0 || indexPath.section > m_sections.size())
        return nullptr;
    return m_sections.at(indexPath.section - 1).value(indexPath.row);
}

double ECRightsDetailViewModel::heightForRowAtIndexPath(const QNIndexPath &indexPath,
                                                        const std::function<double()> &getLogisticsFlowCellHeightBlock) const
{
    if (indexPath.section == 0)
        return showOpBtns ? kRdvmSummaryWithOrder : kRdvmSummary;
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    switch (row->style) {
    case KeyValueStyle:
        return row->cellHeight();
    case FoldStyle:
        return AutomaticHeight;
    case PictureStyle:
        return kRdvmPictures;
    case LogisticsStyle:
        if (m_logisticsModel && getLogisticsFlowCellHeightBlock)
            return getLogisticsFlowCellHeightBlock();
        return m_logisticsModel ? 0 : kRdvmNoStep;
    case PromptStyle:
        return kRdvmPrompt;
    default:
        return 0;
    }
}

double ECRightsDetailViewModel::heightForHeaderInSection(int section) const
{
    if (section <= 0)
        return 0;
    if (section == 1)
        return m_hasDeliveryInfo ? kRdvmGap : 0;
    return kRdvmGap;
}

QWidget *ECRightsDetailViewModel::viewForHeaderInSection(int section,
                                                         const std::function<QWidget *()> &getSectionViewBlock) const
{
    if (heightForHeaderInSection(section) <= 0 || !getSectionViewBlock)
        return nullptr;
    return getSectionViewBlock();
}

void ECRightsDetailViewModel::requestDetailSuccessBlock(std::function<void(const ECRightsDetailModel &)> successBlock,
                                                        std::function<void(const QString &)> errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    const QString id = rightsId.trimmed();
    if (id.isEmpty()) {
        if (errorBlock)
            errorBlock(missingCaseText());
        return;
    }
    QVariantMap params;
    params.insert(QStringLiteral("id"), id);
    QPointer<ECRightsDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(DetailPath), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!self->applyDetailData(response.data)) {
                if (errorBlock)
                    errorBlock(malformedAnswerText());
                return;
            }
            if (successBlock)
                successBlock(*self->m_detail);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECRightsDetailViewModel.cpp"
