/*
 * Turns a payment link into the address of a QR picture and keeps the customer's side of balance
 * checks. The picture request checks link and channel, hashes both into the address and touches no
 * shared state. A check starts in openBalanceCheck, which stores a random token; balanceCheckStep
 * later finds that token, records the step and builds the message that pushBalanceCheckStep
 * queues. The token table is used under m_mutex, while what attach sets is read without it, so
 * attach has to run first.
 */
#include "SandboxPayQR.h"

#include "SandboxPushQueue.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUrl>

namespace {
QJsonObject payQrOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject payQrError(const QString &message)
{
    return {{"errcode", QString::fromLatin1(SandboxPayQR::BadRequestCode)}, {"errmsg", message}};
}

QString payQrPicture(const QString &gatewayAddress, const QString &seed)
{
    // One address per link and channel, so a client that caches by address can tell them apart.
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return gatewayAddress + QStringLiteral("/download/") + QString::fromLatin1(SandboxPayQR::QrPicture)
        + QStringLiteral("?filename=") + QString::fromLatin1(digest) + QStringLiteral(".png");
}
} // namespace

bool SandboxPayQR::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(ChannelQRCodeApi);
}

QJsonObject SandboxPayQR::answer(const QString &routeKey, const QJsonObject &body, const QString &gatewayAddress) const
{
    if (routeKey != QLatin1String(ChannelQRCodeApi))
        return payQrError(QStringLiteral("参数错误"));
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QJsonValue channel = param.value(QStringLiteral("channelType"));
    const QString link = param.value(QStringLiteral("url")).toString();
    const QUrl url(link, QUrl::StrictMode);
    // toInt(-1) gives -1 for a number that is not whole, so 0.5 is refused rather than cut down to
    // channel 0; a channel sent as the text "1" fails isDouble.
    const bool channelOk = channel.isDouble() && (channel.toInt(-1) == 0 || channel.toInt(-1) == 1);
    if (!channelOk || !url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return payQrError(QStringLiteral("参数错误"));
    const QString seed = QString::number(channel.toInt()) + QLatin1Char('|') + link;
    return payQrOk(QJsonObject{{"qrCodeUrl", payQrPicture(gatewayAddress, seed)}});
}

SandboxAnswer SandboxPayQR::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.routeKey, request.json, request.gatewayAddress));
}

void SandboxPayQR::attach(std::function<QString()> gatewayAddress, SandboxPushQueue *pushes)
{
    m_gatewayAddress = std::move(gatewayAddress);
    m_pushes = pushes;
}

QJsonObject SandboxPayQR::openBalanceCheck(const QString &point, const QString &balance)
{
    // Without an attached address function the picture addresses simply begin at "/download/".
    return openBalanceCheck(point, balance, m_gatewayAddress ? m_gatewayAddress() : QString());
}

bool SandboxPayQR::pushBalanceCheckStep(const QString &checkToken, int status, const QString &message)
{
    // balanceCheckStep has released m_mutex when it returns, so the queue is entered without it.
    // With no queue attached the step is still recorded and the result is still true.
    const std::optional<QJsonObject> push = balanceCheckStep(checkToken, status, message);
    if (push && m_pushes)
        m_pushes->enqueue(*push);
    return push.has_value();
}

QJsonObject SandboxPayQR::openBalanceCheck(const QString &point, const QString &balance, const QString &gatewayAddress)
{
    QByteArray random(16, Qt::Uninitialized);
    // Four 32-bit words fill the 16 bytes, which become a token of 32 hex digits.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    const QString token = QString::fromLatin1(random.toHex());
    {
        // Stored before the codes are built, so a step sent as soon as the answer is out finds its
        // check.
        std::lock_guard lock(m_mutex);
        m_checks.insert(token, Check{});
    }
    QJsonArray codes;
    const QStringList channels{QStringLiteral("微信"), QStringLiteral("小程序")};
    for (int i = 0; i < channels.size(); ++i) {
        const QString link = QStringLiteral("https://pay.example.com/balance-check/") + token + QLatin1Char('/')
            + QString::number(i);
        codes.append(QJsonObject{{"originalUrl", link},
                                 {"shortUrl", link},
                                 {"qrcodeUrl", payQrPicture(gatewayAddress, link)},
                                 {"channel", i},
                                 {"channelName", channels.at(i)}});
    }
    QJsonObject info{{"checkToken", token}, {"qrCodeUrlList", codes}};
    if (!point.isEmpty())
        info.insert(QStringLiteral("point"), point);
    if (!balance.isEmpty())
        info.insert(QStringLiteral("balance"), balance);
    return info;
}

std::optional<QJsonObject> SandboxPayQR::balanceCheckStep(const QString &checkToken, int status, const QString &message)
{
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_checks.find(checkToken);
        if (it == m_checks.end())
            return std::nullopt;
        // status follows the latest step, but agreed is only ever set: a later step with another
        // status does not take the agreement back.
        it->status = status;
        if (status == AgreedStatus)
            it->agreed = true;
    }
    QJsonObject payload{{"status", status}, {"checkToken", checkToken}};
    if (!message.isEmpty())
        payload.insert(QStringLiteral("message"), message);
    // The payload travels as JSON text inside "message", not as a nested object, so the receiver
    // parses it a second time.
    return QJsonObject{{"kind", "instruction"},
                       {"type", BalanceCheckInstructionType},
                       {"message", QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact))}};
}

bool SandboxPayQR::isBalanceCheckAgreed(const QString &checkToken) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_checks.constFind(checkToken);
    return it != m_checks.constEnd() && it->agreed;
}

void SandboxPayQR::reset()
{
    // What attach set survives; only the checks go, and steps for their tokens then find nothing.
    std::lock_guard lock(m_mutex);
    m_checks.clear();
}
