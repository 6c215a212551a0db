/*
 * Fetches the two header counters, turns them into display text and decides where a tap on one
 * leads. Both public requests go through requestCount, which checks the answer, lets loadCountData
 * update the stored texts and then calls the caller back. The scene type and the permissions are
 * read afresh when an answer is applied and when a tap is handled, so neither is cached here. A
 * tap yields a description of the page to open; the opening itself is left to the caller.
 */
#include "ECWorkBenchBusinessHeaderViewModel.h"
#include "QNPermissionCodes.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECGlobalVariable.h"
#include "ECService.h"
#include "ECWorkBenchAnswer.h"
#include "QNUserAuthViewModel.h"

#include <QJsonObject>
#include <QPointer>

#include <cmath>

namespace {
// At a pickup point the pickup code guards both counters and both taps; elsewhere orders and
// rights each have their own.
const QString kECHeaderOrderCode = QStringLiteral("zoDud#work.order#all");
const QString kECHeaderRightsCode = QStringLiteral("zoDud#work.rights#all");
const QString kECHeaderPickupCode = QStringLiteral("zoDud#work.ztorder");

// The integer value of a count as the server may send it (number or numeric text); "0" for a
// missing, null or unreadable value.
QString ecHeaderCountText(const QVariantMap &data, const QString &key)
{
    // Going through text lets one path handle numbers and numeric strings. " 12.9 " is trimmed,
    // parsed as 12.9 and cut to "12"; "abc" fails to parse and gives "0".
    const QVariant value = data.value(key);
    if (!value.isValid() || value.isNull())
        return QStringLiteral("0");
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    // Beyond 2^53 a double no longer holds whole numbers exactly; such a count is no count.
    if (!ok || !std::isfinite(number) || std::fabs(number) > 9007199254740992.0)
        return QStringLiteral("0");
    // The range check above also keeps this cast defined, because converting a double outside the
    // range of qint64 is not.
    return QString::number(qint64(number));
}
} // namespace

ECWorkBenchBusinessHeaderViewModel::ECWorkBenchBusinessHeaderViewModel(QObject *parent)
    : QNBaseWorkbenchViewModel(parent)
{
}

bool ECWorkBenchBusinessHeaderViewModel::isPointVerication() const
{
    return ECGlobalVariable::sharedECGlobalVariable().sceneType() == 3;
}

void ECWorkBenchBusinessHeaderViewModel::requestCount(const char *path, SuccessBlock success, ErrorBlock error)
{
    // No request name: a count in flight is not cancelled with the page, so the answer checks
    // that the view model is still there.
    QPointer<ECWorkBenchBusinessHeaderViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(path), QString(), {},
        [self, path, success, error](const QNResponse &response) {
            if (!self)
                return;
            // Counts that cannot be read would show as "0": a failure that says so, the labels
            // keep what they show.
            if (!ECWorkBenchAnswer::isReadableCounts(response.data,
                                                     {QStringLiteral("unChargedOffNum"), QStringLiteral("chargedOffNum"),
                                                      QStringLiteral("needDeliveryOrderCount"),
                                                      QStringLiteral("needDealRightsCount")})) {
                // Returning before loadCountData is what keeps the previous counts in place.
                const QString message = ECWorkBenchAnswer::unreadable(QString::fromLatin1(path));
                self->toast(message);
                if (error)
                    error(message);
                return;
            }
            const QVariantMap data = response.data.toObject().toVariantMap();
            // Applied before the success callback, so that callback can already read the new
            // ordersCount and rightsCount.
            self->loadCountData(data);
            if (success)
                success(data);
        },
        [error](const QNResponse &response, const PZNetworkError &) {
            // This path touches only the caller's callback and does not look at self, so it may
            // run after the view model is gone; what the callback captures must allow for that.
            if (error)
                error(response.message);
        });
}

void ECWorkBenchBusinessHeaderViewModel::requestSelfPickUnOrderCountSuccessBlock(SuccessBlock success, ErrorBlock error)
{
    requestCount(SelfPickupCountPath, std::move(success), std::move(error));
}

void ECWorkBenchBusinessHeaderViewModel::requestDisposeOrderCountSuccessBlock(SuccessBlock success, ErrorBlock error)
{
    requestCount(DisposeCountPath, std::move(success), std::move(error));
}

// The scene at this moment picks the keys, so the caller's request has to match it: pickup counts
// for scene 3, dispose counts otherwise. A key missing from the answer reads "0", not "-", which
// is kept for a missing permission.
void ECWorkBenchBusinessHeaderViewModel::loadCountData(const QVariantMap &data)
{
    const QNPermissionCodes::Granted keys(QNUserAuthViewModel::jurisdictionKeys());
    auto counter = [&](const QString &code, const QString &key) {
        return keys.holds(code) ? ecHeaderCountText(data, key) : QStringLiteral("-");
    };
    if (isPointVerication()) {
        m_ordersCount = counter(kECHeaderPickupCode, QStringLiteral("unChargedOffNum"));
        m_rightsCount = counter(kECHeaderPickupCode, QStringLiteral("chargedOffNum"));
    } else {
        m_ordersCount = counter(kECHeaderOrderCode, QStringLiteral("needDeliveryOrderCount"));
        m_rightsCount = counter(kECHeaderRightsCode, QStringLiteral("needDealRightsCount"));
    }
}

// Checks run in a fixed order: index, store, then permission, so without a store the user is asked
// to choose one before any permission is tested. An index other than 1 or 2 returns empty without
// a toast.
QVariantMap ECWorkBenchBusinessHeaderViewModel::loadActionPushString(quint64 index)
{
    QVariantMap result;
    if (index != 1 && index != 2)
        return result;
    QString code;
    QString title;
    QString page;
    QVariantMap parameter;
    if (isPointVerication()) {
        code = kECHeaderPickupCode;
        title = QStringLiteral("自提订单");
        page = QString::fromLatin1(CTMediator_VAVIrezorir::TransactionVerificationPage);
        // The tapped side goes along as the page's selection: 1 for the pickup orders still to
        // verify, 2 for those verified.
        parameter.insert(QStringLiteral("selectIndex"), qint64(index));
    } else if (index == 1) {
        code = kECHeaderOrderCode;
        title = QStringLiteral("订单");
        page = QString::fromLatin1(CTMediator_VAVIrezorir::TransactionOrderPage);
        parameter.insert(QStringLiteral("detaultFilterType"), qint64(1));
    } else {
        code = kECHeaderRightsCode;
        title = QStringLiteral("售后");
        page = QString::fromLatin1(CTMediator_VAVIrezorir::TransactionRightsPage);
    }
    // The e-commerce store is the workbench id, not the session's organisation.
    if (ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId().isEmpty()) {
        toast(QStringLiteral("请选择门店"));
        return result;
    }
    // Reached with code and title set by exactly one branch above; a refusal returns the still
    // empty map, which callers must treat as "do not open".
    if (!isCanJumpWithJurisdictionCode(code, title))
        return result;
    result.insert(QStringLiteral("PUSHVC_NAME"), page);
    result.insert(QStringLiteral("Parameter"), parameter);
    return result;
}

#include "moc_ECWorkBenchBusinessHeaderViewModel.cpp"
