/*
 * Serves one page of announcements per request from an array loaded at construction. A request
 * passes the session check, the community check and then the paging check, and the first that
 * fails decides the error envelope. Errors travel with status 200 just like successes, so a client
 * has to read the envelope. Nothing writes the array after construction, so answer() takes no
 * lock.
 */
#include "SandboxGroupBuyNotices.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonObject>

SandboxGroupBuyNotices::SandboxGroupBuyNotices(const QString &fixturesDir)
    : m_notices(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("groupbuy_solitaires.json")))
                    .value(QStringLiteral("notices"))
                    .toArray())
{
}

bool SandboxGroupBuyNotices::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String("VAVIrezorir.communityGroupon.queryNoticeList");
}

SandboxAnswer SandboxGroupBuyNotices::answer(const RequestContext &request)
{
    const auto reply = [&request](const QJsonObject &envelope) {
        return SandboxAnswer{200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
    };
    if (request.sessionWid.isEmpty())
        return reply(SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录")));
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    // Announcements go to the leader's community: the account must work where it acts.
    const QString communityId = SandboxJsonText::text(param.value(QStringLiteral("communityId"))).trimmed();
    if (auto refused = request.actsFor(communityId.isEmpty() ? request.actingStore() : communityId))
        return reply(*refused);
    const auto page = SandboxJsonText::page(param);
    if (!page)
        return reply(SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误")));
    QJsonArray rows;
    // Page indexes start at 1: index 2 with size 5 covers positions 5 to 9. A page past the end
    // yields no rows, while totalCount still gives the full number.
    for (qint64 i = (page->index - 1) * page->size; i < m_notices.size() && i < page->index * page->size; ++i)
        rows.append(m_notices.at(i));
    return reply(SandboxJsonText::success(
        QJsonObject{{QStringLiteral("pageList"), rows}, {QStringLiteral("totalCount"), qint64(m_notices.size())}}));
}
