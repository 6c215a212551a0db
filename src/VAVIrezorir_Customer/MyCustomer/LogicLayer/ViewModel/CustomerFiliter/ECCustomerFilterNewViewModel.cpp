/*
 * Fetches the tags page by page into the inherited dataList and keeps, in a list of its own, the
 * conditions put on them. An answer goes through two gates before it touches the rows: it must
 * belong to the latest request, and its shape must be readable. The conditions are not tied to the
 * rows, so reloading the tags leaves them as they were. tagsAttrList() turns them into plain maps
 * for a query.
 */
#include "ECCustomerFilterNewViewModel.h"

#include "ECCustomerFiliterModel.h"
#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECCustomerFilterNewViewModel::ECCustomerFilterNewViewModel(QObject *parent) : QNBaseViewModel(parent) {}

// Builds a new list on each call, but its entries are the rows of dataList themselves, so changing
// one changes the row held. The cast is unchecked and relies on loadDatas() appending rows of this
// type alone.
ECCustomerFiliterConditions ECCustomerFilterNewViewModel::tags() const
{
    ECCustomerFiliterConditions list;
    for (const QNBaseModelPtr &row : dataList())
        list << std::static_pointer_cast<ECCustomerFiliterListConditionModel>(row);
    return list;
}

ECCustomerFiliterConditionPtr ECCustomerFilterNewViewModel::tagAt(qint64 section) const
{
    if (section < 0 || section >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECCustomerFiliterListConditionModel>(dataList().at(section));
}

void ECCustomerFilterNewViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // A new ticket makes the earlier ones stale: an answer overtaken by a newer request returns
    // without calling either block.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("tagType"), QVariantList{1, 2, 3, 4, 5}}});
    QPointer<ECCustomerFilterNewViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(AllTagListApi), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A tag is the one the filter sends (its tag id, a number); a page without tags is
            // none. Anything else is told and the tags shown stay.
            static const QNModelShape::Needs tag{{QStringLiteral("tagId")}, {QStringLiteral("tagId")}, {}};
            static const QNModelShape::Needs page{{}, {QStringLiteral("totalCount")}, {}};
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("pageList"));
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), page)
                || !(QNJsonRead::absent(rows)
                     || (QNModelShape::rowsFit(rows, ECCustomerFiliterListConditionModel::staticMetaObject)
                         && QNModelShape::rowsMeet(rows, tag)))) {
                QNSVP::showSVPWithType(2, QStringLiteral("标签数据有误，请稍后重试"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            // Emptied only here, after the checks, so a failed or unreadable first page keeps the
            // tags already shown.
            if (isHeader)
                self->dataList().clear();
            const ECCustomerFiliterDataModel data = ECCustomerFiliterDataModel::fromJson(response.data.toObject());
            for (const ECCustomerFiliterConditionPtr &tag : data.pageList)
                self->dataList() << tag;
            // The size passed covers the rows of every page held so far, not just this page,
            // because totalCount counts the whole list.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), data.totalCount));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

void ECCustomerFilterNewViewModel::addFilterCondtion(const ECCustomerFilterConditionsModel &condition)
{
    // Removing first keeps one condition per tag and moves a changed one to the end: with tags 1,
    // 2, 3 held, changing 1 gives 2, 3, 1.
    removeFilterCondtion(condition);
    m_conditions << condition;
}

void ECCustomerFilterNewViewModel::removeFilterCondtion(const ECCustomerFilterConditionsModel &condition)
{
    // Conditions are values here: the one of the same tag is the one to go.
    for (qsizetype i = 0; i < m_conditions.size(); ++i) {
        if (m_conditions.at(i).tagId == condition.tagId) {
            // Matched by tagId alone, so the caller's other fields may differ. Stopping here is
            // enough while addFilterCondtion() keeps one per tag; no match changes nothing.
            m_conditions.removeAt(i);
            return;
        }
    }
}

QVariantList ECCustomerFilterNewViewModel::tagsAttrList() const
{
    QVariantList list;
    for (const ECCustomerFilterConditionsModel &condition : m_conditions)
        list << condition.toJson().toVariantMap();
    return list;
}

#include "moc_ECCustomerFilterNewViewModel.cpp"
