/*
 * Builds and sends the two requests of the SMS check and turns their answers into plain results
 * for the pop-up. sendCode stores the msgId that verifyParams later sends back, so a code has to
 * be sent before one can be verified. Both requests share sendParams, which keeps the phone and
 * region the same in each. A refused code and a failed request are told apart by the failure text
 * alone: it is empty only for the former.
 */
#include "ECSendVerificationCodeViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

ECSendVerificationCodeViewModel::ECSendVerificationCodeViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QString ECSendVerificationCodeViewModel::maskedPhone(const QString &phone)
{
    constexpr qsizetype kShownHead = 3;
    constexpr qsizetype kHidden = 4;
    // "12345678901" becomes "123****8901", and "12345" falls through to "123****". Four stars
    // appear in both cases, so a short number does not give away its length.
    if (phone.size() >= kShownHead + kHidden)
        return phone.left(kShownHead) + QStringLiteral("****") + phone.mid(kShownHead + kHidden);
    // Too short to keep a tail visible: nothing past the head may show.
    return phone.left(qMin(phone.size(), kShownHead)) + QStringLiteral("****");
}

void ECSendVerificationCodeViewModel::setPhone(const QString &phone)
{
    m_phone = phone;
    m_topMessage = QStringLiteral("发送至店长手机 %1").arg(maskedPhone(phone));
}

QVariantMap ECSendVerificationCodeViewModel::sendParams() const
{
    QVariantMap params{{QStringLiteral("phone"), m_phone}, {QStringLiteral("type"), 0}};
    // An empty region code is left out of the request altogether, not sent as an empty text.
    if (!regionCode.isEmpty())
        params.insert(QStringLiteral("regionCode"), regionCode);
    return params;
}

QVariantMap ECSendVerificationCodeViewModel::verifyParams(const QString &verifyCode) const
{
    // Starting from sendParams means a field added there reaches the verify request as well.
    QVariantMap params = sendParams();
    params.insert(QStringLiteral("verifyCode"), verifyCode);
    params.insert(QStringLiteral("msgId"), msgId);
    params.insert(QStringLiteral("businessParam"),
                  QVariantMap{{QStringLiteral("status"), 1},
                              {QStringLiteral("confirmOrderKey"), confirmOrderKey},
                              {QStringLiteral("tradeTrackId"), tradeTrackId}});
    return params;
}

void ECSendVerificationCodeViewModel::sendCode(std::function<void(bool sent)> done)
{
    // The answer may come after the pop-up has dropped this object; done is then still called,
    // with false.
    QPointer<ECSendVerificationCodeViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(SendPath), requestVCName(), sendParams(),
        [self, done](const QNResponse &response) {
            bool sent = false;
            // The code's id goes back with the code as it came: one with markup in it is no id.
            static const QNModelShape::Needs needs{{QStringLiteral("msgId")}, {}, {QStringLiteral("msgId")}};
            if (self && response.data.isObject() && QNModelShape::meets(response.data.toObject(), needs)) {
                const QString id = QNModelMapper::textOf(response.data.toObject().value(QStringLiteral("msgId")));
                // An answer without an id sent nothing this page can check against.
                if (!id.isEmpty()) {
                    // Stored before done runs, so the callback can verify straight away. A failed
                    // resend leaves the earlier id in place.
                    self->msgId = id;
                    sent = true;
                }
            }
            if (done)
                done(sent);
        },
        [done](const QNResponse &, const PZNetworkError &) {
            if (done)
                done(false);
        });
}

void ECSendVerificationCodeViewModel::verifyCode(const QString &verifyCode,
                                                 std::function<void(bool verified, const QString &failure)> done)
{
    // Neither callback captures this object, so a verdict is still delivered if the view model has
    // gone in the meantime.
    ECService::postWithUrl(
        QString::fromLatin1(VerifyPath), requestVCName(), verifyParams(verifyCode),
        [done](const QNResponse &response) {
            // Only a verdict that reads as one: no record, or a verdict of another kind, is no
            // verification (told as a service fault, never as a wrong code).
            static const QNModelShape::Needs needs{{QStringLiteral("success")}, {}, {}};
            // Reading ahead of the check does no harm: toObject on anything but an object gives an
            // empty one, and the value is then undefined.
            const QJsonValue success = response.data.toObject().value(QStringLiteral("success"));
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                || !(success.isBool() || success.isDouble() || success.isString())) {
                if (done)
                    done(false, PZNetworkErrors::serviceErrorText());
                return;
            }
            // A boolean is taken as it is; a number or text counts as confirmed only when it reads
            // "1". The empty second argument marks a refusal as a wrong code.
            if (done)
                done(success.isBool() ? success.toBool() : QNModelMapper::textOf(success) == QLatin1String("1"),
                     QString());
        },
        [done](const QNResponse &response, const PZNetworkError &error) {
            // The server's own message comes first, then the network error's, then the general
            // service text, because an empty failure would be read as a wrong code.
            const QString message = !response.message.isEmpty() ? response.message : error.localizedDescription;
            if (done)
                done(false, message.isEmpty() ? PZNetworkErrors::serviceErrorText() : message);
        });
}

#include "moc_ECSendVerificationCodeViewModel.cpp"
