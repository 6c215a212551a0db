#pragma once
// What the customer QR code page sends: the amount to pay, the mini-program and official-account
// payment links of the chosen method with its icon, and the QR picture address of each channel
// once the server gave one (kept for the page's life, so a tab shown again asks no more).
// Main thread; owned by its page.

#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>
#include <optional>

class ECSendCustomerQRCodeViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString payAmount MEMBER payAmount)
    Q_PROPERTY(QVariant appletLink READ appletLinkVariant WRITE setAppletLinkVariant)
    Q_PROPERTY(QVariant publicAccountLink READ publicAccountLinkVariant WRITE setPublicAccountLinkVariant)
    Q_PROPERTY(QString iconUrl MEMBER iconUrl)

public:
    static constexpr const char *kChannelQRCodeApi = "ZODud.navigation.getChannelQRCode";
    // Channel types of the QR request.
    enum ChannelType : qint64 { OfficialAccount = 0, MiniProgram = 1 };

    Q_INVOKABLE ECSendCustomerQRCodeViewModel() = default;

    QString payAmount;
    // Absent and empty differ: a link given empty still offers its tab.
    std::optional<QString> appletLink;
    std::optional<QString> publicAccountLink;
    QString iconUrl;
    QString appletUrl;
    QString publicAccountUrl;

    QVariant appletLinkVariant() const { return appletLink ? QVariant(*appletLink) : QVariant(); }
    void setAppletLinkVariant(const QVariant &value);
    QVariant publicAccountLinkVariant() const { return publicAccountLink ? QVariant(*publicAccountLink) : QVariant(); }
    void setPublicAccountLinkVariant(const QVariant &value);

    // The amount as the page shows it: trailing zeros of the decimals and then a bare point go.
    QString displayAmount() const;

    // The QR picture address of the channel: the kept one (answered on the next turn of the
    // event loop), else the server's; none on failure. A non-empty answer is kept.
    void requestGetChannelQRCodeWithType(qint64 channelType, std::function<void(const QString &url)> completion);

private:
    QNLatestRequest m_requests;
};
