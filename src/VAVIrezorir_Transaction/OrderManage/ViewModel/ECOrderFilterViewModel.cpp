/*
 * Two kinds of request feed this view model: one for the tabs and filter groups, one for pages of
 * orders. Picks held in the loaded groups pass through loadFillterDic into listRequestParams,
 * whose body loadDatas posts; applyListPage then turns the answer into rows, which orderAt and the
 * footer height read by section. Both kinds of callback first check that the view model is alive
 * and their ticket is the latest. Answers are checked for shape before anything is stored, so an
 * unreadable one leaves the earlier tabs, rows and counts in place.
 */
#include "ECOrderFilterViewModel.h"

#include "ECOrderStoreScope.h"
#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

namespace {

const QString kOFVMFilterPath = QStringLiteral("ec/basicMsg/orderFilter");
const QString kOFVMListPath = QStringLiteral("ec/order/queryOrderList");
const QString kOFVMNearOneYearTipKey = QStringLiteral("EC_ORDERMANAGE_UNSHOW_NEARONEYEAR_TIPS_KEY");
const QString kOFVMOrderTypesKey = QStringLiteral("orderTypes");
// An answer that says success but carries no usable data: the network layer shows nothing for
// it, so the view model says so itself.
const QString kOFVMBrokenFilters = QStringLiteral("订单筛选条件有误，请稍后重试");
const QString kOFVMBrokenList = QStringLiteral("订单列表数据有误，请稍后重试");
constexpr double kOFVMFooterWithOperations = 130;
constexpr double kOFVMFooterWithoutOperations = 80;
constexpr double kOFVMFooterLineHeight = 21;
// Upper bound on m_sharedTexts; once it is full, known texts are still shared but new ones keep
// their own characters.
constexpr qsizetype kOFVMSharedTextsKept = 512;

} // namespace

ECOrderFilterViewModel::ECOrderFilterViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECOrderFilterViewModel::sceneStoreId(const ECStoreContext &store)
{
    return ECOrderStoreScope::of(store);
}

void ECOrderFilterViewModel::loadOrderFilterSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    // Filters and lists draw tickets from separate counters, so reloading orders does not make a
    // running filter request stale. For an overtaken request neither block runs, so a caller must
    // not wait for one callback per call.
    const QNLatestRequest::Ticket generation = m_filterRequests.next();
    QPointer<ECOrderFilterViewModel> self(this);
    ECService::postWithUrl(
        kOFVMFilterPath, QString(), true, true, {{QStringLiteral("refer"), QString(QLatin1String(""))}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // The list is its tabs: an answer without them would leave the page with none. The
            // filter groups are optional (none: no groups); names are shown as written.
            static const QNModelShape::Needs needs{
                {QStringLiteral("mainFilter"), QStringLiteral("mainFilter.filterValueList")},
                {QStringLiteral("filterList.filterSort"),
                 QStringLiteral("filterList.filterType"), QStringLiteral("filterList.filterValueList.type")},
                {QStringLiteral("mainFilter.filterValueList.name"), QStringLiteral("filterList.filterName"),
                 QStringLiteral("filterList.fieldName"), QStringLiteral("filterList.filterValueList.name")}};
            // Taken from the raw answer because absent or null groups are acceptable and skip the
            // row check, while any other value must hold rows that fit the group model.
            const QJsonValue groups = response.data.toObject().value(QStringLiteral("filterList"));
            if (!QNModelShape::readable<ECOrderManageTypesModel>(response.data, needs)
                || (!groups.isUndefined() && !groups.isNull()
                    && !QNModelShape::rowsFit(groups, ECOrderFiltrateTypeModel::staticMetaObject))) {
                PZToastPresenter::makeToastWithMessage(kOFVMBrokenFilters);
                if (errorBlock)
                    errorBlock(kOFVMBrokenFilters);
                return;
            }
            // A fresh model is filled and then swapped in, so a holder of the old pointer keeps a
            // complete model. Picks made in the old groups are not carried over.
            auto model = std::make_shared<ECOrderManageTypesModel>();
            QNModelMapper::mapInto(model.get(), ECOrderManageTypesModel::staticMetaObject, response.data.toObject());
            self->orderManageTypesModel = model;
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

QVariantMap ECOrderFilterViewModel::loadFillterDic() const
{
    // This default stays only while no group with the field name orderTypes has picks: insert
    // replaces the value of an existing key.
    QVariantMap conditions{{kOFVMOrderTypesKey, QVariantList{-1}}};
    if (!orderManageTypesModel)
        return conditions;
    for (const ECOrderFiltrateTypeModelPtr &group : orderManageTypesModel->filterList) {
        if (!group)
            continue;
        QVariantList values;
        for (const ECOrderFiltrateTypeItemModelPtr &item : group->selectItems) {
            if (item)
                values.append(item->queryValues());
        }
        // A group without a field name or picks adds no condition. If two groups had the same
        // field name, the later one would replace the earlier.
        if (!group->fieldName.isEmpty() && !values.isEmpty())
            conditions.insert(group->fieldName, values);
    }
    return conditions;
}

QVariantMap ECOrderFilterViewModel::listRequestParams(bool isHeader) const
{
    // The body has two levels: paging values and ecBizStoreId outside, the search conditions
    // inside queryParameter.
    QVariantMap body = getPageBeanParamIsHeader(isHeader);
    QVariantMap query = loadFillterDic();
    // The tab's status goes in as a one-element list after the picks, so it wins over a group that
    // also uses orderStatuses. A status of 0 is a valid value and is sent; only an invalid or null
    // one is left out.
    if (filterType.isValid() && !filterType.isNull())
        query.insert(QStringLiteral("orderStatuses"), QVariantList{filterType});
    // Type 1001 sends the chosen store and neither searchType nor keyword. Type 4 sends both of
    // those, plus the scene's store. Type 0 sends just the scene's store.
    if (isStoreSearch(searchType)) {
        body.insert(QStringLiteral("ecBizStoreId"), ecBizStoreId);
    } else {
        if (searchType != 0) {
            query.insert(QStringLiteral("searchType"), searchType);
            query.insert(QStringLiteral("keyword"), searchString);
        }
        body.insert(QStringLiteral("ecBizStoreId"), sceneStoreId(store));
    }
    if (!wid.isEmpty())
        query.insert(QStringLiteral("wid"), wid);
    if (!guiderWid.isEmpty())
        query.insert(QStringLiteral("guiderWid"), guiderWid);
    body.insert(QStringLiteral("queryParameter"), query);
    return body;
}

void ECOrderFilterViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // The ticket is taken before posting, so from here on the answer to any earlier page request
    // is ignored. The body is built once, at this call; later changes to the picks or keyword need
    // another load.
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECOrderFilterViewModel> self(this);
    ECService::postWithUrl(
        kOFVMListPath, requestVCName(), true, true, listRequestParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            // A page overtaken by a later request (a refresh during paging) changes nothing.
            if (!self || !generation.isLatest())
                return;
            if (!self->applyListPage(response.data, isHeader)) {
                PZToastPresenter::makeToastWithMessage(kOFVMBrokenList);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            // The argument tells whether more orders remain: 20 received of 25 gives true, 25 of
            // 25 gives false. It is worked out before the callback runs, and nothing in this
            // handler touches self afterwards.
            if (completeBlock)
                completeBlock(self->loadTotalCount < self->allTotalCount);
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

bool ECOrderFilterViewModel::applyListPage(const QJsonValue &answerData, bool isHeader)
{
    // A row is at least an order's number and goods, its figures numbers and its texts plain; a
    // page without them, or with its total unreadable, is not taken (an empty list would say
    // there are no orders).
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.orderNo"),
         QStringLiteral("pageList.itemList")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.orderStatus"), QStringLiteral("pageList.paymentAmount")},
        // The number is sent back by every operation on the row.
        {QStringLiteral("pageList.orderNo"), QStringLiteral("pageList.orderStatusName"),
         QStringLiteral("pageList.itemList.goodsTitle")}};
    if (!QNModelShape::readableRows<ECOrderModel>(answerData, QStringLiteral("pageList"), needs))
        return false;
    const QJsonObject data = answerData.toObject();
    QList<ECOrderModel> orders = QNModelMapper::mapList<ECOrderModel>(data.value(QStringLiteral("pageList")).toArray());
    QVariant total;
    QNModelMapper::convert(data.value(QStringLiteral("totalCount")), QMetaType::fromType<int>(), total);
    allTotalCount = total.toInt();
    // Old rows go only now that the new page has proved readable. The remembered texts go with
    // them, so those of dropped orders do not use up the table's places.
    if (isHeader) {
        loadTotalCount = 0;
        dataList().clear();
        m_sharedTexts.clear();
    }
    loadTotalCount += int(orders.size());
    // Texts are shared before the move, since the moved-from order no longer has to hold them.
    for (ECOrderModel &order : orders) {
        shareRepeatedTexts(order);
        dataList().append(std::make_shared<ECOrderModel>(std::move(order)));
    }
    return true;
}

void ECOrderFilterViewModel::shareRepeatedTexts(ECOrderModel &order)
{
    auto share = [this](QString &text) {
        if (text.isEmpty())
            return;
        // QString is implicitly shared: assigning the remembered copy makes this text point at the
        // same characters and drop its own. Changing one order's text later detaches it, so the
        // other orders are unaffected.
        const auto known = m_sharedTexts.constFind(text);
        if (known != m_sharedTexts.cend())
            text = *known;
        else if (m_sharedTexts.size() < kOFVMSharedTextsKept)
            m_sharedTexts.insert(text);
    };
    share(order.orderStatusName);
    share(order.channelTypeName);
    share(order.deliveryTypeName);
    for (ECOrderGoodsModel &line : order.itemList) {
        share(line.goodsTitle);
        share(line.imageUrl);
        share(line.skuName);
    }
}

ECOrderModelPtr ECOrderFilterViewModel::orderAt(qsizetype section) const
{
    if (section < 0 || section >= dataList().size())
        return nullptr;
    // The cast is unchecked and relies on dataList holding nothing but ECOrderModel, as
    // applyListPage appends; another row type in the list would break it.
    return std::static_pointer_cast<ECOrderModel>(dataList().at(section));
}

double ECOrderFilterViewModel::heightForFooterInSection(qsizetype section) const
{
    const ECOrderModelPtr order = orderAt(section);
    if (!order)
        return 0;
    // Each missing line takes 21 off the base height. Without operations and without a delivery
    // name, but with a process store title, the footer is 80 - 21 = 59; with both missing it is
    // 38.
    double height = order->showListOpFooter ? kOFVMFooterWithOperations : kOFVMFooterWithoutOperations;
    if (order->deliveryTypeName.isEmpty())
        height -= kOFVMFooterLineHeight;
    if (order->processStoreTitle().isEmpty())
        height -= kOFVMFooterLineHeight;
    return height;
}

QString ECOrderFilterViewModel::getSaveKey()
{
    // The user is read at each call rather than kept, so after an account switch the flag looked
    // up is the new user's.
    const QVariantMap user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
    const QString userWid = QNModelMapper::textOf(user.value(QStringLiteral("wid")));
    // The two-argument form of arg fills both places in one pass, so a percent sign inside the id
    // cannot be taken for a placeholder.
    return QStringLiteral("%1&&%2").arg(userWid, kOFVMNearOneYearTipKey);
}

// True means the tip was closed and is to stay hidden.
bool ECOrderFilterViewModel::unShowNearOneTips() { return QNUserDefaults::boolForKey(getSaveKey()); }

void ECOrderFilterViewModel::closeShowNearOneTips() { QNUserDefaults::setBool(true, getSaveKey()); }

#include "moc_ECOrderFilterViewModel.cpp"
