/*
 * Holds a customer list together with what shapes its request: the mode (plain, sorted or by
 * conditions), the filter query, the search key and the crowd ids. loadDatas() has listParams()
 * build the request from that state, and handleAnswer() checks the answer before it replaces or
 * extends the rows. Each readable answer also renews the sort options and totals, which the next
 * listParams() call relies on. A ticket per request keeps an overtaken answer from changing
 * anything.
 */
#include "ECMyCustomerViewModel.h"

#include "ECMyCustomerQueryParameterModel.h"
#include "ECMyCustomerRowRead.h"
#include "ECService.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QPointer>

namespace {
const QString kMyCustomerMalformed = QStringLiteral("客户列表数据格式错误");

QString myCustomerBottomText(qint64 total, qint64 members)
{
    return QStringLiteral("共%1客户，其中会员%2人").arg(total).arg(members);
}

// A sort option as it goes back to the server: every field with a value, `field` = `code`.
QVariantMap myCustomerOrderBy(ECMyCustomerSortFildModel option)
{
    // The option is a copy, so overwriting its field leaves the entry in m_sortFild as the server
    // sent it.
    option.field = option.code;
    QVariantMap order;
    const QJsonObject json = QNModelMapper::toJson(option);
    for (auto it = json.begin(); it != json.end(); ++it) {
        // cellHeight is a field of the model that does not go into the order sent.
        if (it.key() == QLatin1String("cellHeight"))
            continue;
        // Only empty strings are dropped; a zero or a false still goes out.
        if (it.value().isString() && it.value().toString().isEmpty())
            continue;
        order.insert(it.key(), it.value().toVariant());
    }
    return order;
}

// The whole text must be a number: "12" gives 12, while "12a" and "1.5" fail and leave the output
// untouched.
bool myCustomerIsWholeNumber(const QVariant &value, qint64 *out)
{
    bool ok = false;
    const qint64 n = QNModelMapper::textOf(value).toLongLong(&ok);
    if (ok && out)
        *out = n;
    return ok;
}
} // namespace

ECMyCustomerViewModel::ECMyCustomerViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECMyCustomerViewModel::~ECMyCustomerViewModel() = default;

void ECMyCustomerViewModel::setCrowdIdList(const QVariantList &ids)
{
    // Replaces the earlier ids. Entries that are not whole numbers are dropped silently, so the
    // list kept can be shorter than the one given, or empty.
    m_crowdIdList.clear();
    for (const QVariant &id : ids) {
        qint64 n = 0;
        if (myCustomerIsWholeNumber(id, &n))
            m_crowdIdList << n;
    }
}

void ECMyCustomerViewModel::setSearchKey(const QString &text)
{
    // An empty search is still a search: keep it distinct from "never set".
    m_searchKey = text.isNull() ? QStringLiteral("") : text;
}

// Plain and sorted modes throw away the filter's query, while conditions mode keeps it because
// listParams() sends it. An unknown type changes nothing.
void ECMyCustomerViewModel::setParamsType(quint64 type)
{
    switch (type) {
    case ParamsPlain:
        m_isSort = false;
        m_isQuery = false;
        m_queryParameterDic.clear();
        break;
    case ParamsSorted:
        m_isSort = true;
        m_isQuery = false;
        m_queryParameterDic.clear();
        break;
    case ParamsConditions:
        m_isSort = false;
        m_isQuery = true;
        break;
    default:
        break;
    }
}

void ECMyCustomerViewModel::setSortSelectIndex(qint64 index)
{
    m_sortSelectIndex = index;
    // Index 0 stands for the plain order, so choosing it sends no orderBy; 2 would send the third
    // option. Either way the filter's conditions are cleared.
    setParamsType(index > 0 ? ParamsSorted : ParamsPlain);
}

ECMyCustomerRows ECMyCustomerViewModel::customers() const
{
    ECMyCustomerRows rows;
    rows.reserve(dataList().size());
    for (const QNBaseModelPtr &row : dataList())
        rows << std::static_pointer_cast<ECMyCustomerPageListModel>(row);
    return rows;
}

// Searches the loaded rows only, so a customer on a page not yet fetched gives null. The row
// returned is the one in the list, not a copy.
ECMyCustomerRow ECMyCustomerViewModel::customerWithWid(qint64 wid) const
{
    for (const QNBaseModelPtr &row : dataList()) {
        auto customer = std::static_pointer_cast<ECMyCustomerPageListModel>(row);
        if (customer->wid == wid)
            return customer;
    }
    return nullptr;
}

// More than a getter: it writes the search key and ids into m_queryParameterDic and may drop a
// sort choice that no longer exists.
QVariantMap ECMyCustomerViewModel::listParams(bool isHeader)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    const QString conditionKey = QStringLiteral("queryParameter");
    if (m_isQuery) {
        // Tests for null rather than empty, so an empty search is sent as an empty searchKeyWord,
        // while a key never set adds neither entry.
        if (!m_searchKey.isNull()) {
            m_queryParameterDic.insert(QStringLiteral("searchKey"), ECMyCustomerQueryParameterModel::SearchByText);
            m_queryParameterDic.insert(QStringLiteral("searchKeyWord"), m_searchKey);
        }
        if (!m_crowdIdList.isEmpty())
            m_queryParameterDic.insert(QStringLiteral("crowdIdList"), m_crowdIdList);
        params.insert(conditionKey, m_queryParameterDic);
    } else {
        // Outside conditions mode queryParameter is added only when there is a crowd list or a
        // quest id to carry.
        if (!m_crowdIdList.isEmpty()) {
            m_queryParameterDic.insert(QStringLiteral("crowdIdList"), m_crowdIdList);
            params.insert(conditionKey, m_queryParameterDic);
        }
        if (sendsAppointedQuery() && m_cyclicQuestId != 0) {
            m_queryParameterDic.insert(QStringLiteral("cyclicQuestId"), m_cyclicQuestId);
            params.insert(conditionKey, m_queryParameterDic);
        }
    }
    if (m_customerListType != 0)
        params.insert(QStringLiteral("customerListType"), m_customerListType);
    // While no options have been read yet the choice is kept and no orderBy goes out, so a later
    // request can still apply it.
    if (m_isSort && !m_sortFild.isEmpty()) {
        if (m_sortSelectIndex >= 0 && m_sortSelectIndex < m_sortFild.size()) {
            params.insert(QStringLiteral("orderBy"), myCustomerOrderBy(m_sortFild.at(m_sortSelectIndex)));
        } else {
            // A newer answer brought fewer options than the one chosen: sending another option
            // in its place would sort by something the user never picked, so the list goes back
            // to its plain order.
            qCInfo(qnLog) << "customer list: sort option" << m_sortSelectIndex << "of" << m_sortFild.size()
                          << "is gone; plain order";
            m_sortSelectIndex = 0;
            // This also clears m_queryParameterDic, but params already holds its own copy, so the
            // request being built keeps its conditions.
            setParamsType(ParamsPlain);
        }
    }
    return params;
}

ECMyCustomerRows ECMyCustomerViewModel::mapRows(const QJsonArray &pageList)
{
    ECMyCustomerRows rows;
    rows.reserve(pageList.size());
    for (const QJsonValue &element : pageList) {
        // Elements that are not objects are skipped, so the result can be shorter than the array.
        // dataList is not touched.
        if (element.isObject())
            rows << std::make_shared<ECMyCustomerPageListModel>(ECMyCustomerRowRead::row(element.toObject()));
    }
    return rows;
}

// Returns whether more pages remain. False also comes back for an unreadable answer, so a caller
// has to look at malformed to tell that from the last page.
bool ECMyCustomerViewModel::handleAnswer(const QJsonValue &data, bool isHeader, bool *malformed)
{
    if (malformed)
        *malformed = false;
    // Each row is a customer (its wid, which its detail opens by); every field of its kind. An
    // answer without a page is no rows and a total of 0.
    static const QNModelShape::Needs needs{
        {QStringLiteral("userListInfoResultList.pageList.wid")},
        {QStringLiteral("userListInfoResultList.pageList.wid")},
        {}};
    // Comes before any member is changed, so an unreadable answer leaves rows, options and totals
    // as they were.
    if (!QNModelShape::readable<ECMyCustomerDataModel>(data, needs)) {
        if (malformed)
            *malformed = true;
        return false;
    }
    const QJsonObject object = data.toObject();
    // Read once; the rows move into shared rows.
    ECMyCustomerDataModel answer = ECMyCustomerRowRead::answer(object);
    if (isHeader)
        dataList().clear();
    for (ECMyCustomerPageListModel &row : answer.userListInfoResultList.pageList)
        dataList().append(std::make_shared<ECMyCustomerPageListModel>(std::move(row)));
    if (m_isBatch) {
        // Every row held, earlier pages too: a plain row offers its check box, except in the
        // appointed lists, whose rows stay plain; chosen rows keep their state.
        const bool appointed = sendsAppointedQuery();
        // customers() copies pointers, not rows, so setting the state here changes the rows in
        // dataList.
        for (const ECMyCustomerRow &row : customers()) {
            if (row->selectBtnStatus == ECMyCustomerPageListModel::SelectNone && !appointed)
                row->selectBtnStatus = ECMyCustomerPageListModel::SelectOffered;
        }
    }
    // Replaced by later pages too. If fewer options arrive than the index chosen, listParams()
    // notices on the next request.
    m_sortFild = answer.sortFild;
    m_totalCount = answer.userListInfoResultList.totalCount;
    m_memberShipCount = answer.memberShipCount;
    // For a total of 120 with 45 members this reads 共120客户，其中会员45人.
    m_bottomCount = myCustomerBottomText(m_totalCount, m_memberShipCount);
    // Rebuilt in the order of m_sortFild, so an index into the names picks the same option there.
    m_sortDataList.clear();
    for (const ECMyCustomerSortFildModel &option : std::as_const(m_sortFild))
        m_sortDataList << option.name;
    // Compares the rows of all pages held with the total, so it must run after the new rows are
    // appended.
    return hasMorePages(dataList().size(), m_totalCount);
}

void ECMyCustomerViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QVariantMap params = listParams(isHeader);
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECMyCustomerViewModel> self(this);
    auto success = [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
        // The object is tested first, because the answer may arrive after the page and its view
        // model are gone.
        if (!self || !generation.isLatest())
            return;
        bool malformed = false;
        const bool more = self->handleAnswer(response.data, isHeader, &malformed);
        // Tested before completeBlock, so one answer never calls both blocks.
        if (malformed) {
            QNSVP::showSVPWithType(2, kMyCustomerMalformed, 2, true, nullptr);
            self->noteUnreadableAnswer();
            if (errorBlock)
                errorBlock();
            return;
        }
        if (completeBlock)
            completeBlock(more);
    };
    auto fail = [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
        if (!self || !generation.isLatest())
            return;
        self->noteUnreadableAnswer(error);
        if (errorBlock)
            errorBlock();
    };
    // The appointed lists go through the gateway call and the others to a path, but both share the
    // same handlers, so their answers must have the same shape.
    if (sendsAppointedQuery())
        ECService::postWithLumexorUrl(QString::fromLatin1(AppointedCustomersApi), requestVCName(), params, success, fail);
    else
        ECService::postWithUrl(QString::fromLatin1(CustomerListPath), requestVCName(), params, success, fail);
}

#include "moc_ECMyCustomerViewModel.cpp"
