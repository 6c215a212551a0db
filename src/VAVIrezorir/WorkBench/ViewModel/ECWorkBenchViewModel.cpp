/*
 * Supplies the workbench pages with the chosen store, the parameters of authorisation and tracking
 * calls, and two loads from the server. checkHasStoreIdBlock is the entry for work that needs a
 * store: it answers at once when one is set and otherwise goes through
 * requestStoreInfoSuccessBlock and saves the id it gets. State lives in the shared global objects
 * and the user defaults rather than in this class, so results outlast the view model. Callbacks
 * are optional and are tested before each call.
 */
#include "ECWorkBenchViewModel.h"

#include "ECGlobalVariable.h"
#include "ECService.h"
#include "ECWorkBenchAnswer.h"
#include "ECWorkbenchBizKeyResultMapModel.h"
#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonObject>
#include <QPointer>

namespace {

// Catches ids that are really the text form of a missing value. " NULL " is trimmed and matches in
// any letter case, while "(null)" and "<null>" match only in lower case; "10" is a real id.
bool ecWorkBenchIsPlaceholderId(const QString &id)
{
    const QString trimmed = id.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("0") || trimmed == QLatin1String("(null)")
           || trimmed == QLatin1String("<null>") || trimmed.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0;
}

} // namespace

ECWorkBenchViewModel::ECWorkBenchViewModel(QObject *parent)
    : QNBaseWorkbenchViewModel(parent)
{
}

QString ECWorkBenchViewModel::currentStoreId() const
{
    return ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId();
}

// Read from the stored account on every call, so a switch of account is picked up without a reset.
// With no stored account, or none of this key, the result is an empty string.
QString ECWorkBenchViewModel::currentBizSign()
{
    const auto account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey)).value_or(QVariantMap());
    return account.value(QStringLiteral("bizSign")).toString();
}

// Answers synchronously, before returning, and calls at most one of the two. An id without a name
// counts as no selection, because the selected callback needs a name to pass on.
void ECWorkBenchViewModel::checkSelectedStoreBlock(std::function<void(const QString &)> selected,
                                                   std::function<void()> deselected)
{
    const QString storeName = QNGlobalVariable::sharedQNGlobalVariable().storeName();
    if (!ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId().isEmpty() && !storeName.isEmpty()) {
        if (selected)
            selected(storeName);
    } else if (deselected) {
        deselected();
    }
}

// Always holds a value here, with an empty storeId when no store is chosen. The extStr text has no
// quotes around its key: scene type 3 gives "{sceneType:3}".
std::optional<QVariantMap> ECWorkBenchViewModel::requestUserAuthParams() const
{
    auto &global = ECGlobalVariable::sharedECGlobalVariable();
    return QVariantMap{{QStringLiteral("storeId"), global.getWorkbenchId()},
                       {QStringLiteral("extStr"), QStringLiteral("{sceneType:%1}").arg(global.sceneType())}};
}

// Hands the store record to the caller without saving anything; choosing the store is up to
// checkHasStoreIdBlock.
void ECWorkBenchViewModel::requestStoreInfoSuccessBlock(std::function<void(const QVariantMap &)> success,
                                                        std::function<void(const QString &)> error)
{
    QPointer<ECWorkBenchViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(StoreInfoPath), requestVCName(), {},
        [self, success, error](const QNResponse &response) {
            // A store that cannot be read is no store: a failure that says so. Its name is shown
            // and kept as the chosen store's, so it is plain text.
            if (!ECWorkBenchAnswer::isReadableCounts(response.data,
                                                     {QStringLiteral("storeId"), QStringLiteral("storeName")})) {
                const QString message = ECWorkBenchAnswer::unreadable(QString::fromLatin1(StoreInfoPath));
                // Only the toast needs the view model. The callbacks run even when it has been
                // destroyed, so a caller must guard whatever it captures.
                if (self)
                    self->toast(message);
                if (error)
                    error(message);
                return;
            }
            if (success)
                success(response.data.toObject().toVariantMap());
        },
        [error](const QNResponse &response, const PZNetworkError &) {
            if (error)
                error(response.message);
        });
}

// With a store already set, hasStoreId runs before this method returns; otherwise a callback runs
// later, from the answer. Callers must cope with both orders.
void ECWorkBenchViewModel::checkHasStoreIdBlock(std::function<void()> hasStoreId, std::function<void()> failed)
{
    if (!ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId().isEmpty()) {
        if (hasStoreId)
            hasStoreId();
        return;
    }
    requestStoreInfoSuccessBlock(
        [hasStoreId, failed](const QVariantMap &data) {
            // The map holds QVariants while textOf takes a JSON value, hence the conversion back.
            const QString storeId = QNModelMapper::textOf(QJsonValue::fromVariant(data.value(QStringLiteral("storeId"))));
            // A store the server could not name must not become the chosen one: later requests
            // would carry a placeholder as their store.
            if (ecWorkBenchIsPlaceholderId(storeId)) {
                if (failed)
                    failed();
                return;
            }
            // Saved before hasStoreId runs, so the work started there finds the store in place.
            QNGlobalVariable::sharedQNGlobalVariable().setStoreId(storeId);
            if (hasStoreId)
                hasStoreId();
        },
        [failed](const QString &) {
            if (failed)
                failed();
        });
}

// For example, a guide in scene 2 whose bizSign is "VAVIrezorir" gets subusiness "dg" and business
// "wds"; the same scene without the guide role gets "md".
QVariantMap ECWorkBenchViewModel::autoDotCommonParams() const
{
    auto &global = ECGlobalVariable::sharedECGlobalVariable();
    const qint64 scene = global.sceneType();
    const QString bizSign = currentBizSign();
    QString business;
    if (bizSign == QLatin1String("ZIZurUruzez"))
        business = QStringLiteral("xls");
    else if (bizSign == QLatin1String("VAVIrezorir"))
        business = QStringLiteral("wds");
    QString subusiness;
    // Scene 5 has no case of its own, so it takes the default tag along with unknown scenes. The
    // raw number is still sent as sceneType, which keeps them apart.
    switch (scene) {
    case 1: subusiness = QStringLiteral("sj"); break;
    case 2: subusiness = global.isGuide() ? QStringLiteral("dg") : QStringLiteral("md"); break;
    case 3: subusiness = QStringLiteral("ztd"); break;
    case 4: subusiness = QStringLiteral("sqtg"); break;
    case 6: subusiness = QStringLiteral("qy"); break;
    default: subusiness = QStringLiteral("iOSOtherSubusiness"); break;
    }
    QVariantMap params{{QStringLiteral("storeid"), global.getWorkbenchId()},
                       {QStringLiteral("subusiness"), subusiness},
                       {QStringLiteral("sceneType"), scene}};
    // Other business lines have no business tag at all, not an empty one.
    if (!business.isEmpty())
        params.insert(QStringLiteral("business"), business);
    return params;
}

// Loads one merchant-wide setting into the shared ECGlobalVariable. No pointer to this object is
// captured, since the answer writes nothing to the view model.
void ECWorkBenchViewModel::requestMerchantGlobalInfoSuccessBlock(std::function<void()> success,
                                                                 std::function<void(const QString &)> error)
{
    ECService::postWithLumexorUrl(
        QString::fromLatin1(MerchantGlobalInfoApi), requestVCName(), {}, true,
        [success, error](const QNResponse &response) {
            // Settings that cannot be read change nothing: a failure, without a toast (the page
            // shows nothing of these settings; the request layer toasts the server's refusals).
            if (!QNModelShape::readable<ECWorkbenchBizKeyResultMapModel>(response.data)) {
                // Returning from this branch leaves the setting at its previous value rather than
                // at a default from a half-read answer.
                const QString message = ECWorkBenchAnswer::unreadable(QString::fromLatin1(MerchantGlobalInfoApi));
                if (error)
                    error(message);
                return;
            }
            const auto settings =
                QNModelMapper::map<ECWorkbenchBizKeyResultMapModel>(response.data.toObject());
            // Set before success is called, so that code reading the setting from the callback
            // sees the new value.
            ECGlobalVariable::sharedECGlobalVariable().setAppDonotShareH5Posters(
                settings.bizKeyResultMap.appDonotShareH5Posters);
            if (success)
                success();
        },
        [error](const QNResponse &response, const PZNetworkError &) {
            if (error)
                error(response.message);
        });
}

#include "moc_ECWorkBenchViewModel.cpp"
