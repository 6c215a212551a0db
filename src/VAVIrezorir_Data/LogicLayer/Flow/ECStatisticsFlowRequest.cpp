/*
 * Sends a POST for a view model and sorts the outcome into stale, refused, unreadable or stored.
 * send takes a ticket from the kind's counter and wraps the caller's blocks; post makes the call
 * and asks isCurrent before anything else. The shape builders supply the test that stands between
 * a successful answer and the storing step. logText is apart from this path and only prepares
 * parameters for display.
 */
#include "ECStatisticsFlowRequest.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "ECStatisticsLineModel.h"
#include "ECStatisticsPassengerFlowModel.h"
#include "QNLog.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace ECStatisticsFlowRequest {

namespace {
// Inclusive bound: 100 rows pass, while 101 make the whole answer unreadable; the list is not cut
// to fit.
constexpr qsizetype kMostIndicators = 100;

bool flowNamesUserId(const QString &key)
{
    // Matches the end of the key in any letter case, so "guideWid" and "wid" match but "width"
    // does not.
    return key.endsWith(QLatin1String("wid"), Qt::CaseInsensitive);
}
} // namespace

QString logText(const QVariantMap &params)
{
    // Masking works on a JSON copy, so the caller's parameters keep their real ids for sending.
    // For example, guideWid "42" next to bizType 1 leaves the loop as "***" with bizType
    // unchanged.
    QJsonObject shown = QJsonObject::fromVariantMap(params);
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (flowNamesUserId(it.key()))
            it.value() = QStringLiteral("***");
    }
    return QNLogging::maskSecrets(QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact)));
}

Shape indexShape(const QString &message)
{
    static const QNModelShape::Needs needs{
        {QStringLiteral("indexDataList"), QStringLiteral("indexDataList.id"), QStringLiteral("indexDataList.name"),
         QStringLiteral("indexDataList.value")},
        {QStringLiteral("indexDataList.flag")},
        {QStringLiteral("indexDataList.name"), QStringLiteral("indexDataList.value"), QStringLiteral("indexDataList.rate")}};
    return {[](const QJsonValue &data) {
                // Every indicator is a tile of its own, laid out at once: a list far beyond what
                // a page of figures holds would stop the page for minutes, not show figures.
                return QNModelShape::readableRows<ECStatisticsPassengerFlowModel>(data, QStringLiteral("indexDataList"), needs)
                       && data.toObject().value(QStringLiteral("indexDataList")).toArray().size() <= kMostIndicators;
            },
            message};
}

const QNModelShape::Needs &linesNeeds()
{
    // A line is named; no lines (or a line without points) is an empty chart, as an answer may
    // leave an empty list out.
    static const QNModelShape::Needs needs{{QStringLiteral("data.name")}, {}, {QStringLiteral("data.name")}};
    return needs;
}

bool linesReadable(const QJsonValue &data)
{
    // No list of lines (an empty one an answer may leave out) is an empty chart.
    if (data.isObject()) {
        // A missing key reads as undefined and an explicit null as null; both are accepted without
        // looking at rows. Any other value, and data that is no object at all, goes on to the row
        // test.
        const QJsonValue lines = data.toObject().value(QStringLiteral("data"));
        if (lines.isUndefined() || lines.isNull())
            return true;
    }
    return QNModelShape::readableRows<ECStatisticsLineModel>(data, QStringLiteral("data"), linesNeeds());
}

Shape linesShape(const QString &message)
{
    return {&linesReadable, message};
}

void post(const QString &path, const QString &vcName, const QVariantMap &params, std::function<bool()> isCurrent,
          const Shape &shape, DataBlock success, FailBlock fail)
{
    // The callbacks capture shape and the blocks by value, since the shape passed in is usually a
    // temporary that is gone when the answer arrives.
    ECService::postWithUrl(
        path, vcName, params,
        [isCurrent, shape, success, fail](const PZNetworkResponseModel &response) {
            if (!isCurrent())
                return;
            // Refusal is tested before shape: a refused answer need not carry readable data, and
            // its own failure text would otherwise be hidden behind the malformed message.
            if (ECOrderOpReply::refused(response)) {
                if (fail)
                    fail(ECOrderOpReply::failureText(response, QStringLiteral("数据加载失败，请稍后重试")), false);
                return;
            }
            // A Shape with an empty readable function accepts any data.
            if (shape.readable && !shape.readable(response.data)) {
                if (fail)
                    fail(shape.message, false);
                return;
            }
            if (success)
                success(response.data);
        },
        [isCurrent, fail](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!isCurrent())
                return;
            if (fail)
                fail(response.message, true);
        });
}

void send(const QNBaseViewModel *owner, QNLatestRequest &kind, const char *path, const QVariantMap &params,
          const Shape &shape, DataBlock keep, bool *errorShown, DoneBlock done, MessageBlock failed)
{
    // Taking the ticket makes earlier requests of this kind stale at once, before this one is
    // answered.
    const QNLatestRequest::Ticket number = kind.next();
    // The guard is asked before the ticket, so a destroyed owner ends the test there.
    QPointer<const QNBaseViewModel> guard(owner);
    post(
        QString::fromLatin1(path), owner->requestVCName(), params,
        [guard, number] { return guard && number.isLatest(); }, shape,
        [keep, done](const QJsonValue &data) {
            // keep is called untested and must be set, whereas done and failed may be empty.
            // Success leaves *errorShown as it was, so it means something only after a failure.
            keep(data);
            if (done)
                done(nullptr);
        },
        [errorShown, failed](const QString &message, bool shown) {
            *errorShown = shown;
            if (failed)
                failed(message);
        });
}

} // namespace ECStatisticsFlowRequest
