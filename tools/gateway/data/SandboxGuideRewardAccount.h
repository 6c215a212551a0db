#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <mutex>

class SandboxGuideRewardRecords;
class SandboxGuideSettleAccount;

// The signed-in guide's commission account at the acting store and the withdrawals from it
// (fixtures "guide_rewards.json": "account" the figures every guide starts with at every store,
// 356.80 waiting for settlement; "showWithdrawalByStore" the withdrawal state per store: 7002 (the
// walk's guide store) 1, 7020 0, 7021 2, 7022 3, 7001 5, any other 1; "merchantFid"; "pending"
// the rows of the pending list). The receiving account is the guide's settlement record
// (SandboxGuideSettleAccount) as last saved.
//
// Routes (gateway calls by "appApiName"; business parameters under "param"):
//   "VAVIrezorir.guideData.queryCommissionAccountDetail" {}: {"commissionAccountDetail":
//       {"unrecordedCommissionAmount", "unsettledCommissionAmount", "settlingCommissionAmount",
//       "settledCommissionAmount", "showWithdrawal", "merchantFid", "withdrawalStoreId"},
//       "dataDescList": [text]};
//   "VAVIrezorir.guideData.queryAccountAssetsDetail" {"pageSize", "pageIndex"}: {"list":
//       [{"accountAssetsDetail": {"merchantName", "unsettledAmount", "showWithdrawal",
//       "withdrawalStoreId", "merchantFid"}}], "pageSize", "recordCount", "pageCount", "pageNum"};
//   "VAVIrezorir.guideData.queryWithDrawAccountDetail" {"merchantFid", "withdrawStoreId"}:
//       {"withDrawAccountDetail": {"withDrawalType", "weChatNickName", "weChatRealName",
//       "aliName", "aliAccount", "accountName", "bankNum", "withDrawalTotalAmount"}};
//   "VAVIrezorir.guideData.queryWithdrawApply" {"merchantFid", "withdrawStoreId",
//       "withDrawalType", "amount"} (a marked change: once per "requestId"): the amount leaves
//       the balance for "结算中" and a settling record heads the settlements.
// Refused: another merchant's "merchantFid" or a store the session may not act for
//   (NoRightCode), an amount that is not a number with at most two decimals, 0 or above what is
//   available (BadRequestCode "提现金额超出可提现金额"), no receiving account or a kind that is not
//   the one on file. The guide is always the session's (SandboxDataScope.h, the guide's own view).
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxGuideRewardAccount : public SandboxService
{
public:
    static constexpr const char *AccountApi = "VAVIrezorir.guideData.queryCommissionAccountDetail";
    static constexpr const char *PendingApi = "VAVIrezorir.guideData.queryAccountAssetsDetail";
    static constexpr const char *WithdrawAccountApi = "VAVIrezorir.guideData.queryWithDrawAccountDetail";
    static constexpr const char *ApplyApi = "VAVIrezorir.guideData.queryWithdrawApply";

    SandboxGuideRewardAccount(const QString &fixturesDir, SandboxGuideSettleAccount &settle,
                              SandboxGuideRewardRecords &records);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("guideRewardAccounts"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // What guide `wid` may withdraw at `store`, in cents.
    qint64 availableCents(const QString &wid, const QString &store) const;
    // The scope check this service applies (tests change a store's rights through it).
    SandboxDataScope &scope() { return m_scope; }
    // A test's withdrawal state for every guide at `store` until reset().
    void setShowWithdrawal(const QString &store, qint64 state);

    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid,
                          const RequestContext *request = nullptr);

private:
    struct Figures
    {
        qint64 unsettled = 0; // cents, also what may be withdrawn
        qint64 settling = 0;
        qint64 applied = 0;   // applications made
    };
    Figures figures(const QString &wid, const QString &store) const; // caller holds m_mutex
    qint64 showWithdrawal(const QString &store) const;               // caller holds m_mutex
    QJsonObject receivingAccount(const QString &wid) const;
    QJsonObject apply(const QString &wid, const QString &store, const QJsonObject &param);

    const QJsonObject m_fixture;
    SandboxDataScope m_scope;
    SandboxGuideSettleAccount &m_settle;
    SandboxGuideRewardRecords &m_records;
    mutable std::mutex m_mutex;
    QHash<QString, Figures> m_figures;    // guarded: by "wid|store"
    QHash<QString, qint64> m_showSwitch;  // guarded: setShowWithdrawal()
};
