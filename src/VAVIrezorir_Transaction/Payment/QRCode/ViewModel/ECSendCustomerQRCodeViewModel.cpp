#include "ECSendCustomerQRCodeViewModel.h"

#include "ECService.h"
#include "QNSVP.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace {
// A link the method never had arrives as no value or a null text; an empty text that was set
// still counts as given.
std::optional<QString> ecQrLinkFrom(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QString text = value.toString();
    if (text.isNull())
        return std::nullopt;
    return text;
}
} // namespace

void ECSendCustomerQRCodeViewModel::setAppletLinkVariant(const QVariant &value) { appletLink = ecQrLinkFrom(value); }

void ECSendCustomerQRCodeViewModel::setPublicAccountLinkVariant(const QVariant &value)
{
    publicAccountLink = ecQrLinkFrom(value);
}

QString ECSendCustomerQRCodeViewModel::displayAmount() const
{
    QString text = payAmount;
    if (text == QLatin1String("0") || !text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

void ECSendCustomerQRCodeViewModel::requestGetChannelQRCodeWithType(qint64 channelType,
                                                                    std::function<void(const QString &url)> completion)
{
    const QString kept = channelType == OfficialAccount ? publicAccountUrl : appletUrl;
    QPointer<ECSendCustomerQRCodeViewModel> self(this);
    // A later tab switch wins: an earlier answer arriving after it is dropped.
    const QNLatestRequest::Ticket generation = m_requests.next();
    if (!kept.isEmpty()) {
        QTimer::singleShot(0, this, [self, generation, kept, completion] {
            if (self && generation.isLatest() && completion)
                completion(kept);
        });
        return;
    }
    const QString link = (channelType == OfficialAccount ? publicAccountLink : appletLink).value_or(QString());
    const QVariantMap params{{QStringLiteral("url"), link}, {QStringLiteral("channelType"), channelType}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kChannelQRCodeApi), requestVCName(), params,
        [self, generation, channelType, completion](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The code's picture is loaded from this address as it came: one with markup in it,
            // or an answer that is no record, is no code (the page offers no code to pay by).
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("qrCodeUrl")}};
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("收款码数据有误，请稍后重试"), 2, true, nullptr);
                if (completion)
                    completion(QString());
                return;
            }
            const QString url = response.data.toObject().value(QStringLiteral("qrCodeUrl")).toString();
            if (!url.isEmpty()) {
                if (channelType == OfficialAccount)
                    self->publicAccountUrl = url;
                else
                    self->appletUrl = url;
            }
            if (completion)
                completion(url);
        },
        [self, generation, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (completion)
                completion(QString());
        });
}

#include "moc_ECSendCustomerQRCodeViewModel.cpp"
