/*
 * Turns the state held for the home page into requests: one fetches the groups, and one builder
 * reads the public condition fields afresh at each call and returns a new query. The sort order
 * links the methods: setOrderByList supplies the options, orderByNameList lists their names and
 * may choose the default position, and getQueryParameterForListApi turns that position into a
 * code. The query itself chooses no default, so before orderByNameList has run it falls back to
 * code 1.
 */
#include "ECMContentMaterialMainViewModel.h"

#include "ECService.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QPointer>
#include <QVariantList>

ECMContentMaterialMainViewModel::ECMContentMaterialMainViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECMContentMaterialMainViewModel::setOrderByList(const QList<ECMContentMaterialOrderByListItemModelPtr> &list)
{
    // A position already chosen is kept and from now on counts into the new list, which is why the
    // query checks its range before using it.
    m_orderByList = list;
    m_orderByNameList.reset();
}

QStringList ECMContentMaterialMainViewModel::orderByNameList()
{
    if (!m_orderByNameList) {
        QStringList names;
        for (qsizetype i = 0; i < m_orderByList.size(); ++i) {
            const ECMContentMaterialOrderByListItemModelPtr &option = m_orderByList.at(i);
            // A null option still gets an empty name, so that a position in the names is the same
            // position in the options.
            names.append(option ? option->name : QString());
            // With codes 3, 1, 1 the chosen position becomes 1, since the second match finds it
            // already set. This happens while the cache is built; a call answered from cached
            // names chooses nothing.
            if (!selectedOrderByIndex && option && option->code == 1)
                selectedOrderByIndex = i;
        }
        m_orderByNameList = names;
    }
    return *m_orderByNameList;
}

namespace {
// The groups are the home page's tabs, a tab each: a list longer than this is no store's groups.
constexpr qsizetype kMostGroups = 100;
} // namespace

void ECMContentMaterialMainViewModel::requestClassifyInfoListWithComplete(ClassifyBlock complete,
                                                                          ErrorBlock errorBlock)
{
    // Taking a new ticket outdates the earlier ones, so an overtaken request ends without calling
    // either of its blocks.
    const QNLatestRequest::Ticket generation = m_classifyRequests.next();
    QPointer<ECMContentMaterialMainViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryMaterialGroupApi), requestVCName(), {},
        [self, generation, complete, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // Each group is a tab of its own: the group it is (its id) with a plain title, and no
            // more of them than a tab bar holds; null is no groups. Anything else, an answer
            // without "data" too, is told and no group is chosen: a blank page would say nothing.
            static const QNModelShape::Needs group{{QStringLiteral("id")}, {}, {QStringLiteral("title")}};
            // The shape is checked before the list is built. A list of 100 groups passes, one of
            // 101 is refused whole rather than cut short.
            if (!(response.data.isNull()
                  || (QNModelShape::readableList<ECMGroupClassifyModel>(response.data, group)
                      && response.data.toArray().size() <= kMostGroups))) {
                QNSVP::showSVPWithType(2, QStringLiteral("素材分组数据有误，请稍后重试"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (complete)
                complete(ECMGroupClassifyModel::listWithJson(response.data));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

QVariantMap ECMContentMaterialMainViewModel::getQueryParameterForListApi() const
{
    QVariantMap query;
    if (selectedClassifyModel)
        query.insert(QStringLiteral("customClassifyId"), selectedClassifyModel->classifyId);
    // An empty but non-null keyword is still sent.
    if (!searchKey.isNull())
        query.insert(QStringLiteral("search"), searchKey);
    if (startDate.isValid())
        query.insert(QStringLiteral("startTime"), double(startDate.toMSecsSinceEpoch()));
    if (endDate.isValid())
        query.insert(QStringLiteral("endTime"), double(endDate.toMSecsSinceEpoch()));
    if (!selectedMediaList.isEmpty()) {
        QVariantList codes;
        for (const ECMContentMaterialMediaListItemModelPtr &option : selectedMediaList) {
            if (option)
                codes.append(option->code);
        }
        query.insert(QStringLiteral("mediaTypeList"), codes);
    }
    qint64 orderBy = 1;
    // The position is public and may be negative, past the end or on a null option; each of these
    // leaves the code at 1.
    if (selectedOrderByIndex && *selectedOrderByIndex >= 0 && *selectedOrderByIndex < m_orderByList.size()
        && m_orderByList.at(*selectedOrderByIndex))
        orderBy = m_orderByList.at(*selectedOrderByIndex)->code;
    query.insert(QStringLiteral("orderBy"), orderBy);
    return query;
}

#include "moc_ECMContentMaterialMainViewModel.cpp"
