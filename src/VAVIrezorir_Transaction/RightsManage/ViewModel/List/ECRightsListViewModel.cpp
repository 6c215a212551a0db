/*
 * Turns a list's status, filter picks and search into page requests, and the answers into rows.
 * loadDatas sends what listParams builds, pageOfAnswer checks and converts the answer, and
 * applyPage then changes the rows and both counters. loadTotalCount links the steps: applyPage
 * raises it, and the next request takes its page number from it. A ticket from m_requests decides
 * whether an answer still counts. Operations on a row read it through rightsRowAt, and the re-read
 * case comes back through handleRefreshListWithRightsModel.
 */
#include "ECRightsListViewModel.h"

#include "ECOrderFilterViewModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

namespace {
const QString kRlvmFormatMessage = QStringLiteral("售后单数据格式错误");

// A value that reads as an integer the way the pages compare statuses: a number or numeric
// text; anything else (absent included) reads as 0.
qint64 rlvmInteger(const QVariant &value)
{
    // QString::toLongLong gives 0 for text that is no whole number, so "abc" and a missing value
    // both compare equal to status 0.
    return QNModelMapper::textOf(value).toLongLong();
}
} // namespace

ECRightsListViewModel::ECRightsListViewModel(QObject *parent)
    : ECRightsOperationViewModel(parent)
{
}

ECRightsListViewModel::~ECRightsListViewModel() = default;

std::unique_ptr<ECRightsListViewModel> ECRightsListViewModel::initWithVC(const void *page, const QVariant &status,
                                                                         const QVariant &types)
{
    auto model = viewModelWithVC<ECRightsListViewModel>(page);
    model->status = status;
    // A list is taken as it is and a single value becomes a list of one; an invalid QVariant
    // leaves typesArray untouched.
    if (types.metaType().id() == QMetaType::QVariantList)
        model->typesArray = types.toList();
    else if (types.isValid())
        model->typesArray = {types};
    return model;
}

QVariantMap ECRightsListViewModel::getFiltrateRightsType() const
{
    QVariantMap values;
    if (!orderManageTypesModel)
        return values;
    for (const ECOrderFiltrateTypeModelPtr &group : orderManageTypesModel->filterList) {
        if (!group)
            continue;
        QVariantList picked;
        for (const ECOrderFiltrateTypeItemModelPtr &item : group->selectItems)
            if (item)
                picked.append(item->queryValues());
        if (QNString::isEmpty(group->fieldName) || picked.isEmpty())
            continue;
        values.insert(group->fieldName, picked); // a later group of the same field wins
    }
    return values;
}

// Not const, because it may store the search kind. Later inserts replace earlier ones in the map:
// a filter whose field is named pageIndex overrides the page number, while the status, search and
// store keys, when sent, replace a filter of the same name.
QVariantMap ECRightsListViewModel::listParams(bool isHeader)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader));
    const QVariantMap filters = getFiltrateRightsType();
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        params.insert(it.key(), it.value());
    if (rlvmInteger(status) != kAllStatus)
        params.insert(QStringLiteral("rightsStatus"), status);
    if (!searchKey.isEmpty()) {
        params.insert(QStringLiteral("keyWord"), searchKey);
        // Written to the member, so later loads send 99 as well; a nonzero kind already set is
        // kept.
        if (searchType == 0)
            searchType = kAnySearchType;
        params.insert(QStringLiteral("searchType"), searchType);
    }
    params.insert(QStringLiteral("ecBizStoreId"), ECOrderFilterViewModel::sceneStoreId(store));
    return params;
}

qint64 ECRightsListViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    // Counted in records received, so rows that left the list do not move the paging.
    return pageIndexAfter(isHeader, loadTotalCount, kPageSize);
}

std::optional<ECRightsListViewModel::Page> ECRightsListViewModel::pageOfAnswer(const QJsonValue &data)
{
    // A row is at least a case's id and status, its figures numbers and its texts plain; a page
    // without them, or without its total, is not taken (an empty list would say there are no
    // cases, and every operation sends the id back).
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.id"),
         QStringLiteral("pageList.rightsStatus")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.id"), QStringLiteral("pageList.rightsStatus"),
         QStringLiteral("pageList.refundAmount")},
        {QStringLiteral("pageList.rightsStatusName"), QStringLiteral("pageList.rightsTypeLabel"),
         QStringLiteral("pageList.goodTitle"), QStringLiteral("pageList.skuName")}};
    if (!QNModelShape::readableRows<ECRightsModel>(data, QStringLiteral("pageList"), needs))
        return std::nullopt;
    const QJsonObject object = data.toObject();
    const QJsonValue list = object.value(QStringLiteral("pageList"));
    Page page;
    page.totalCount = QNModelMapper::textOf(object.value(QStringLiteral("totalCount"))).toLongLong();
    const QJsonArray rows = list.toArray();
    page.rows.reserve(rows.size());
    for (const QJsonValue &row : rows)
        page.rows.append(std::make_shared<ECRightsModel>(QNModelMapper::map<ECRightsModel>(row.toObject())));
    return page;
}

// Runs once the page has been accepted, so a refresh that fails keeps the old rows. With a total
// of 25, pages of 10, 10 and 5 raise loadTotalCount to 10, 20 and 25, and the result is true,
// true, false.
bool ECRightsListViewModel::applyPage(const Page &page, bool isHeader)
{
    allTotalCount = page.totalCount;
    if (isHeader) {
        loadTotalCount = 0;
        dataList().clear();
    }
    loadTotalCount += page.rows.size();
    for (const std::shared_ptr<ECRightsModel> &row : page.rows)
        dataList().append(row);
    return loadTotalCount < allTotalCount;
}

void ECRightsListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Taking a ticket outdates loads still under way, and an outdated load runs neither of its
    // blocks. Two next-page loads sent before an answer both ask for the same page; the first
    // one's answer is dropped, so the rows are not appended twice.
    const QNLatestRequest::Ticket generation = m_requests.next();
    // The request can outlive this object; QPointer turns null when it is destroyed, so the
    // callbacks test it before touching anything.
    QPointer<ECRightsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ListPath), requestVCName(), listParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A load overtaken by a later one must not replace newer rows.
            if (!self || !generation.isLatest())
                return;
            const std::optional<Page> page = pageOfAnswer(response.data);
            if (!page) {
                // An answer without its data is a failure: the rows stay as they were.
                QNSVP::showSVPWithType(2, kRlvmFormatMessage, 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const bool more = self->applyPage(*page, isHeader);
            if (completeBlock)
                completeBlock(more);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

double ECRightsListViewModel::calculatorRowHeightWithIndexPath(const QNIndexPath &indexPath) const
{
    const std::shared_ptr<ECRightsModel> row = rowAt(indexPath.row);
    return row ? row->cellHeight : 0;
}

std::shared_ptr<ECRightsModel> ECRightsListViewModel::rowAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The cast is unchecked: whatever enters dataList() must be an ECRightsModel, as the rows made
    // in pageOfAnswer and handleRefreshListWithRightsModel are.
    return std::static_pointer_cast<ECRightsModel>(dataList().at(row));
}

qsizetype ECRightsListViewModel::rowOfRights(qint64 rightsId) const
{
    for (qsizetype i = 0; i < dataList().size(); ++i)
        if (rowAt(i)->rightsId == rightsId)
            return i;
    return -1;
}

void ECRightsListViewModel::handleRefreshListWithRightsModel(const ECRightsModel &rightsModel,
                                                             const QNIndexPath &indexPath,
                                                             const std::function<void(int)> &complete)
{
    // For a position that no longer exists complete is not run either, so a caller must not wait
    // for it.
    if (indexPath.row < 0 || indexPath.row >= dataList().size())
        return;
    // The list of every status keeps a case whatever its new status: it still belongs there,
    // and the user sees what the operation made of it.
    if (rowChangeFor(status, rightsModel) == RowChange::Replace) {
        dataList()[indexPath.row] = std::make_shared<ECRightsModel>(rightsModel);
        if (complete)
            complete(1);
        return;
    }
    // Later rows move up by one, so positions saved before this call no longer fit them.
    // loadTotalCount stays: with 20 records received and 19 left, the next load still asks for
    // page 3.
    dataList().removeAt(indexPath.row);
    if (complete)
        complete(0);
}

std::optional<ECRightsModel> ECRightsListViewModel::rightsRowAt(const QNIndexPath &path)
{
    const std::shared_ptr<ECRightsModel> row = rowAt(path.row);
    if (!row)
        return std::nullopt;
    // Stored once the row is found, so a failed lookup leaves the previous position. The caller
    // gets a copy, which later changes to the list do not touch.
    indexPath = path;
    return *row;
}

bool ECRightsListViewModel::acceptsEvent(const QVariantMap &params) const
{
    // Both sides go through the same integer reading, so 2 and "2" match; an event without a
    // status reads as 0 and fits a list of status 0 if the types agree too.
    return rlvmInteger(params.value(QStringLiteral("status"))) == rlvmInteger(status)
           && rlvmInteger(params.value(QStringLiteral("types"))) == rlvmInteger(types);
}

#include "moc_ECRightsListViewModel.cpp"
