/*
 * Loads the first page of saved addresses into dataSource and records whether and from where the
 * list goes on. The static functions hold the rules for reading such an answer and use no instance
 * state, so the paged list's view model applies the same ones. An answer must pass readable()
 * before the other functions take it apart, because they skip or default what does not fit instead
 * of reporting it.
 */
#include "ECSelectExpressViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QPointer>

ECSelectExpressViewModel::ECSelectExpressViewModel(QObject *parent) : QNBaseViewModel(parent) {}

bool ECSelectExpressViewModel::readable(const QJsonValue &data)
{
    // The id is what a chosen address goes back as; the receiver's texts are shown and carried
    // into the order as they are.
    static const QNModelShape::Needs needs{
        {QStringLiteral("addressList"), QStringLiteral("addressList.id")},
        {},
        {QStringLiteral("addressList.id"), QStringLiteral("addressList.name"), QStringLiteral("addressList.phone"),
         QStringLiteral("addressList.address"), QStringLiteral("addressList.postalCode"),
         QStringLiteral("nextStartCursorId")}};
    return QNModelShape::readableRows<ECSelectExpressModel>(data, QStringLiteral("addressList"), needs);
}

QList<ECSelectExpressModel> ECSelectExpressViewModel::addressesOf(const QJsonObject &data)
{
    QList<ECSelectExpressModel> list;
    for (const QJsonValue &row : data.value(QStringLiteral("addressList")).toArray()) {
        // Entries that are no objects are passed over, so the result can be shorter than the
        // array.
        if (row.isObject())
            list.append(QNModelMapper::map<ECSelectExpressModel>(row.toObject()));
    }
    return list;
}

// Accepts the flag as a boolean, a text or a number: true, "true", "1" and 1 mean more pages,
// while "True", "0" and 0 do not. The text comparison is case-sensitive.
bool ECSelectExpressViewModel::hasNextOf(const QJsonObject &data)
{
    const QJsonValue value = data.value(QStringLiteral("hasNext"));
    if (value.isBool())
        return value.toBool();
    if (value.isString())
        return value.toString() == QLatin1String("true") || value.toString() == QLatin1String("1");
    return value.isDouble() && value.toDouble() != 0;
}

// Null and absent are told apart on purpose. With "A5" kept, a null answer leaves "A5", a missing
// key gives an empty cursor, and "B7" replaces it.
QString ECSelectExpressViewModel::cursorAfter(const QJsonObject &data, const QString &current)
{
    const QJsonValue value = data.value(QStringLiteral("nextStartCursorId"));
    if (value.isNull())
        return current;
    if (value.isUndefined())
        return QString();
    return QNModelMapper::textOf(value);
}

void ECSelectExpressViewModel::requestAddressList(std::function<void(bool success)> completion)
{
    const QVariantMap params{{QStringLiteral("ecBizWid"), ecBizWid}, {QStringLiteral("size"), ListSize}};
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECSelectExpressViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ListPath), requestVCName(), params,
        [self, completion, generation](const QNResponse &response) {
            // When a newer request has been sent, this one's completion is not called.
            if (!self || !generation.isLatest())
                return;
            if (!readable(response.data)) {
                QNSVP::showSVPWithType(2, QString::fromUtf8(UnreadableMessage), 2, true, nullptr);
                if (completion)
                    completion(false);
                return;
            }
            const QJsonObject data = response.data.toObject();
            // The page replaces the earlier rows, because this request carries no cursor and so
            // starts from the top.
            self->dataSource = addressesOf(data);
            self->hasNext = hasNextOf(data);
            self->nextStartCursorId = cursorAfter(data, self->nextStartCursorId);
            if (completion)
                completion(true);
        },
        [self, completion, generation](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (completion)
                completion(false);
        });
}

#include "moc_ECSelectExpressViewModel.cpp"
