/*
 * Loads the prescription list's filter condition, its pages of forms and single forms, each
 * through its own request counter, so one kind of request never outdates another. loadDatas and
 * loadSingleModel both start from loadreQuestParams and add their search to the nested query. Each
 * answer is first checked for being the latest, then for its shape, and only then applied or
 * handed on. List pages go through applyListPage, which keeps the forms and both counts in step;
 * loadSingleModel leaves the list alone and gives the form to its caller.
 */
#include "ECPrescriptionsFilterViewModel.h"

#include "ECOrderStoreScope.h"
#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
// The fixed query window the server expects: 2021-07-26 00:00 to 3000-01-01 00:00 (UTC+8), in ms.
constexpr qint64 kPFVMQueryTimeType = 1;
constexpr qint64 kPFVMQueryStart = 1627228800000;
constexpr qint64 kPFVMQueryEnd = 32503651200000;
// A re-read asks for one form by its number.
constexpr qint64 kPFVMSearchByNumber = 1;
constexpr float kPFVMFooterWithOperations = 50;
constexpr float kPFVMFooterWithout = 0.01f;
// An answer that says success but carries no usable data: the network layer shows nothing for
// it, so the view model says so itself.
const QString kPFVMBrokenFilter = QStringLiteral("处方单筛选条件有误，请稍后重试");
const QString kPFVMBrokenList = QStringLiteral("处方单列表数据有误，请稍后重试");
// A page is its forms, each by its number and state, and the count that pages on.
const QNModelShape::Needs kPFVMPageNeeds{
    {QStringLiteral("pageList"), QStringLiteral("pageList.id"), QStringLiteral("pageList.medicalStatus")},
    {QStringLiteral("totalCount"), QStringLiteral("pageList.medicalStatus")},
    {QStringLiteral("pageList.id"), QStringLiteral("pageList.medicalStatusName"), QStringLiteral("pageList.orderNo")}};

const QString kPFVMQuery = QStringLiteral("queryParameter");
} // namespace

ECPrescriptionsFilterViewModel::ECPrescriptionsFilterViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECPrescriptionsFilterViewModel::loadOrderFilterSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_filterRequests.next();
    QPointer<ECPrescriptionsFilterViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(FilterApi), QString(), {{QStringLiteral("refer"), QString(QLatin1String(""))}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // No "mainFilter", or none of its values, is an empty condition: a page without tabs.
            // Each tab there asks by its value; one without its name has an empty title, and names
            // are shown as written.
            static const QNModelShape::Needs needs{
                {QStringLiteral("mainFilter.filterValueList.value")},
                {},
                {QStringLiteral("mainFilter.filterName"), QStringLiteral("mainFilter.filterValueList.name")}};
            const QJsonObject data = response.data.toObject();
            const QJsonValue mainFilter = data.value(QStringLiteral("mainFilter"));
            // A missing or null "mainFilter" counts as no filter and is accepted. One that is
            // present must pass the checks below, so a text in its place is refused instead of
            // being mapped to an empty condition.
            const bool noFilter = mainFilter.isUndefined() || mainFilter.isNull();
            if (!response.data.isObject()
                || (!noFilter && (!QNModelShape::readable<ECPrescriptionsTypesModel>(mainFilter) || !QNModelShape::meets(data, needs)))) {
                PZToastPresenter::makeToastWithMessage(kPFVMBrokenFilter);
                if (errorBlock)
                    errorBlock(kPFVMBrokenFilter);
                return;
            }
            // No "mainFilter": an empty condition, and so a page without tabs.
            self->orderManageTypesModel = std::make_shared<ECPrescriptionsTypesModel>(
                QNModelMapper::map<ECPrescriptionsTypesModel>(
                    response.data.toObject().value(QStringLiteral("mainFilter")).toObject()));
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

QVariantMap ECPrescriptionsFilterViewModel::loadreQuestParams(bool isHeader) const
{
    QVariantMap body = getPageBeanParamIsHeader(isHeader);
    // The page number travels under both keys: "pageIndex" from the base stays in the body beside
    // its copy "pageNum".
    body.insert(QStringLiteral("pageNum"), body.value(QStringLiteral("pageIndex")));
    // Left out when the store has no workbench.
    const QString storeId = ECOrderStoreScope::of(store);
    if (!storeId.isEmpty())
        body.insert(QStringLiteral("ecBizStoreId"), storeId);
    QVariantMap query;
    // Only an invalid or null status is left out. A status of 0 is a valid value and is sent.
    if (filterType.isValid() && !filterType.isNull())
        query.insert(QStringLiteral("medicalStatus"), filterType);
    query.insert(QStringLiteral("queryTime"), QVariantMap{{QStringLiteral("type"), kPFVMQueryTimeType},
                                                          {QStringLiteral("startTime"), kPFVMQueryStart},
                                                          {QStringLiteral("endTime"), kPFVMQueryEnd}});
    body.insert(kPFVMQuery, query);
    return body;
}

void ECPrescriptionsFilterViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap body = loadreQuestParams(isHeader);
    if (searchType != 0) {
        // value().toMap() yields a copy, so the changed query has to be inserted again below;
        // otherwise the search would never reach the body.
        QVariantMap query = body.value(kPFVMQuery).toMap();
        query.insert(QStringLiteral("searchType"), searchType);
        // Tests for null, not for empty: a string that was never set sends no "keyword", while an
        // empty but non-null one is sent as it is.
        if (!searchString.isNull())
            query.insert(QStringLiteral("keyword"), searchString);
        body.insert(kPFVMQuery, query);
    }
    // Refreshes and further pages share this counter, so a refresh started during paging outdates
    // the page still under way, which would otherwise be appended to the new list.
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECPrescriptionsFilterViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), body,
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            // A page overtaken by a later request (a refresh or a new search during paging)
            // changes nothing.
            if (!self || !generation.isLatest())
                return;
            // The shape check has to come first, because applyListPage changes the list and
            // counts. When the check fails it is not called, and the forms already loaded stay.
            if (!QNModelShape::readableRows<ECPrescriptionsModel>(response.data, QStringLiteral("pageList"), kPFVMPageNeeds)
                || !self->applyListPage(response.data, isHeader)) {
                self->noteUnreadableAnswer();
                PZToastPresenter::makeToastWithMessage(kPFVMBrokenList);
                if (errorBlock)
                    errorBlock();
                return;
            }
            // With a total of 23 and pages of ten, the count goes 10, 20, 23: the first two pages
            // report more to come, the third does not.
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

bool ECPrescriptionsFilterViewModel::applyListPage(const QJsonValue &answerData, bool isHeader)
{
    if (!answerData.isObject())
        return false;
    const QJsonObject data = answerData.toObject();
    const QList<ECPrescriptionsModelPtr> forms = ECPrescriptionsModel::modelsWithJson(data.value(QStringLiteral("pageList")));
    QVariant total;
    QNModelMapper::convert(data.value(QStringLiteral("totalCount")), QMetaType::fromType<int>(), total);
    // A total left unset reads as 0, and loadDatas then reports no further page.
    allTotalCount = total.toInt();
    // The old forms go only now, with a usable answer in hand, so they stay in place while a
    // refresh is under way and after one that fails. Count and list are reset together, since
    // paging compares the count with the total.
    if (isHeader) {
        loadTotalCount = 0;
        dataList().clear();
    }
    // Counts the forms kept, not the array's elements: modelsWithJson has already dropped those
    // that are no objects.
    loadTotalCount += int(forms.size());
    for (const ECPrescriptionsModelPtr &form : forms)
        dataList().append(form);
    return true;
}

void ECPrescriptionsFilterViewModel::loadSingleModel(const QString &ID, SingleBlock successBlock,
                                                     MessageBlock errorBlock)
{
    // Starts from the list's own first-page body, so store, status and time window also apply to
    // the re-read. A form whose review moved it to another status therefore no longer matches this
    // tab.
    QVariantMap body = loadreQuestParams(true);
    body.insert(QStringLiteral("pageSize"), 1);
    QVariantMap query = body.value(kPFVMQuery).toMap();
    query.insert(QStringLiteral("searchType"), kPFVMSearchByNumber);
    query.insert(QStringLiteral("keyword"), ID);
    body.insert(kPFVMQuery, query);

    // Tickets are kept per form number: a second re-read of the same form outdates the first,
    // while re-reads of two different forms both answer.
    const QNLatestRequest::Ticket generation = m_singleRequests.next(ID);
    QPointer<ECPrescriptionsFilterViewModel> self(this);
    // Only the latest re-read of a form number answers; it is then forgotten.
    auto current = [self, ID, generation] {
        // The check must precede the drop, or an overtaken answer would remove the entry that
        // belongs to the newer re-read. As a successful call also forgets the number, each answer
        // calls this once.
        if (!self || !generation.isLatest())
            return false;
        self->m_singleRequests.drop(ID);
        return true;
    };
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), body, false,
        [current, ID, successBlock, errorBlock](const QNResponse &response) {
            if (!current())
                return;
            // An answer that cannot be read finds no form, which would take the row off the list.
            if (!QNModelShape::readableRows<ECPrescriptionsModel>(response.data, QStringLiteral("pageList"),
                                                                  kPFVMPageNeeds)) {
                PZToastPresenter::makeToastWithMessage(kPFVMBrokenList);
                if (errorBlock)
                    errorBlock(kPFVMBrokenList);
                return;
            }
            ECPrescriptionsModelPtr found;
            const QJsonObject data = response.data.toObject();
            for (const ECPrescriptionsModelPtr &form : ECPrescriptionsModel::modelsWithJson(data.value(QStringLiteral("pageList")))) {
                // The number is compared here as well, so a form returned under a different number
                // is not taken for the one asked for. With no match `found` stays null and still
                // goes to the success block.
                if (form->ID == ID) {
                    found = form;
                    break;
                }
            }
            if (successBlock)
                successBlock(found);
        },
        [current, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (!current())
                return;
            // A failed request hands over an empty text, whereas an unreadable answer hands over
            // the message its toast has shown.
            if (errorBlock)
                errorBlock(QString());
        });
}

ECPrescriptionsModelPtr ECPrescriptionsFilterViewModel::prescriptionAt(qsizetype section) const
{
    if (section < 0 || section >= dataList().size())
        return nullptr;
    // The cast is unchecked: it relies on applyListPage putting nothing but ECPrescriptionsModel
    // into dataList(), a rule any new code that appends there has to keep.
    return std::static_pointer_cast<ECPrescriptionsModel>(dataList().at(section));
}

float ECPrescriptionsFilterViewModel::heightForFooterInSection(qsizetype section) const
{
    const ECPrescriptionsModelPtr form = prescriptionAt(section);
    // A section outside the list has no form and gets the same 0.01 as a form without operations,
    // so the caller need not check the range first.
    return form && form->showListOpFooter() ? kPFVMFooterWithOperations : kPFVMFooterWithout;
}

#include "moc_ECPrescriptionsFilterViewModel.cpp"
