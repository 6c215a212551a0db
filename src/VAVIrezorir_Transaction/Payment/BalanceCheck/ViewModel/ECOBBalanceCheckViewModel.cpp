#include "ECOBBalanceCheckViewModel.h"

#include "QNImageAsset.h"
#include "QNString.h"

#include <cmath>

namespace {
double ecobCheckNumber(const QString &text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}
} // namespace

void ECOBBalanceCheckViewModel::setBizInfo(const ECOBValidBizInfo &bizInfo)
{
    m_bizInfo = bizInfo;
    // Points are whole numbers; the balance is compared and written exactly, not in single
    // precision, so 0.001 of a currency unit never shows as a use of 0.00.
    const double points = ecobCheckNumber(bizInfo.point);
    const double balance = ecobCheckNumber(bizInfo.balance);
    QString text;
    const qint64 wholePoints = qint64(points);
    if (wholePoints > 0)
        text = QStringLiteral("使用积分：%1").arg(wholePoints);
    if (balance > 0) {
        const QString separator = text.isEmpty() ? QString() : QStringLiteral("\t  ");
        text = text + separator + QStringLiteral("使用余额：") + ECCartSession::currencySignOf(cartSession.get())
            + QNString::decimalNumberWithDouble(balance);
    }
    usedBalanceText = text;
}

bool ECOBBalanceCheckViewModel::isOwnNotification(const QVariantMap &userInfo) const
{
    // The platform's instruction names no check: such a report is this check's. One that names
    // another check's token (another order's) leaves this one alone.
    const QString token = userInfo.value(QStringLiteral("checkToken")).toString();
    return token.isEmpty() || token == m_bizInfo.checkToken;
}

void ECOBBalanceCheckViewModel::applyStatus(qint64 status)
{
    checkStatus = status;
    if (status == Expired || status == Mismatch || status == Invalid) {
        const QString overlay = overlayText(status);
        for (ECOBQrCodeUrlListModel &code : m_bizInfo.qrCodeUrlList)
            code.expireFailureText = overlay;
    } else if (status == Confirmed) {
        ECOBQrCodeUrlListModel success;
        success.image = QNImageAsset::imageNamed(QString::fromLatin1(kSuccessPicture));
        m_bizInfo.qrCodeUrlList = {success};
    }
}

QString ECOBBalanceCheckViewModel::statusTitle(qint64 status)
{
    switch (status) {
    case Scanned:
        return QStringLiteral("客户已扫描，待确认");
    case Mismatch:
        return QStringLiteral("验证失败，账号信息不匹配");
    case Confirmed:
        return QStringLiteral("客户已确认，正在生成订单");
    case Invalid:
        return QStringLiteral("交易已失效，请重新下单");
    default:
        return QStringLiteral("请客户使用微信扫一扫");
    }
}

QString ECOBBalanceCheckViewModel::overlayText(qint64 status)
{
    switch (status) {
    case Expired:
        return QStringLiteral("二维码已过期\n点击刷新");
    case Mismatch:
        return QStringLiteral("验证失败\n点击刷新");
    case Invalid:
        return QStringLiteral("交易已失效\n点击刷新");
    default:
        return QString();
    }
}

QString ECOBBalanceCheckViewModel::tipText() const
{
    return statusMessage.trimmed().isEmpty() ? statusTitle(checkStatus) : statusMessage;
}

#include "moc_ECOBBalanceCheckViewModel.cpp"
