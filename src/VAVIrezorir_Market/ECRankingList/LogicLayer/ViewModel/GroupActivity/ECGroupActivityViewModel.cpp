/*
 * Posts the three leaderboard requests and turns each answer into a stored record along one path:
 * take a ticket, post, drop a late answer, check the shape of the data, map it, store it, then run
 * the success block. Each kind of request has its own ticket counter, so asking for another
 * board's ranks does not cancel a page or tree answer still on its way. The ranks answer also
 * refills the inherited row list. The store must be set before ranks are requested, because its
 * guide id is read when the request is made.
 */
#include "ECGroupActivityViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

namespace {
// What each answer must hold to be shown: its records' figures numbers and their texts plain.
// Nothing else is needed: every field maps with its default (an empty title, no children, no
// rows, place 0), which the pages show as such.
const QNModelShape::Needs &gavmPageNeeds()
{
    // The first list, the keys that must be present, is empty, so an empty object passes. The
    // second names the fields that must be numbers if they come, the third those that must be
    // plain text.
    static const QNModelShape::Needs needs{
        {},
        {QStringLiteral("activityStatus"), QStringLiteral("activityStartTime")},
        {QStringLiteral("title"), QStringLiteral("ruleContent"), QStringLiteral("countdownDesc"),
         QStringLiteral("resultPublishTimeDesc")}};
    return needs;
}

// The board tree is four deep: the event, the period kinds, the periods and the boards.
const QNModelShape::Needs &gavmTreeNeeds()
{
    // The lambda runs once, on the first call, and the finished paths are kept for later answers.
    // With four levels it makes 20 number paths and 12 text paths, from "id" at the root to
    // "subList.subList.subList.id" for a board.
    static const QNModelShape::Needs needs = [] {
        QNModelShape::Needs made;
        QString depth;
        for (int level = 0; level < 4; ++level) {
            for (const char *key : {"id", "status", "type", "startTime", "endTime"})
                made.numbers << depth + QLatin1String(key);
            for (const char *key : {"title", "subPrefix", "statusLabel"})
                made.plain << depth + QLatin1String(key);
            // Extended only after this level's keys are added, so the first pass names the root's
            // own fields without a prefix.
            depth += QStringLiteral("subList.");
        }
        return made;
    }();
    return needs;
}

const QNModelShape::Needs &gavmRanksNeeds()
{
    // These paths start inside the answer's data: "data.rank" is the rank of a row in the record's
    // own inner "data" list, and "personal.rank" is a field beside that list.
    static const QNModelShape::Needs needs{
        {},
        {QStringLiteral("data.rank"), QStringLiteral("data.orderCount"), QStringLiteral("personal.rank"),
         QStringLiteral("personal.orderCount")},
        {QStringLiteral("data.brand"), QStringLiteral("data.guideName"), QStringLiteral("personal.upOtherDesc")}};
    return needs;
}

// An answer without "data" (absent or null) is an empty record: the property then reads empty.
QJsonValue gavmData(const QJsonValue &data)
{
    // Only null and undefined become {}. An array or a string passes through unchanged, so that
    // the shape check can still refuse it.
    return data.isNull() || data.isUndefined() ? QJsonValue(QJsonObject()) : data;
}
} // namespace

ECGroupActivityViewModel::ECGroupActivityViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QString ECGroupActivityViewModel::malformedMessage() { return QStringLiteral("排行榜数据格式错误，请稍后重试"); }

// Returns true when the caller has to stop. By then the toast and the error block have already
// run, so the caller must not report the failure again.
bool ECGroupActivityViewModel::refuseMalformed(bool readable, const ErrorBlock &errorBlock)
{
    if (readable)
        return false;
    // The network layer saw a good envelope, so nobody has told the user yet.
    QNSVP::showSVPWithType(2, malformedMessage(), 2, true, nullptr);
    // The block may be empty, and calling an empty std::function throws.
    if (errorBlock)
        errorBlock(malformedMessage());
    return true;
}

ECActivityLeaderBoardModelPtr ECGroupActivityViewModel::leaderBoardModel()
{
    // Made on first use, so callers get a usable empty tree before any answer. A later answer
    // replaces the pointer, so a caller that kept this one goes on seeing the old tree.
    if (!m_leaderBoardModel)
        m_leaderBoardModel = std::make_shared<ECActivityLeaderBoardModel>();
    return m_leaderBoardModel;
}

void ECGroupActivityViewModel::requestActivityLeaderBoardPageActivityID(qint64 activityId, PageBlock successBlock,
                                                                        ErrorBlock errorBlock)
{
    // Taken before the post: any later page request makes this ticket stale, and both completions
    // below test it before they touch anything.
    const QNLatestRequest::Ticket generation = m_pageRequests.next();
    QPointer<ECGroupActivityViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(PageApi), requestVCName(), {{QStringLiteral("activityId"), activityId}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonValue data = gavmData(response.data);
            if (refuseMalformed(QNModelShape::readable<ECGroupActivityModel>(data, gavmPageNeeds()), errorBlock))
                return;
            self->m_pageModel = QNModelMapper::map<ECGroupActivityModel>(data.toObject());
            // The block receives a reference to the member, which the next good page answer
            // overwrites. A block that needs the record for longer must copy it.
            if (successBlock)
                successBlock(self->m_pageModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // Nothing is stored and no toast is raised here; the block only gets the message that
            // came with the response.
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGroupActivityViewModel::requestActivityLeaderBoardListActivityID(qint64 activityId, ListBlock successBlock,
                                                                        ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECGroupActivityViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), {{QStringLiteral("activityId"), activityId}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonValue data = gavmData(response.data);
            if (refuseMalformed(QNModelShape::readable<ECActivityLeaderBoardModel>(data, gavmTreeNeeds()), errorBlock))
                return;
            // A new tree replaces the old one instead of being mapped into it, so pointers handed
            // out earlier stay valid and unchanged.
            self->m_leaderBoardModel = ECActivityLeaderBoardModel::fromJson(data.toObject());
            if (successBlock)
                successBlock(self->m_leaderBoardModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGroupActivityViewModel::requestActivityLeaderBoardRanksleaderboardID(qint64 leaderboardId,
                                                                            RanksBlock successBlock,
                                                                            ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_ranksRequests.next();
    QPointer<ECGroupActivityViewModel> self(this);
    const QVariantMap params{{QStringLiteral("leaderboardId"), leaderboardId},
                             {QStringLiteral("guideId"), store.guideWid}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(RanksApi), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonValue data = gavmData(response.data);
            if (refuseMalformed(QNModelShape::readable<ECGroupActivityRankModel>(data, gavmRanksNeeds()), errorBlock))
                return;
            self->m_rankModel = QNModelMapper::map<ECGroupActivityRankModel>(data.toObject());
            // The rows are separate copies of the record's list, so changing a row in dataList
            // does not change m_rankModel.
            QList<QNBaseModelPtr> rows;
            rows.reserve(self->m_rankModel.data.size());
            for (const ECGroupActivityRankItemModel &row : std::as_const(self->m_rankModel.data))
                rows.append(std::make_shared<ECGroupActivityRankItemModel>(row));
            // The rows are in place before the success block runs, so the block can reload a table
            // from dataList at once.
            self->setDataList(rows);
            if (successBlock)
                successBlock(self->m_rankModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECGroupActivityViewModel.cpp"
