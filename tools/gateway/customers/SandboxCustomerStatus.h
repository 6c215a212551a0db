#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <functional>
#include <mutex>

class SandboxPushQueue;

// Whether a counter customer may be used for a transaction, and the customer's own way in: the
// channel QR codes a customer scans to identify himself, whose scan the platform pushes to the
// device.
//
// "ZODud.openMember.offlineMemberStatusCheck" {"customerWid", "scene" (1 recharge, 2 counter
// billing), "storeId"} answers {"errorType"}: 0 the customer may be used, 1 no such customer,
// 2 not a member (membership opening may follow), 3 the customer has no phone, 4 the customer
// is frozen, 5 the store has no counter business ("zoDud#work.openbilling" missing from its entry
// of the permission table "paths/manage/user/getWorkbenchAuthKey.json"). A customer of the acting store that the session's
// account may not see (SandboxCustomerBook::canSee) is refused (NotVisibleCode), as is a request
// without a session (NoSessionCode), a wid that is no positive number or another scene
// (BadRequestCode). Membership follows the membership service once wired (setMemberCheck): a
// card opened at the counter makes its customer a member here too.
//
// "ZODud.navigation.getChannelQRCodeForScan" {"scene" 1, "genSource" 2} answers {"appletUrl",
// "publicAccountUrl"}: the pictures of the mini-program and official-account codes, served by
// the gateway's "/download/" (fixture files "files/scan_applet_qr.png", "files/
// scan_account_qr.png"). Other values are refused (BadRequestCode).
//
// The customer's scan: pushScannedCustomer() queues the instruction of type 4003 that the
// platform sends once a customer scanned a code, its "message" the JSON text
// {"scannerList": [the customer as the look-up answers it]}.
//
// Fixture customers (customers.json): 1001 a member bound to guide 10006, 1002 a member bound to
// no guide, 1003 without a phone, 1006 no member, 1008 frozen ("frozen" among its filters); the
// store's counter members (SandboxCustomerBook::counterMember, e.g. 5001001) may be used.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxCustomerStatus : public SandboxService
{
public:
    static constexpr const char *StatusCheckApi = "ZODud.openMember.offlineMemberStatusCheck";
    static constexpr const char *ScanCodesApi = "ZODud.navigation.getChannelQRCodeForScan";
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotVisibleCode = "40304";
    static constexpr const char *AppletPicture = "scan_applet_qr.png";
    static constexpr const char *AccountPicture = "scan_account_qr.png";
    static constexpr int ScanInstructionType = 4003;

    explicit SandboxCustomerStatus(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;

    // Whether a customer holds a card opened since the fixtures were written.
    void setMemberCheck(std::function<bool(qint64 wid)> check);
    // The gateway's address (pictures) and the queue that carries the scan to the device.
    void attach(std::function<QString()> gatewayAddress, SandboxPushQueue *pushes);

    // The 4003 instruction for customer `wid` of the fixtures; false (nothing queued) for an
    // unknown customer or without a queue.
    bool pushScannedCustomer(qint64 wid);
    // The instruction itself, with any list of customer records (tests of malformed pushes).
    bool pushScannerList(const QJsonArray &scannerList);

private:
    QJsonObject statusCheck(const RequestContext &request) const;
    QJsonObject scanCodes(const RequestContext &request) const;

    QString m_fixturesDir;
    QHash<QString, QString> m_rights; // store id -> its permission text
    QSet<qint64> m_frozen;
    mutable std::mutex m_mutex;
    std::function<bool(qint64)> m_memberCheck;
    std::function<QString()> m_gatewayAddress;
    SandboxPushQueue *m_pushes = nullptr;
};
