#pragma once
// Decides, for one confirm order, which whole-order discount limits the operator works within:
// his own role's, the store manager's (when he is the manager, or the manager authorised this
// order), or his own with the manager's offered through authorisation; or that he has none.
// The server's answer carries both permissions; the signed-in user's wid tells whose is whose.
// Owned by its step; main thread.

#include "ECWholeOrderDiscountPermissionsModel.h"
#include "QNBaseViewModel.h"

#include <QVariant>

#include <functional>
#include <optional>

class ECWholeOrderDiscountPermissionsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *PermissionsApi = "ZODud.billing.authorizedStoreManager";

    Q_INVOKABLE explicit ECWholeOrderDiscountPermissionsViewModel(QObject *parent = nullptr);

    QString confirmOrderKey;
    QString tradeTrackId;
    bool isShopManagerAuthorized = false;
    QVariant entireOrderDiscountInfo; // the discount in use (as the settlement answer holds it), or null
    bool hasDiscountPermissions = false;
    bool isNeedAuthorization = false;
    std::optional<ECWholeOrderDiscountRoleInfo> availableDiscountInfo;
    std::optional<ECWholeOrderDiscountRoleInfo> maximumDiscountInfo;
    qint64 authorizedType = 0;

    // Evaluates the answer for the signed-in user.
    void handleRoleData(const ECWholeOrderDiscountPermissionsModel &model);
    void handleRoleData(const ECWholeOrderDiscountPermissionsModel &model, qint64 signedInWid);
    // The signed-in user's wid from the stored user record; 0 when there is none.
    static qint64 signedInWid();

    // Asks the server; `done` gets whether an answer came (and was evaluated).
    void requestData(std::function<void(bool answered)> done);
};
