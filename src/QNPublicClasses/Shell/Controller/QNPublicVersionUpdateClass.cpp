/*
 * Asks the server for a newer product version and hands a positive answer to the pop-up order as a
 * prompt to be released in its turn. A check takes a ticket, sends its request and ends in
 * checkEnded, which lets the next check start and wakes the callers parked by afterCurrentCheck.
 * When there is a new version, the caller's callback travels on into popWithModel and is answered
 * there by a remembered choice or by the user's tap; otherwise it is answered as soon as the reply
 * arrives. Remembered choices are kept in the user defaults, not in the instance.
 */
#include "QNPublicVersionUpdateClass.h"

#include "ASCollectionData.h"
#include "PZAppConfigVersion.h"
#include "QNAlertSortManager.h"
#include "QNClock.h"
#include "QNNetworkGlobal.h"
#include "QNPublicVersionUpdatePopController.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include <utility>

namespace {
const QString kMapKey = QStringLiteral("kPublicVersionUpdateNotForceUpMapKey");
const QString kPlaceholder = QStringLiteral("kPublicVersionUpdateNotForceUpPlaceholderKey");
constexpr double kQuietSeconds = 86400;

// Held in a function-local static, so it is built on first use and setUrlOpener can replace it
// through the returned reference.
std::function<bool(const QUrl &)> &urlOpener()
{
    static std::function<bool(const QUrl &)> opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return opener;
}

std::function<void()> &terminator()
{
    // exit only tells the event loop to stop and then returns, so the code after a call to the
    // terminator still runs.
    static std::function<void()> end = [] { QCoreApplication::exit(0); };
    return end;
}

double nowSeconds() { return double(QNClock::nowMs()) / 1000.0; }

void report(const QString &key, const QString &value)
{
    ASCollectionData::sharedASCollectionData()->collectionData({{key, value}}, 1, 1);
}

// Reads the whole map, changes one entry and writes it back, so the answers for other products
// survive. The time is stored as text in seconds, e.g. 1500 ms becomes "1.500".
void rememberAnswer(const QString &key)
{
    QVariantMap answers = QNUserDefaults::dictForKey(kMapKey).value_or(QVariantMap());
    answers.insert(key, QString::number(nowSeconds(), 'f', 3));
    QNUserDefaults::setDict(answers, kMapKey);
}

// With an answer stored at 1000.000, the prompt stays away while the clock is below 87400 and may
// return from 87400 on. An entry that is missing, not a string, empty, not a number or zero counts
// as no answer.
bool answeredRecently(const QString &key)
{
    const QVariant entry = QNUserDefaults::dictForKey(kMapKey).value_or(QVariantMap()).value(key);
    if (entry.typeId() != QMetaType::QString || entry.toString().isEmpty())
        return false;
    bool ok = false;
    const double when = entry.toString().toDouble(&ok);
    return ok && when != 0 && nowSeconds() - when < kQuietSeconds;
}

// An update prompt waits for its turn or is on screen: the notices come after its answer, not
// over it, whatever another check (a tile's, answered first on a slow start) found meanwhile.
bool updatePromptPending()
{
    // Wanted but not yet allowed; once allowed, the prompt either showed (no longer wanted) or
    // was kept away as answered before.
    const auto &order = QNAlertSortManager::sharedManager();
    if (order.needAlertVersionUpdate() && !order.canAlertVersionUpdate())
        return true;
    const QNPublicVersionUpdatePopController *card = QNPublicVersionUpdatePopController::current();
    return card && card->isVisible();
}
} // namespace

QNPublicVersionUpdateClass &QNPublicVersionUpdateClass::versionUpdate()
{
    static QNPublicVersionUpdateClass instance;
    return instance;
}

void QNPublicVersionUpdateClass::setUrlOpener(std::function<bool(const QUrl &)> opener) { urlOpener() = std::move(opener); }
void QNPublicVersionUpdateClass::setTerminator(std::function<void()> end) { terminator() = std::move(end); }

// Id "7" with name "shop" gives the placeholder followed by "_7_shop". If either is empty, both
// are ignored and the business sign is used; without that too, the bare placeholder is shared by
// such callers. Changing the format orphans the answers already stored.
QString QNPublicVersionUpdateClass::promptKey(const QString &productId, const QString &productName,
                                              const QString &bizSign)
{
    if (!productId.isEmpty() && !productName.isEmpty())
        return QStringLiteral("%1_%2_%3").arg(kPlaceholder, productId, productName);
    if (!bizSign.isEmpty())
        return QStringLiteral("%1_%2").arg(kPlaceholder, bizSign);
    return kPlaceholder;
}

bool QNPublicVersionUpdateClass::isOpenableUpdateUrl(const QUrl &url)
{
    // The address comes from the server: only an encrypted store page is opened, never a file,
    // a script or a plain http page that anyone on the path could replace.
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // An https address without a host is refused as well.
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("itms-apps");
}

void QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(const QString &productId, const QString &productName,
                                                                 const QString &bizSign, bool isLogin,
                                                                 FinishedBlock finishedBlock)
{
    auto &self = versionUpdate();
    // One check at a time: a second caller is refused at once through its own callback, and no
    // request is sent for it.
    if (self.m_isChecking) {
        if (finishedBlock)
            finishedBlock(false, QStringLiteral("获取信息中，请稍后重试"));
        return;
    }
    self.m_isChecking = true;
    const QNLatestRequest::Ticket ticket = self.m_check.next();
    const auto &session = QNNetworkGlobal::sharedInstance();
    PZAppConfigVersion::versionRequestWithType(
        1, bizSign, session.bosId(), productId, productName, session.pid(), session.wid(), isLogin,
        [productId, productName, bizSign, finishedBlock, ticket](
            bool success, const std::optional<PZAppConfigVersionUpdateResponseModel> &answer, const QString &message) {
            if (!ticket.isLatest()) {
                // A check from before a reset: its caller hears to carry on; it neither ends the
                // check under way now nor queues its prompt.
                if (finishedBlock)
                    finishedBlock(true, std::nullopt);
                return;
            }
            auto &order = QNAlertSortManager::sharedManager();
            if (success && answer && answer->hasNew) {
                // Copied because the block below runs later, when the reply passed by reference
                // may be gone.
                const PZAppConfigVersionUpdateResponseModel model = *answer;
                order.setAlertVersionUpdateBlock([model, productId, productName, bizSign, finishedBlock] {
                    popWithModel(model, productId, productName, bizSign, finishedBlock);
                });
                // The check ends with the reply, not with the user's answer, so another check can
                // start while the prompt waits. finishedBlock is not called here; popWithModel
                // takes it over.
                versionUpdate().checkEnded();
                order.setNeedAlertVersionUpdate(true);
                return;
            }
            versionUpdate().checkEnded();
            // With no update prompt waiting or showing, nothing holds the advert reminder back any
            // longer. If one is pending, its button callback releases the reminder instead.
            if (!updatePromptPending())
                order.setCanAlertAdvertRemind(true);
            if (!finishedBlock)
                return;
            if (success)
                finishedBlock(true, std::nullopt);
            else
                finishedBlock(false, message);
        });
}

void QNPublicVersionUpdateClass::afterCurrentCheck(std::function<void()> then)
{
    if (!then)
        return;
    auto &self = versionUpdate();
    if (!self.m_isChecking) {
        // Queued even when idle, so `then` does not run inside the caller's own call.
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(then), Qt::QueuedConnection);
        return;
    }
    self.m_afterCheck.append(std::move(then));
}

void QNPublicVersionUpdateClass::checkEnded()
{
    // Cleared before the waiting callers are queued, so that one of them can start a check without
    // being refused. The list is swapped out for an empty one, so each waiter is queued once.
    m_isChecking = false;
    // Queued: the answer's own steps (the pop-up order's flags) come first.
    for (std::function<void()> &then : std::exchange(m_afterCheck, {}))
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(then), Qt::QueuedConnection);
}

void QNPublicVersionUpdateClass::popWithModel(const PZAppConfigVersionUpdateResponseModel &model,
                                              const QString &productId, const QString &productName,
                                              const QString &bizSign, FinishedBlock finishedBlock)
{
    const QString key = promptKey(productId, productName, bizSign);
    // A forced update ignores the remembered answer and shows its card every time.
    if (!model.isForceUpdate && answeredRecently(key)) {
        if (finishedBlock)
            finishedBlock(true, std::nullopt);
        return;
    }
    static const char *const kinds[] = {"非强制更新", "半强制更新", "强制更新"};
    // The type indexes the three names above; a value over 2 has no name and is not reported.
    if (model.forceUpType <= 2)
        report(QStringLiteral("upgrade_type"), QString::fromUtf8(kinds[model.forceUpType]));

    auto *card = QNPublicVersionUpdatePopController::popWithContentDesc(
        model.desc, QMargins(28, 8, 12, 16), model.confirmTitle, model.cancelTitle,
        [model, key, finishedBlock](quint64 index) {
            auto &order = QNAlertSortManager::sharedManager();
            // This callback runs after the card has faded out. Index 2 is the cancel button; the
            // rest of the block handles confirm.
            if (index == 2) {
                rememberAnswer(key);
                report(QStringLiteral("button_name"), QStringLiteral("以后再说"));
                if (finishedBlock)
                    finishedBlock(true, std::nullopt);
                order.setCanAlertAdvertRemind(true);
                return;
            }
            // A confirmed forced update leaves no remembered answer.
            if (!model.isForceUpdate)
                rememberAnswer(key);
            report(QStringLiteral("button_name"), QStringLiteral("升级点击"));
            if (isOpenableUpdateUrl(model.url)) {
                const bool opened = urlOpener() ? urlOpener()(model.url) : false;
                // The process ends only once the address was really opened; ending it after a
                // failed opening would leave the user with neither the app nor the update page.
                if (opened && model.isForceUpdate && terminator())
                    terminator()();
            }
            // Confirming reports false without a message even if the address was refused or failed
            // to open.
            if (finishedBlock)
                finishedBlock(false, std::nullopt);
            order.setCanAlertAdvertRemind(true);
        });
    card->show();
}
