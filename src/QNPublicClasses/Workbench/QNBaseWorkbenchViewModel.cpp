/*
 * Turns the stored permission string into answers for a workbench page. Entries are loaded from a
 * table first; the permission check then marks each one as permitted or not, and the jump tests
 * read those marks when an entry is tapped. A granted check also starts the notice bar's
 * evaluation, which is repeated on volume changes and whenever the application becomes active.
 * Device answers, the toast handler and the store source are process-wide, so all view models
 * share them.
 */
#include "QNBaseWorkbenchViewModel.h"
#include "QNPermissionCodes.h"

#include "AMSelAccountModel.h"
#include "CTMediator.h"
#include "PZToastPresenter.h"
#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNPlistUtil.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace {
QNBaseWorkbenchViewModel::DeviceHooks &hooks()
{
    static QNBaseWorkbenchViewModel::DeviceHooks instance;
    return instance;
}

std::function<void(const QString &)> &toastHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

std::function<QString()> &storeIdSource()
{
    static std::function<QString()> source;
    return source;
}

QString notPermittedMessage(const QString &title)
{
    return QStringLiteral("%1权限暂未开通").arg(title);
}

// Rights that could not be read say so, never that the right is missing.
QString rightsUnreadMessage() { return QStringLiteral("权限数据加载失败，请稍后重试"); }
} // namespace

QNBaseWorkbenchViewModel::QNBaseWorkbenchViewModel(QObject *parent)
    : QNUserAuthViewModel(parent)
{
    // Under a plain QCoreApplication the cast gives null and activation is not observed;
    // applicationDidBecomeActive() can still be called directly.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationDidBecomeActive();
        });
    }
}

QNBaseWorkbenchViewModel::~QNBaseWorkbenchViewModel() = default;

void QNBaseWorkbenchViewModel::setDeviceHooks(DeviceHooks deviceHooks)
{
    // Replaces all three answers together. One left empty counts as favourable: notifications
    // allowed, or a volume of 1.0.
    hooks() = std::move(deviceHooks);
}

QNBaseWorkbenchViewModel::DeviceHooks QNBaseWorkbenchViewModel::deviceHooks()
{
    return hooks();
}

void QNBaseWorkbenchViewModel::setToastHandler(std::function<void(const QString &)> handler)
{
    toastHandler() = std::move(handler);
}

bool QNBaseWorkbenchViewModel::hasToastHandler()
{
    return bool(toastHandler());
}

void QNBaseWorkbenchViewModel::setStoreIdSource(std::function<QString()> source)
{
    // The source is asked on each currentStoreId() call, so a newly chosen store counts at the
    // next tap. Passing an empty function restores the default.
    storeIdSource() = std::move(source);
}

void QNBaseWorkbenchViewModel::toast(const QString &message) const
{
    if (toastHandler())
        toastHandler()(message);
    else
        PZToastPresenter::makeToastWithMessage(message, 2);
}

QString QNBaseWorkbenchViewModel::bundleTablePath(const QString &resourceName) const
{
    return QNPlistUtil::bundlePathForResource(resourceName);
}

void QNBaseWorkbenchViewModel::loadEntries()
{
    // With no table name or no file, the current list stays as it is. Otherwise the whole list is
    // replaced, so the permission marks have to be worked out again after a reload.
    const QString name = dataSourcePlistName();
    if (name.isEmpty())
        return;
    const QString path = bundleTablePath(name);
    if (!QFile::exists(path))
        return;
    const QVariant table = QNPlistUtil::decryptPlistJsonWithPath(path);
    QList<QNBaseModelPtr> list;
    for (const auto &entry : QNModelMapper::mapList<QNBaseWorkbenchModel>(table.toList()))
        list.append(std::make_shared<QNBaseWorkbenchModel>(entry));
    dataList() = list;
}

QList<std::shared_ptr<QNBaseWorkbenchModel>> QNBaseWorkbenchViewModel::entries() const
{
    // The list is new but the pointers are shared, so a right or badge set through it changes the
    // entry held in dataList.
    QList<std::shared_ptr<QNBaseWorkbenchModel>> out;
    // dataList holds only entries: loadEntries() is the one way they get in.
    for (const auto &model : dataList())
        out.append(std::static_pointer_cast<QNBaseWorkbenchModel>(model));
    return out;
}

void QNBaseWorkbenchViewModel::judgeJurisdictionWithBeginBlock(std::function<void()> beginBlock, JudgeComplete complete)
{
    // Rights already stored are used at once: beginBlock is not run, and complete is called before
    // this method returns. Callers must not count on beginBlock to pair with complete.
    if (!jurisdictionKeys().isEmpty()) {
        requestUserAuthSuccessedDoingEventWithComplete(std::move(complete));
        return;
    }
    requestUserAuthWithBeginBlock(std::move(beginBlock), std::move(complete));
}

void QNBaseWorkbenchViewModel::requestUserAuthWithBeginBlock(std::function<void()> beginBlock, JudgeComplete complete)
{
    if (beginBlock)
        beginBlock();
    // The answer may come after this object is gone. The guard then drops it, and complete is not
    // called.
    QPointer<QNBaseWorkbenchViewModel> self(this);
    requestUserAuthCompleteBlock([self, complete](bool ok) {
        if (!self)
            return;
        if (ok)
            self->requestUserAuthSuccessedDoingEventWithComplete(complete);
        else if (complete)
            complete(false, kPermissionRequestFailed);
    });
}

void QNBaseWorkbenchViewModel::requestUserAuthCompleteBlock(std::function<void(bool)> completeBlock)
{
    requestUserAuthWithParams(requestUserAuthParams(), std::move(completeBlock));
}

void QNBaseWorkbenchViewModel::requestUserAuthSuccessedDoingEventWithComplete(JudgeComplete complete)
{
    // One reading of the string serves both the workbench test and the entries, so the two cannot
    // disagree.
    const QString keys = jurisdictionKeys();
    const bool permitted = QNPermissionCodes::holds(keys, QString::fromLatin1(kWorkbenchCode));
    if (permitted)
        judgeNotificationViewNeedShowStates();
    setUpPermissionswithJurisdictionKeys(keys, permitted);
    // The entries are marked by now, so complete can use them. The kind passed here means
    // something only when permitted is false.
    if (complete)
        complete(permitted, kNoWorkbenchPermission);
}

void QNBaseWorkbenchViewModel::setUpPermissionswithJurisdictionKeys(const QString &jurisdictionKeys,
                                                                     bool workBenchJurisdiction)
{
    // Set before the loop because changing an entry emits a signal, and a slot that then tests a
    // jump must already see the rights as read.
    m_rightsRead = true;
    // Without the workbench right every entry is refused, even one whose own code is granted.
    for (const auto &entry : entries())
        entry->setIsHaveJurisdiction(workBenchJurisdiction && dealJurisdictionKeys(jurisdictionKeys, entry->jurisdictionCode));
}

bool QNBaseWorkbenchViewModel::dealJurisdictionKeys(const QString &jurisdictionKeys, const QString &jurisdictionCode)
{
    // The tables name a right's base ("zoDud#work.order"), which the server stores scoped
    // ("zoDud#work.order#all"): a scoped code holds its base, a longer name does not.
    return QNPermissionCodes::Granted(jurisdictionKeys, QNPermissionCodes::Scope::WithSubScopes).holdsAny(jurisdictionCode);
}

QString QNBaseWorkbenchViewModel::currentStoreId() const
{
    // The store chosen in the app, not the session's account id: an account can be signed in
    // with no store chosen yet.
    return storeIdSource() ? storeIdSource()() : QNGlobalVariable::sharedQNGlobalVariable().storeId();
}

bool QNBaseWorkbenchViewModel::isCanJump()
{
    const QString storeId = currentStoreId();
    // A business line that needs no store passes here with an empty id.
    if (isNeedStoreId() && storeId.isEmpty()) {
        toast(QStringLiteral("请选择门店"));
        return false;
    }
    return true;
}

bool QNBaseWorkbenchViewModel::isCanJumpWithModel(const QNBaseWorkbenchModel &model)
{
    // An entry with neither a page nor modules has nowhere to go, so it is refused without a
    // toast. The later tests run in order, store first and then rights, so a refused tap shows a
    // single message.
    if (model.jumpVCName.isEmpty() && model.dispenseModules.isEmpty())
        return false;
    if (!isCanJump())
        return false;
    if (model.isHaveJurisdiction())
        return true;
    if (!m_rightsRead) {
        toast(rightsUnreadMessage());
        return false;
    }
    // The table's own message wins. Without one, an entry titled "订单" gives "订单权限暂未开通".
    toast(model.errorMessage.isEmpty() ? notPermittedMessage(model.titleName) : model.errorMessage);
    return false;
}

bool QNBaseWorkbenchViewModel::isCanJumpWithJurisdictionCode(const QString &jurisdictionCode, const QString &itemTitle)
{
    if (!isCanJump())
        return false;
    // A joined code needs each of its codes.
    if (QNPermissionCodes::Granted(jurisdictionKeys(), QNPermissionCodes::Scope::WithSubScopes).holdsAll(jurisdictionCode))
        return true;
    // Stored rights count as read even if this view model has not run its check yet; the
    // load-failure text is left for when there is nothing to judge by.
    toast(m_rightsRead || !jurisdictionKeys().isEmpty() ? notPermittedMessage(itemTitle) : rightsUnreadMessage());
    return false;
}

bool QNBaseWorkbenchViewModel::hasPushAuth() const
{
    return !QNNetworkGlobal::sharedInstance().token().isEmpty()
           && QNPermissionCodes::holds(jurisdictionKeys(), QString::fromLatin1(kPushCode),
                                        QNPermissionCodes::Scope::WithoutNamespace);
}

bool QNBaseWorkbenchViewModel::isSolutionOverdue() const
{
    return AMSelAccountModel::isSolutionOverdue();
}

void QNBaseWorkbenchViewModel::initPlugList()
{
    const QString sign = AMSelAccountModel::staticLibraryName();
    if (sign.isEmpty())
        return;
    const QString path = bundleTablePath(QStringLiteral("Plug_%1_plist.pz").arg(sign));
    if (!QFile::exists(path))
        return;
    const QVariantList plugs = QNPlistUtil::decryptPlistJsonWithPath(path).toList();
    // Prepared once before the loop, since every plug-in is tested against the same rights.
    const QNPermissionCodes::Granted keys(jurisdictionKeys(), QNPermissionCodes::Scope::WithSubScopes);
    for (const QVariant &element : plugs) {
        const QVariantMap plug = element.toMap();
        const QString name = plug.value(QStringLiteral("plugName")).toString();
        const QString code = plug.value(QStringLiteral("jurisdictionCode")).toString();
        // A plug-in already started is skipped, so this method can be called repeatedly. One
        // refused for lack of its right is not recorded, and a later call can start it once the
        // right is there.
        if (name.isEmpty() || m_plustInitedList.contains(name))
            continue;
        if (!keys.holds(code))
            continue;
        QVariantMap params;
        if (plug.contains(QStringLiteral("subPlugs")))
            params.insert(QStringLiteral("subPlugs"), plug.value(QStringLiteral("subPlugs")));
        CTMediator::sharedInstance()->performTarget(name, QStringLiteral("intoPlug"), params, false);
        m_plustInitedList.insert(name, 1);
    }
}

void QNBaseWorkbenchViewModel::judgeNotificationViewNeedShowStates()
{
    // Start from a hidden bar; in both flags true means hidden. The branches below show the bar
    // when there is something to tell.
    m_notificationViewMessage.clear();
    m_notificationViewStates = true;
    m_goSettingBtnStates = true;
    if (!hasPushAuth())
        return;
    const bool allowed = hooks().isAllowedNotification ? hooks().isAllowedNotification() : true;
    const double volume = hooks().outputVolume ? hooks().outputVolume() : 1.0;
    // Disabled notifications outrank a low volume, and only they bring up the settings button. A
    // volume of 0.4 counts as low, exactly 0.5 does not.
    if (!allowed) {
        m_notificationViewMessage = QString::fromUtf8(kNotificationOffMessage);
        m_notificationViewStates = false;
        m_goSettingBtnStates = false;
    } else if (volume < kVolumeThreshold) {
        m_notificationViewMessage = QString::fromUtf8(kVolumeLowMessage);
        m_notificationViewStates = false;
        m_goSettingBtnStates = true;
    } else {
        // The media volume is judged later, so this path reports twice. With an output volume of
        // 0.8 and a media volume of 0.3, the report below says hidden and the one 300 ms later
        // says shown.
        judgeMediaVolumeShowStates();
    }
    reportNotificationStates();
}

void QNBaseWorkbenchViewModel::judgeMediaVolumeShowStates()
{
    QPointer<QNBaseWorkbenchViewModel> self(this);
    QTimer::singleShot(kMediaVolumeDelayMs, this, [self] {
        if (!self)
            return;
        const double media = hooks().mediaVolume ? hooks().mediaVolume() : 1.0;
        // A sufficient media volume leaves the states as they stand when the timer fires.
        if (media < kVolumeThreshold) {
            self->m_notificationViewMessage = QString::fromUtf8(kVolumeLowMessage);
            self->m_notificationViewStates = false;
            self->m_goSettingBtnStates = true;
        }
        self->reportNotificationStates();
    });
}

void QNBaseWorkbenchViewModel::reportNotificationStates()
{
    // The block is optional; without it the states can still be read through the getters.
    if (notificationViewStatesBlock)
        notificationViewStatesBlock(m_notificationViewMessage, m_notificationViewStates, m_goSettingBtnStates);
}

void QNBaseWorkbenchViewModel::judgeCloseEvent()
{
    // Only the flag changes here: the states keep their values and nothing is reported, so hiding
    // the bar is up to the caller.
    m_isRemovedNotification = true;
}

void QNBaseWorkbenchViewModel::systemVolumeDidChange()
{
    // A closed bar stops following the volume until the app becomes active again.
    if (!m_isRemovedNotification)
        judgeNotificationViewNeedShowStates();
}

void QNBaseWorkbenchViewModel::applicationDidBecomeActive()
{
    // Coming back to the application ends an earlier close, so the bar may appear again and volume
    // changes are followed once more.
    m_isRemovedNotification = false;
    judgeNotificationViewNeedShowStates();
}

#include "moc_QNBaseWorkbenchViewModel.cpp"
