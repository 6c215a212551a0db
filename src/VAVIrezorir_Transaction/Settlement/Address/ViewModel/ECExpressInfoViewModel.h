#pragma once
// The requests of the address form: the edited address's detail, the dial zones (with the phone
// rule of each) and the save. Also the zone rules themselves: a phone is tested as a whole
// against its zone's expression, and an expression that does not compile never matches. Owned
// by the form; main thread.

#include "ECExpressDetailInfoModel.h"
#include "ECChangeRequest.h"
#include "ECExpressInfoModel.h"
#include "ECSelectExpressModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECExpressInfoViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *DetailPath = "ec/guideCommon/addressDetail";
    static constexpr QNChangeRoute SavePath{"ec/guideCommon/saveAddressInfo"};
    static constexpr const char *ZoneBusiness = "manageapp";
    static constexpr const char *ZonesPath = "manage/user/getAllZones";

    using CompleteBlock = std::function<void(bool success)>;

    Q_INVOKABLE explicit ECExpressInfoViewModel(QObject *parent = nullptr);

    ECSelectExpressModel expressModel;
    ECExpressDetailInfoModel detailModel;
    // Whether detailModel holds an address the server answered.
    bool detailLoaded = false;
    ECExpressInfoModel infoModel;
    // Whether the last save was answered by the server (its status then says how it went).
    bool saveAnswered = false;
    QVariantList areaZoneList;
    qint64 customerId = 0;

    void queryAddressDetailInfo(CompleteBlock completeBlock);
    void getAllZonesWithCompleteBlock(CompleteBlock completeBlock);
    // Reports the answer's status on success, false on failure. A lost answer is judged by the
    // customer's addresses read again (the edited one, or the list for a new one): found as sent,
    // it reports true (with the toast "网络异常，已刷新最新状态") and infoModel names the address;
    // not, the engine's failure is shown and a resend of the same address keeps its request id.
    void addAddress(const ECExpressDetailInfoModel &record, CompleteBlock comleteBlock);
    // The addressInfo object a save sends for `record`: every field by name ("id" only when the
    // loaded detail has one).
    QVariantMap addressInfoFor(const ECExpressDetailInfoModel &record) const;

    // The first zone entry shown as `displayName`.
    std::optional<QVariantMap> zoneEntry(const QString &displayName) const;
    // The stored phone: the bare number in the "+86" zone, else "<zone>-<number>".
    static QString phoneValue(const QString &zoneText, const QString &zone, const QString &number);
    // Whether `phone` as a whole matches `regexp`; an invalid or empty expression never does.
    static bool phoneMatches(const QString &phone, const QString &regexp);

private:
    void rereadSaved(const QVariantMap &sent, std::shared_ptr<QString> savedId, ECChangeRequest::FoundBlock found);

    QNLatestRequest m_detailRequests;
    ECChangeAction m_saveAction;
    QNLatestRequest m_zoneRequests;
};
