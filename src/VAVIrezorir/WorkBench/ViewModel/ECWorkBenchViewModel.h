#pragma once
// The data side of the e-commerce workbench pages: the permission request's parameters for the
// chosen store, the store id fetched when none is chosen yet, the tracking basics of the
// workbench and the merchant's global switches. Owned by its page; main thread; completions
// arrive on the main thread.

#include "QNBaseWorkbenchViewModel.h"

#include <QVariantMap>

#include <functional>
#include <optional>

// Set when the guide's settlement-account reminder may open the account details; cleared on a
// permission re-judgement and on every tab-bar rebuild.
inline constexpr const char *ECTurnCommissionAccountDetailsKey = "TurnCommissionAccountDetails";

class ECWorkBenchViewModel : public QNBaseWorkbenchViewModel
{
    Q_OBJECT
public:
    static constexpr const char *StoreInfoPath = "/ec/basicMsg/storeInfo";
    static constexpr const char *MerchantGlobalInfoApi = "VAVIrezorir.common.getMerchantGlobalInfo";

    static constexpr const char *DataSourcePlistName = "ECWorkbench_plist.pz";

    Q_INVOKABLE explicit ECWorkBenchViewModel(QObject *parent = nullptr);

    QString dataSourcePlistName() const override { return QString::fromLatin1(DataSourcePlistName); }
    bool isNeedStoreId() const override { return true; }
    // The workbench id: the plug-in store in plug-in mode, else the chosen store.
    QString currentStoreId() const override;
    // bizSign of the stored chosen account.
    static QString currentBizSign();
    // `selected` with the chosen store's name when a workbench id and a store name are both
    // set, else `deselected`.
    static void checkSelectedStoreBlock(std::function<void(const QString &storeName)> selected,
                                        std::function<void()> deselected);

    // {"storeId": the workbench id, "extStr": "{sceneType:<scene>}"}.
    std::optional<QVariantMap> requestUserAuthParams() const override;

    // `hasStoreId` at once when a workbench id is chosen; otherwise asks the server for the
    // store, keeps its id as the chosen one and calls `hasStoreId`. An answer without a usable
    // id (missing, empty, 0 or a null placeholder such as "(null)"), or a failed request, calls
    // `failed`; such an id is never stored as the chosen store.
    void checkHasStoreIdBlock(std::function<void()> hasStoreId, std::function<void()> failed);

    // The chosen account's store from the server: success gets the answer's data, error the
    // server's message (or, for data that is no record, the unreadable-answer message after
    // its toast).
    void requestStoreInfoSuccessBlock(std::function<void(const QVariantMap &data)> success,
                                      std::function<void(const QString &message)> error);

    // storeid, business, subusiness and sceneType for the tracking events of the workbench.
    QVariantMap autoDotCommonParams() const;

    // Stores the merchant's switch against sharing web-page links and posters; error gets the
    // server's message, or the unreadable-answer message (no toast) for settings of another kind.
    void requestMerchantGlobalInfoSuccessBlock(std::function<void()> success,
                                               std::function<void(const QString &message)> error);
};
