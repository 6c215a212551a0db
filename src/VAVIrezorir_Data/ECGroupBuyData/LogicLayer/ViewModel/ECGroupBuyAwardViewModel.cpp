/*
 * Fetches the leader's reward figures and decides whether their explanation may be shown. An
 * answer is used only if it belongs to the newest request and passes the shape check; then the
 * model is replaced, the explanation is refreshed against the stored rights, and the caller is
 * told last.
 */
#include "ECGroupBuyAwardViewModel.h"
#include "QNPermissionCodes.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QPointer>

#include <algorithm>

ECGroupBuyAwardViewModel::ECGroupBuyAwardViewModel(QObject *parent) : QNBaseViewModel(parent) {}

bool ECGroupBuyAwardViewModel::holdsRight(const QString &rights, const QString &code)
{
    // A right whose name merely contains the code (a longer code) opens nothing.
    return QNPermissionCodes::holds(rights, code);
}

QStringList ECGroupBuyAwardViewModel::safeExplanations(const QStringList &texts)
{
    QStringList safe;
    for (const QString &text : texts) {
        // Everything is escaped first, then only plain bold tags are restored; tags with
        // attributes and all other markup stay visible as text. The order matters: an entity
        // already typed in the text has its ampersand escaped, so it cannot turn into a tag.
        QString escaped = text.toHtmlEscaped();
        escaped.replace(QStringLiteral("&lt;b&gt;"), QStringLiteral("<b>"));
        escaped.replace(QStringLiteral("&lt;/b&gt;"), QStringLiteral("</b>"));
        safe.append(escaped);
    }
    return safe;
}

QString ECGroupBuyAwardViewModel::malformedMessage()
{
    return QStringLiteral("奖励数据有误，请稍后重试");
}

void ECGroupBuyAwardViewModel::requestMessageCountSuccessBlock(std::function<void(const QJsonValue &)> success,
                                                               std::function<void(const QString &)> error)
{
    // Taking a ticket makes earlier ones outdated, so a slow older answer cannot overwrite a newer
    // one.
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECGroupBuyAwardViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(AwardApi), requestVCName(), {},
        [self, ticket, success, error](const QNResponse &response) {
            // An outdated answer, or one arriving after the view model is destroyed, ends
            // silently: neither callback runs.
            if (!self || !ticket.isLatest())
                return;
            // The three reward figures are amounts; the explanations keep their markup.
            static const QNModelShape::Needs needs{
                {QStringLiteral("expectReward"), QStringLiteral("waitRemitReward"), QStringLiteral("alreadyRemitReward")},
                {QStringLiteral("expectReward"), QStringLiteral("waitRemitReward"), QStringLiteral("alreadyRemitReward")}};
            if (!QNModelShape::readable<ECGroupBuyAwardModel>(response.data, needs)) {
                // The figures shown stay; none of nothing takes their place.
                if (error)
                    error(malformedMessage());
                return;
            }
            self->awardModel = QNModelMapper::map<ECGroupBuyAwardModel>(response.data.toObject());
            // Runs before the success callback, so the caller finds dataInfoDes already matching
            // the new figures.
            self->loadCountData();
            if (success)
                success(response.data);
        },
        [self, ticket, error](const QNResponse &response, const PZNetworkError &) {
            if (!self || !ticket.isLatest())
                return;
            if (error)
                error(response.message);
        });
}

void ECGroupBuyAwardViewModel::loadCountData()
{
    // The rights are read anew on each call, so a changed right takes effect at the next load;
    // without a stored value the text is empty.
    const QString rights = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
    // Lacking figures or the right clears the list, so an explanation from an earlier load does
    // not linger.
    if (awardModel && holdsRight(rights, QString::fromLatin1(StatisticsRight)))
        dataInfoDes = awardModel->dataInfoDes;
    else
        dataInfoDes.clear();
}

#include "moc_ECGroupBuyAwardViewModel.cpp"
