#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// The sandbox's customer-facing payment codes and the customer's side of the balance-use check.
//
// "ZODud.navigation.getChannelQRCode" {"url", "channelType"} answers {"qrCodeUrl"}: the
// picture of a code that leads to the link, served by the gateway's "/download/" (fixture file
// "files/print_qr.png"), one address per link and channel. Channel 0 is the official account,
// 1 the mini program; any other channel, or a link that is no https address, is refused
// (errcode 40002, "参数错误").
//
// Balance checks: the commit of an order that uses points or balance opens a check
// (openBalanceCheck) whose token and codes the answer carries. The customer's steps are pushed to
// the device as instructions of type 3 whose message carries the check's token with "status" and
// "message", so a device waiting for one check is not moved by another's step. A check counts as
// agreed once its status 4 was pushed; tokens are random and unknown tokens change nothing.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxPushQueue;

class SandboxPayQR : public SandboxService
{
public:
    static constexpr const char *ChannelQRCodeApi = "ZODud.navigation.getChannelQRCode";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *QrPicture = "print_qr.png";
    static constexpr int BalanceCheckInstructionType = 3;
    static constexpr int AgreedStatus = 4;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}); `gatewayAddress` is
    // "http://127.0.0.1:PORT", under which the pictures are served.
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &gatewayAddress) const;

    // A new check over the points and balance to use (as the commit answer writes them):
    // {"checkToken", "point", "balance", "qrCodeUrlList": [{"originalUrl", "shortUrl",
    // "qrcodeUrl", "channel", "channelName"}]}.
    QJsonObject openBalanceCheck(const QString &point, const QString &balance, const QString &gatewayAddress);
    // The push message of a customer's step on the check, or none for an unknown token.
    std::optional<QJsonObject> balanceCheckStep(const QString &checkToken, int status, const QString &message);
    bool isBalanceCheckAgreed(const QString &checkToken) const;
    void reset() override;

    // The gateway's side: its address for the checks opened outside a request, and the queue
    // that carries a step to the device.
    void attach(std::function<QString()> gatewayAddress, SandboxPushQueue *pushes);
    // A new check under the gateway's own address.
    QJsonObject openBalanceCheck(const QString &point, const QString &balance);
    // A customer's step pushed to the device; false (nothing pushed) for an unknown token.
    bool pushBalanceCheckStep(const QString &checkToken, int status, const QString &message = QString());

private:
    struct Check
    {
        int status = 0;
        bool agreed = false;
    };
    mutable std::mutex m_mutex;
    QHash<QString, Check> m_checks;
    std::function<QString()> m_gatewayAddress; // set once, before the gateway starts
    SandboxPushQueue *m_pushes = nullptr;
};
