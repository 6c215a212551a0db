#pragma once
// Asks the configuration server whether a product has a newer version and, when it has, queues
// the update prompt behind the start-up pop-up order. A non-forced prompt the user answered is
// not shown again for that product for 24 hours (answers kept under
// "kPublicVersionUpdateNotForceUpMapKey"). Only https store addresses are opened; a forced
// update that opened its address ends the process. One instance; main thread.

#include "PZAppConfigVersionUpdateResponseModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QNPublicVersionUpdateClass
{
public:
    // (go on, message): true = carry on; false with a message = report it; false without one =
    // the user went to update.
    using FinishedBlock = std::function<void(bool goOn, const std::optional<QString> &message)>;

    static QNPublicVersionUpdateClass &versionUpdate();
    QNPublicVersionUpdateClass(const QNPublicVersionUpdateClass &) = delete;
    QNPublicVersionUpdateClass &operator=(const QNPublicVersionUpdateClass &) = delete;

    bool isChecking() const { return m_isChecking; }

    static void checkVersionUpdateWithProductId(const QString &productId, const QString &productName,
                                                const QString &bizSign, bool isLogin, FinishedBlock finishedBlock);
    // Runs `then` once no check is under way (on a later turn of the loop; at once when none
    // is): a check the user asks for waits for the one the start runs by itself instead of being
    // refused with "获取信息中，请稍后重试".
    static void afterCurrentCheck(std::function<void()> then);
    static void popWithModel(const PZAppConfigVersionUpdateResponseModel &model, const QString &productId,
                             const QString &productName, const QString &bizSign, FinishedBlock finishedBlock);

    // The key under which the answer for a product is kept.
    static QString promptKey(const QString &productId, const QString &productName, const QString &bizSign);
    // Whether an update address may be opened (https, or the store's own scheme).
    static bool isOpenableUpdateUrl(const QUrl &url);

    // Tests: how addresses are opened and how the process ends after a forced update.
    static void setUrlOpener(std::function<bool(const QUrl &)> opener);
    static void setTerminator(std::function<void()> terminator);
    // Also makes the answer of a check still on its way stale: its caller hears to carry on, and
    // it neither ends a later check nor brings its prompt.
    void resetForTesting()
    {
        m_isChecking = false;
        m_afterCheck.clear();
        m_check.dropAll();
    }

private:
    QNPublicVersionUpdateClass() = default;
    // Runs what waited for the check that just ended.
    void checkEnded();
    bool m_isChecking = false;
    QList<std::function<void()>> m_afterCheck;
    QNLatestRequest m_check;
};
