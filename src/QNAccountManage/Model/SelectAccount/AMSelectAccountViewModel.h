#pragma once
// The store list's rows and the choice of an account. The list is the accounts the signed-in
// user may enter, in the server's order, all of them in one answer. Choosing an account stores
// it, hands it to the session (with the default organisation node for the main application)
// and announces the account change, on which the scene switcher builds the account's main
// scene. Main thread; completions on the main thread.

#include "AMSelAccountModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>
#include <memory>

class AMSelectAccountViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Finish = std::function<void(bool success, const QString &message)>;

    Q_INVOKABLE explicit AMSelectAccountViewModel(QObject *parent = nullptr);
    ~AMSelectAccountViewModel() override;

    // Replaces the rows with the server's accounts (no paging: never more to come). On failure
    // the rows stay, the answer's message is kept in lastErrorMessage() and errorBlock runs.
    // Only the latest request's answer is applied.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    QString lastErrorMessage() const { return m_lastErrorMessage; }

    std::shared_ptr<AMSelAccountModel> accountAt(qsizetype row) const;
    qsizetype accountCount() const { return dataList().size(); }

    // Whether the row shows the checkmark: its pid or its bosId equals the stored choice's.
    // Empty identifiers never match.
    static bool isSelectedAccount(const AMSelAccountModel &row);
    // Whether tapping the row only goes back: it is the account in use already.
    static bool isCurrentAccount(const AMSelAccountModel &row);
    // The expiry tag: single stores (no bosId) whose solution has run out.
    static bool showsExpiredTag(const AMSelAccountModel &row);

    // Makes `account` the chosen one. The message is empty on success, or says that the choice
    // holds for this run only when it could not be saved. An account of a business line this
    // application cannot open is refused before anything is stored.
    static void didSelectAccountMode(const AMSelAccountModel &account, Finish finish);
    // Fetches the default organisation node of `bosId` into the session. An answer without a
    // node clears the session's node, so no earlier organisation's node stays behind.
    static void getDefaultNodeWithBosId(const QString &bosId, Finish finish);

    static constexpr const char *MainAppBizSign = "KJMainApp";
    static constexpr const char *UnsupportedBizSignMessage = "暂不支持登录此业务，敬请期待~";
    static constexpr const char *ChoiceNotStoredMessage = "已进入店铺，但选择未能保存，请检查存储空间或数据目录权限";

private:
    // Answers whether the choice was saved.
    static bool storeAndAnnounce(AMSelAccountModel account, bool mainApp);

    QString m_lastErrorMessage;
    QNLatestRequest m_requests;
};
