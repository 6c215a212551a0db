/*
 * Turns the stored user, the selected store, the permission keys and the print items into the my
 * page's row models, and clears the caches on request. Both sections are thrown away and built
 * anew by reloadDataList(). Optional business entries are first collected as maps, so that those
 * made here and those answered by the product module go through the same rowOfEntry(). The cache
 * row is also kept in m_clearCacheModel, which lets clearCacheAction() change its size in place
 * and then ask the page to redraw through reloadTableViewBlock.
 */
#include "AMAccountViewModel.h"
#include "QNPermissionCodes.h"

#include "AMSelAccountModel.h"
#include "AMUserInfoModel.h"
#include "CTMediator.h"
#include "QNCommonTool.h"
#include "QNImageLoader.h"
#include "QNNetworkGlobal.h"
#include "QNPersistedKeys.h"
#include "QNPrintSetupManager.h"
#include "QNUserAuthViewModel.h"
#include "QNUserDefaults.h"
#include "UIAlertController_PZ.h"

#include <QPointer>

namespace {
QVariantMap accountEntry(const QString &title, const QString &vcName)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("vcName"), vcName}};
}

// Hides the block's argument, so a row can run it like any plain action. A missing value, or one
// of another type, reads as an empty block and gives a null action, which leaves the row without
// one.
std::function<void()> entryAction(const QVariant &value)
{
    if (const CTMediatorBlock block = value.value<CTMediatorBlock>())
        return [block] { block(QVariant()); };
    return nullptr;
}
} // namespace

AMAccountViewModel::AMAccountViewModel(QObject *parent) : QNBaseViewModel(parent) {}

// A missing key ends as an empty string. The subtitle is taken only when it really is a string: a
// number such as 5 is dropped, not shown as "5".
AMAccountViewModel::Row AMAccountViewModel::rowOfEntry(const QVariantMap &entry)
{
    const QVariant subTitle = entry.value(QStringLiteral("subTitle"));
    return std::make_shared<AMAccountTVCCellModel>(
        entry.value(QStringLiteral("title")).toString(),
        subTitle.typeId() == QMetaType::QString ? subTitle.toString() : QString(),
        entry.value(QStringLiteral("vcName")).toString(), entryAction(entry.value(QStringLiteral("tapCellActionBlock"))));
}

void AMAccountViewModel::reloadDataList()
{
    // The order of the two appends is the section number the page sees: 0 for the business rows, 1
    // for "关于" and the cache row.
    m_sections.clear();
    m_sections.append(businessSetEntersCellModelArray());
    m_sections.append(configProFileCellModelArray());
}

AMAccountViewModel::Section AMAccountViewModel::businessSetEntersCellModelArray()
{
    const std::optional<AMUserInfoModel> user = AMUserInfoModel::userInfo();
    const std::optional<QVariantMap> store = AMSelAccountModel::selectedAccount();
    QVariantList entries;

    // The push right counts only for a user with a token. It is one of two ways to the message
    // row; a store with a bosId is enough without it.
    const bool pushRight = user && !user->token.isEmpty()
                           && QNPermissionCodes::holds(QNUserAuthViewModel::jurisdictionKeys(), QStringLiteral("work.push"),
                                                       QNPermissionCodes::Scope::WithoutNamespace);
    // A bosId key that is present but null counts as no bosId, hence the second test after
    // contains().
    const bool storeHasBos = store && store->contains(QStringLiteral("bosId"))
                             && !store->value(QStringLiteral("bosId")).isNull();
    if (pushRight || storeHasBos)
        entries.append(accountEntry(QStringLiteral("消息设置"), QStringLiteral("MNMessageConfigVC")));
    if (!QNNetworkGlobal::sharedInstance().bosId().isEmpty())
        entries.append(accountEntry(QStringLiteral("设备管理"), QStringLiteral("AMDeviceManagerVC")));

    // No print item means no row. A single item puts its own action into the row beside the page
    // name; two or more leave only the page name, so the user chooses there.
    const QList<QNPrintSetupItem> &items = QNPrintSetupManager::sharedManager().items();
    if (items.size() == 1) {
        QVariantMap print = accountEntry(QStringLiteral("打印设置"), QStringLiteral("AMPrintSetupVC"));
        // The action is copied into the block, so the row can still run it if the manager's list
        // changes later.
        if (const std::function<void()> action = items.first().actionBlock)
            print.insert(QStringLiteral("tapCellActionBlock"),
                         QVariant::fromValue(CTMediatorBlock([action](const QVariant &) { action(); })));
        entries.append(print);
    } else if (items.size() > 1) {
        entries.append(accountEntry(QStringLiteral("打印设置"), QStringLiteral("AMPrintSetupVC")));
    }

    const QString library = AMSelAccountModel::staticLibraryName();
    // Asking the account target itself would list its own rows twice.
    if (!library.isEmpty() && library != QLatin1String("AMAccountManage")) {
        const QVariant answer = CTMediator::sharedInstance()->performTarget(library, QStringLiteral("BusinessSetEnters"),
                                                                            QVariantMap(), false);
        // Elements of the list that are not maps are skipped; the rest keep the module's order,
        // between the print row and the customer-service row.
        if (answer.typeId() == QMetaType::QVariantList) {
            for (const QVariant &item : answer.toList())
                if (item.typeId() == QMetaType::QVariantMap)
                    entries.append(item);
        } else if (QObject *stray = answer.value<QObject *>()) {
            // The mediator's fallback page: the caller owns it and has no use for it.
            delete stray;
        }
    }

    // A missing "val", or one that does not read as a number, gives 0 and so no customer-service
    // row.
    const auto service = QNUserDefaults::dictForKey(QString::fromLatin1(KFUserInfoModelKey));
    if (service && service->value(QStringLiteral("val")).toLongLong() > 0)
        entries.append(accountEntry(QStringLiteral("客服设置"), QStringLiteral("KFSettingController")));
    entries.append(accountEntry(QStringLiteral("隐私权限"), QStringLiteral("AMPrivacyAuthoritVC")));

    Section section;
    AMUserInfoModel shown = user.value_or(AMUserInfoModel());
    // Without a stored user the phone stays empty and is not put together from a blank record.
    const QString phone = user ? shown.countryCodePhone() : QString();
    // This row and the privacy row depend on no condition, so the section holds at least two rows
    // and its first is the account.
    section.append(std::make_shared<AMAccountTVCCellModel>(
        AMAccountTVCCellModel::initWithTitle(QStringLiteral("登录账号"), phone, QStringLiteral("AMUserInfoVC"))));
    for (const QVariant &entry : entries)
        section.append(rowOfEntry(entry.toMap()));
    return section;
}

AMAccountViewModel::Section AMAccountViewModel::configProFileCellModelArray()
{
    Section section;
    section.append(std::make_shared<AMAccountTVCCellModel>(
        AMAccountTVCCellModel::initWithTitle(QStringLiteral("关于"), QString(), QStringLiteral("AMAboutTaveloVC"))));
    // Rows are handed out as shared pointers and may outlive the view model, so the action holds
    // it weakly.
    QPointer<AMAccountViewModel> self(this);
    m_clearCacheModel = std::make_shared<AMAccountTVCCellModel>(
        AMAccountTVCCellModel::initWithTitle(QStringLiteral("清空缓存"), getCache(), [self] {
            if (self)
                self->clearCacheAction();
        }));
    section.append(m_clearCacheModel);
    return section;
}

QString AMAccountViewModel::getCache()
{
    QNImageLoader *loader = QNImageLoader::shared();
    return QNCommonTool::fileSizeWithInterge(loader->memoryCacheCostBytes() + loader->diskCacheCostBytes());
}

void AMAccountViewModel::clearCacheAction()
{
    QPointer<AMAccountViewModel> self(this);
    UIAlertController_PZ::alertWithTitle(QStringLiteral("是否确认清除所有缓存"), QString(), QStringLiteral("取消"),
                                         QStringLiteral("确认"), [self](PZButton *, int index) {
                                             // Confirm arrives as -1; every other index leaves the
                                             // caches as they are.
                                             if (index != -1)
                                                 return;
                                             QNImageLoader::shared()->clearMemoryCache();
                                             QNImageLoader::shared()->clearDiskCache();
                                             QNCommonTool::clearCookie();
                                             // The caches and cookies are shared, so they are
                                             // cleared even if the view model has gone while the
                                             // question was open. Only the row's text needs it.
                                             if (!self)
                                                 return;
                                             // The size is written, not measured again, and must
                                             // be set before the redraw: the page's block reloads
                                             // the table from the present models without
                                             // rebuilding them.
                                             if (self->m_clearCacheModel)
                                                 self->m_clearCacheModel->subTitle = QStringLiteral("0B");
                                             if (self->reloadTableViewBlock)
                                                 self->reloadTableViewBlock();
                                         });
}

#include "moc_AMAccountViewModel.cpp"
