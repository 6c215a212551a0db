/*
 * Loads one exchange record and turns it into a sectioned table, with the record alone in section
 * 0 and its key/value rows grouped into the sections after it. requestDetailSuccessBlock fills
 * dataList() and rightsDetailModel from the same answer, and the row and height methods read that
 * state, so there are no rows until a first load succeeds. exchangeRightsRowAt copies four fields
 * of the record for the operation base. rightsId has to be set before the load, because it is the
 * parameter that selects the exchange.
 */
#include "ECExchangeRightsDetailViewModel.h"

#include "ECService.h"
#include "QNCommonCellSectionModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECExchangeRightsDetailViewModel::ECExchangeRightsDetailViewModel(QObject *parent)
    : ECRightsOperationViewModel(parent)
{
}

ECExchangeRightsDetailViewModel::~ECExchangeRightsDetailViewModel() = default;

std::unique_ptr<ECExchangeRightsDetailViewModel> ECExchangeRightsDetailViewModel::initWithVC(const void *page,
                                                                                           const QString &rightsId)
{
    auto model = viewModelWithVC<ECExchangeRightsDetailViewModel>(page);
    model->rightsId = rightsId;
    return model;
}

void ECExchangeRightsDetailViewModel::requestDetailSuccessBlock(
    std::function<void(const ECExchangeRightsDetailModel &)> successBlock, std::function<void(const QString &)> errorBlock)
{
    // A new ticket outdates the earlier ones. When two loads overlap, the answer to the first is
    // dropped in silence and neither of its callbacks runs.
    const QNLatestRequest::Ticket generation = m_requests.next();
    // The answer can arrive after this object is destroyed. QPointer is null by then, and both
    // callbacks test it before touching any state.
    QPointer<ECExchangeRightsDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DetailApi), requestVCName(), {{QStringLiteral("id"), rightsId}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The exchange is its id and status; its goods, status and key-value rows are shown
            // as written, the operations offered by their type.
            static const QNModelShape::Needs needs{
                {QStringLiteral("id"), QStringLiteral("exchangeStatus"), QStringLiteral("exchangeStatusName")},
                {QStringLiteral("id"), QStringLiteral("exchangeStatus"), QStringLiteral("operationList.operationType"),
                 QStringLiteral("items.skuNum")},
                {QStringLiteral("exchangeStatusName"), QStringLiteral("items.goodsTitle"), QStringLiteral("items.skuName"),
                 QStringLiteral("keyValueInfo.keyValues.key"), QStringLiteral("keyValueInfo.keyValues.value")}};
            if (!QNModelShape::readable<ECExchangeRightsDetailModel>(response.data, needs)) {
                // Nothing to show: the page keeps what it had, and says why.
                QNSVP::showSVPWithType(2, QStringLiteral("换货单详情数据格式错误"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(QStringLiteral("换货单详情数据格式错误"));
                return;
            }
            auto record = std::make_shared<ECExchangeRightsDetailModel>(
                QNModelMapper::map<ECExchangeRightsDetailModel>(response.data.toObject()));
            // The operations are removed before the record is shared, so the table and
            // rightsDetailModel agree. showOpBtns is read when the answer arrives, so a later
            // change of it takes effect with the next load.
            if (!self->showOpBtns)
                record->setOperationList({});
            // The record has to go in first: entries at index 1 and above are later cast to
            // QNCommonCellSectionModel without a check of their type.
            self->dataList().clear();
            self->rightsDetailModel = record;
            self->dataList().append(record);
            std::shared_ptr<QNCommonCellSectionModel> section;
            const QList<QNCommonCellModelPtr> &rows = record->keyValueInfo.keyValues;
            for (qsizetype i = 0; i < rows.size(); ++i) {
                if (!rows.at(i))
                    continue;
                // Rows with upSpacing 0, 0, 12, 0 give two groups of two, so the table has three
                // sections with the record's. A null row is skipped and opens nothing; the first
                // row that is not null opens a group whatever its spacing.
                if (!section || rows.at(i)->upSpacing > 0) {
                    section = std::make_shared<QNCommonCellSectionModel>();
                    self->dataList().append(section);
                }
                section->rows.append(rows.at(i));
            }
            if (successBlock)
                successBlock(*record);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

int ECExchangeRightsDetailViewModel::numberOfRowsInSection(int section) const
{
    if (section == 0)
        return dataList().isEmpty() ? 0 : 1;
    if (section < 0 || section >= dataList().size())
        return 0;
    return int(std::static_pointer_cast<QNCommonCellSectionModel>(dataList().at(section))->rows.size());
}

QNCommonCellModelPtr ECExchangeRightsDetailViewModel::rowAt(const QNIndexPath &indexPath) const
{
    // Section 0 is refused like an index out of range because its entry is the record; casting
    // that to a section model would be undefined behaviour.
    if (indexPath.section <= 0 || indexPath.section >= dataList().size())
        return nullptr;
    const auto section = std::static_pointer_cast<QNCommonCellSectionModel>(dataList().at(indexPath.section));
    if (indexPath.row < 0 || indexPath.row >= section->rows.size())
        return nullptr;
    return section->rows.at(indexPath.row);
}

double ECExchangeRightsDetailViewModel::heightForRowAtIndexPath(const QNIndexPath &indexPath,
                                                                const std::function<double()> &getLogisticsFlowCellHeightBlock) const
{
    // Answered before the lookup, since rowAt gives null for section 0 and the card's height would
    // come out as 0.
    if (indexPath.section == 0)
        return kHeaderCardHeight;
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    switch (row->style) {
    case 2:
        return kAutomaticHeight;
    case 0:
        return row->cellHeight();
    case -11:
        return kPictureRowHeight;
    // Measuring needs both a logistics model and the page's block; with either missing the row
    // takes the fixed height of 86.
    case -16:
        if (logisticsModel && getLogisticsFlowCellHeightBlock)
            return getLogisticsFlowCellHeightBlock();
        return kEmptyLogisticsHeight;
    default:
        return 0;
    }
}

double ECExchangeRightsDetailViewModel::heightForHeaderInSection(int section) const
{
    return section == 0 ? 0 : kSectionSpacing;
}

QWidget *ECExchangeRightsDetailViewModel::viewForHeaderInSection(int section,
                                                                 const std::function<QWidget *()> &getSectionViewBlock) const
{
    if (section == 0 || !getSectionViewBlock)
        return nullptr;
    return getSectionViewBlock();
}

std::optional<ECExchangeRightsModel> ECExchangeRightsDetailViewModel::exchangeRightsRowAt(qint64 locationType,
                                                                                        const QNIndexPath &)
{
    // The page shows a single exchange, so the index path is ignored. Another location, or a call
    // before the first successful load, gives nullopt; otherwise the copy has four fields filled
    // and the rest at their defaults.
    if (locationType != DetailLocation || dataList().isEmpty() || !rightsDetailModel)
        return std::nullopt;
    ECExchangeRightsModel row;
    row.rightsNo = rightsDetailModel->rightsNo;
    row.orderNo = rightsDetailModel->orderNo;
    row.exchangeRightsId = rightsDetailModel->exchangeRightsId;
    row.deliveryType = rightsDetailModel->deliveryType;
    return row;
}

#include "moc_ECExchangeRightsDetailViewModel.cpp"
