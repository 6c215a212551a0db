/*
 * Runs the paged goods list: loadDatas() sends what listParams() builds from the current state and
 * passes the answer to takePage(), which checks it whole before changing anything. Accepted rows
 * go into the base class's dataList(), whose size then drives the next page's parameters. An
 * answer overtaken by a newer request is dropped on both the success and the failure path.
 */
#include "ECPurchaseGoodsViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECPurchaseGoodsViewModel::ECPurchaseGoodsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECPurchaseGoodsViewModel::~ECPurchaseGoodsViewModel() = default;

std::shared_ptr<QVariantList> ECPurchaseGoodsViewModel::filterConditionList()
{
    if (!m_filterConditionList)
        m_filterConditionList = std::make_shared<QVariantList>();
    return m_filterConditionList;
}

QList<ECPurchaseGoodsInfoModelPtr> ECPurchaseGoodsViewModel::goodsList() const
{
    QList<ECPurchaseGoodsInfoModelPtr> rows;
    rows.reserve(dataList().size());
    // The cast is unchecked, so dataList() must hold nothing but ECPurchaseGoodsInfoModel rows,
    // which is what takePage() appends.
    for (const QNBaseModelPtr &row : dataList())
        rows.append(std::static_pointer_cast<ECPurchaseGoodsInfoModel>(row));
    return rows;
}

ECPurchaseGoodsInfoModelPtr ECPurchaseGoodsViewModel::goodsAt(qsizetype row) const
{
    // A row outside the list gives null, so callers have to test the result.
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECPurchaseGoodsInfoModel>(dataList().at(row));
}

QVariantMap ECPurchaseGoodsViewModel::listParams(bool isHeader) const
{
    // A refresh counts as holding no rows, even while the old ones are still in the list, so its
    // "start" is 0. With 20 rows held, the next page starts at 20.
    const qint64 held = isHeader ? 0 : dataList().size();
    QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                       {QStringLiteral("pageIndex"), pageIndexAfter(isHeader, held, kPageSize)}};
    // Merged after the paging keys and before the others, so on an equal key it replaces the
    // paging value but gives way to what is inserted below.
    for (auto it = searchDic.constBegin(); it != searchDic.constEnd(); ++it)
        params.insert(it.key(), it.value());
    // A chosen option with code "price" is sent as a list holding one map, {"field": "price"}; an
    // option with an empty code sends no "orderBy".
    if (didSelectedModel && !didSelectedModel->code.isEmpty())
        params.insert(QStringLiteral("orderBy"),
                      QVariantList{QVariantMap{{QStringLiteral("field"), didSelectedModel->code}}});
    if (!goodsId.isEmpty())
        params.insert(QStringLiteral("goodsId"), goodsId);
    params.insert(QStringLiteral("start"), quint64(held));
    // Reads the member and not filterConditionList(), which creates the list and is not const; a
    // list never asked for is simply not sent.
    if (m_filterConditionList && !m_filterConditionList->isEmpty())
        params.insert(QStringLiteral("filterConditionList"), *m_filterConditionList);
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    return params;
}

void ECPurchaseGoodsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Taken before the request goes out, so that starting this load makes every earlier ticket
    // stale.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECPurchaseGoodsViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ListPath), requestVCName(), listParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A dropped answer calls neither block, so a caller must not count on one callback for
            // each loadDatas() call.
            if (!self || !generation.isLatest())
                return;
            const std::optional<bool> more = self->takePage(response.data, isHeader);
            // takePage() leaves the rows alone when it refuses an answer, so clearing them after a
            // failed refresh is done here.
            if (!more) {
                QNSVP::showSVPWithType(2, QStringLiteral("商品数据格式有误"), 2, true, nullptr);
                if (isHeader)
                    self->dataList().clear();
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (completeBlock)
                completeBlock(*more);
        },
        [self, generation, isHeader, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            // A failed refresh leaves the list empty; a failed next page keeps the rows.
            if (isHeader)
                self->dataList().clear();
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

std::optional<bool> ECPurchaseGoodsViewModel::takePage(const QJsonValue &answer, bool isHeader)
{
    if (!answer.isObject())
        return std::nullopt;
    const QJsonObject data = answer.toObject();
    const QJsonValue pagination = data.value(QStringLiteral("paginationData"));
    // Missing or null pagination is let through and reads as an empty object below: no rows and a
    // total of 0, so a refresh empties the list and reports nothing more to load.
    if (!pagination.isObject() && !pagination.isUndefined() && !pagination.isNull())
        return std::nullopt;
    // Rows and sort options of another kind, or with markup in what they show, are no page;
    // no rows is an empty page and no options an empty menu.
    static const QNModelShape::Needs needs{
        {},
        {QStringLiteral("paginationData.totalCount"), QStringLiteral("paginationData.pageList.minSalePrice")},
        {QStringLiteral("paginationData.pageList.title"), QStringLiteral("categoryList.name")}};
    const QJsonValue rows = pagination.toObject().value(QStringLiteral("pageList"));
    const QJsonValue options = data.value(QStringLiteral("categoryList"));
    // This is the last check; nothing above it changes a member, which lets a refused answer leave
    // the rows, menu and titles as they were.
    if (!QNModelShape::meets(data, needs)
        || (!rows.isUndefined() && !rows.isNull() && !QNModelShape::rowsFit(rows, ECPurchaseGoodsInfoModel::staticMetaObject))
        || (!options.isUndefined() && !options.isNull()
            && !QNModelShape::rowsFit(options, ECPurchaseFilterModel::staticMetaObject)))
        return std::nullopt;
    // The sort menu follows every answer, next pages included; the choice stays.
    titleModels = QNModelMapper::mapList<ECPurchaseFilterModel>(data.value(QStringLiteral("categoryList")).toArray());
    // Rebuilt together with titleModels, so that an index into titles picks the same option there.
    titles.clear();
    for (const ECPurchaseFilterModel &option : titleModels)
        titles.append(option.name);
    const ECPurchaseGoodsModel page = ECPurchaseGoodsModel::fromJson(pagination.toObject(), currencySign);
    if (isHeader)
        dataList().clear();
    for (const ECPurchaseGoodsInfoModel &row : page.pageList)
        dataList().append(std::make_shared<ECPurchaseGoodsInfoModel>(row));
    // Counted after the new rows are in: with a total of 45, 40 rows held gives true and 45 gives
    // false. A negative total is raised to 0 before the unsigned cast, since -1 would otherwise
    // become a huge number and the list would never report its end.
    return quint64(qMax<qint64>(0, page.totalCount)) > quint64(dataList().size());
}

#include "moc_ECPurchaseGoodsViewModel.cpp"
