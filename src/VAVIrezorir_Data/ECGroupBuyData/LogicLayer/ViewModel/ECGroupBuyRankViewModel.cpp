/*
 * Runs the paged load that the rankings share. loadDatas builds the request with requestParams,
 * checks the answer with the base's and the subclass's tests, and appends the rows the subclass
 * maps. While isLoaded is false, an accepted answer first sets up the sort options, and if there
 * are any, its rows are dropped and page 1 is loaded again. The chosen index, the options and the
 * titles have to stay in step, since the request takes its order from them.
 */
#include "ECGroupBuyRankViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QPointer>

ECGroupBuyRankViewModel::ECGroupBuyRankViewModel(QObject *parent) : QNBaseViewModel(parent) {}

// Options that are missing or null are accepted; a list that is present must be readable.
bool ECGroupBuyRankViewModel::sortOptionsFit(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{{QStringLiteral("name")}, {}, {QStringLiteral("name")}};
    const QJsonValue options = data.toObject().value(QStringLiteral("sortIndex"));
    return options.isUndefined() || options.isNull() || QNModelShape::readableList<ECGroupBuyGoodsSortModel>(options, needs);
}

void ECGroupBuyRankViewModel::setLoadTitleList(const QList<ECGroupBuyGoodsSortModelPtr> &list)
{
    m_loadTitleList = list;
    m_titleList.clear();
    // Titles and options share their indexes, so a title's position can serve directly as
    // sortIndex.
    for (const ECGroupBuyGoodsSortModelPtr &option : list)
        m_titleList.append(option->name);
    // An empty list leaves sortIndex as it was; chosenOption then finds it outside the options and
    // returns null.
    if (!list.isEmpty())
        sortIndex = 0;
}

ECGroupBuyGoodsSortModelPtr ECGroupBuyRankViewModel::chosenOption() const
{
    if (sortIndex < 0 || sortIndex >= m_loadTitleList.size())
        return nullptr;
    return m_loadTitleList.at(sortIndex);
}

// The option models are shared, not cloned. Request tickets are not taken over, so a load still
// running in the other ranking delivers its rows there.
void ECGroupBuyRankViewModel::copyFrom(const ECGroupBuyRankViewModel &other)
{
    searchStr = other.searchStr;
    sortIndex = other.sortIndex;
    m_loadTitleList = other.m_loadTitleList;
    m_titleList = other.m_titleList;
    isLoaded = other.isLoaded;
    setDataList(other.dataList());
}

QVariantMap ECGroupBuyRankViewModel::requestParams(bool isHeader) const
{
    QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                       {QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size())}};
    QVariantMap query;
    addChosenOption(params, query);
    // A keyword that is set but empty is still sent; only an unset one leaves bizName out.
    if (searchStr)
        query.insert(QStringLiteral("bizName"), *searchStr);
    // Must come last: the map is copied into params, so later additions to query would not reach
    // the request.
    params.insert(QStringLiteral("queryParameter"), query);
    return params;
}

void ECGroupBuyRankViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECGroupBuyRankViewModel> self(this);
    ECService::postWithLumexorUrl(
        apiName(), requestVCName(), requestParams(isHeader),
        [self, ticket, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            // An overtaken request ends here without calling either block; the newer one reports
            // for itself.
            if (!self || !ticket.isLatest())
                return;
            // The sort options are the base's; the rows each ranking judges itself.
            if (!sortOptionsFit(response.data) || !self->readable(response.data)) {
                QNSVP::showSVPWithType(2, self->malformedMessage(), 2, true, nullptr);
                // The list then shows the message only, not the empty state of an honest empty page.
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            if (!self->isLoaded) {
                QList<ECGroupBuyGoodsSortModelPtr> options;
                for (const QJsonValue &option : data.value(QStringLiteral("sortIndex")).toArray()) {
                    if (option.isObject())
                        options.append(std::make_shared<ECGroupBuyGoodsSortModel>(
                            QNModelMapper::map<ECGroupBuyGoodsSortModel>(option.toObject())));
                }
                self->setLoadTitleList(options);
                self->takeFirstAnswer(data);
                // Set before the reload below, whose answer would otherwise count as a first one
                // again and start yet another load.
                self->isLoaded = true;
                // These rows came in the server's default order; the list starts again under
                // the option now chosen.
                if (!options.isEmpty()) {
                    // The blocks travel on to the second request, so the caller is told once,
                    // after the ordered rows arrive. Returning here keeps the unordered rows out
                    // of the list. Without options the first rows are used as they are.
                    self->loadDatas(true, completeBlock, errorBlock);
                    return;
                }
            }
            // Old rows go only once a readable answer is in hand, so a failed refresh keeps them.
            if (isHeader)
                self->dataList().clear();
            self->dataList().append(self->rowsOf(data));
            const qint64 total = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            if (completeBlock)
                completeBlock(hasMorePages(self->dataList().size(), total));
        },
        [self, ticket, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !ticket.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

#include "moc_ECGroupBuyRankViewModel.cpp"
