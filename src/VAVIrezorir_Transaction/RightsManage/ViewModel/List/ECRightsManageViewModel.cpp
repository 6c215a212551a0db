/*
 * Turns the server's filter definition into the tabs, kinds and filter groups the page reads.
 * applyDefinition fills those fields together and sets m_loaded, which the title getters test
 * before they answer. The current type then picks the filter groups out of associatedArray, and
 * setTypeWithSelectedIndex changes it. The tip methods stand apart: they are static and keep one
 * stored flag per user.
 */
#include "ECRightsManageViewModel.h"

#include "ECRightsOperationModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QJsonObject>
#include <QPointer>

namespace {
// Part of a stored key: with another text, tips already closed would show again.
const QString kRmvmTipsKey = QStringLiteral("EC_RIGHTMANAGE_UNSHOW_NEARONEYEAR_TIPS_KEY");
const QString kRmvmBrokenDefinition = QStringLiteral("售后筛选数据格式错误");

qint64 rmvmInteger(const QVariant &value)
{
    return QNModelMapper::textOf(value).toLongLong();
}
} // namespace

ECRightsManageViewModel::ECRightsManageViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECRightsManageViewModel::~ECRightsManageViewModel() = default;

void ECRightsManageViewModel::loadRightsFilterSuccessBlock(std::function<void(const QVariant &)> successBlock,
                                                           std::function<void(const QString &message)> errorBlock)
{
    QPointer<ECRightsManageViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(FilterPath), requestVCName(), QVariantMap(),
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // A refused definition leaves the earlier fields in place, and the same message goes
            // to the screen and to the error block.
            if (!self->applyDefinition(response.data)) {
                QNSVP::showSVPWithType(2, kRmvmBrokenDefinition, 2, true, nullptr);
                if (errorBlock)
                    errorBlock(kRmvmBrokenDefinition);
                return;
            }
            if (successBlock)
                successBlock(QVariant());
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

bool ECRightsManageViewModel::applyDefinition(const QJsonValue &data)
{
    // The list is its status tabs: a definition without them would leave the page with none.
    // Kinds and filter groups are optional; names are shown as written.
    static const QNModelShape::Needs needs{
        {QStringLiteral("mainFilter"), QStringLiteral("mainFilter.filterValueList")},
        {},
        {QStringLiteral("mainFilter.filterValueList.name"), QStringLiteral("menuFilter.filterValueList.name")}};
    if (!QNModelShape::readable<ECOrderManageTypesModel>(data, needs))
        return false;
    ECOrderManageTypesModel definition;
    QNModelMapper::mapInto(&definition, ECOrderManageTypesModel::staticMetaObject, data.toObject());
    // One list page per tab: past kMaxTabs the first are built.
    statusArray = definition.mainFilter.filterValueList.mid(0, kMaxTabs);
    // The kinds gate as the after-sale operations do: a code must be one of the user's own.
    const QNPermissionCodes::Granted tokens = ECRightsOperationModel::permissionTokens();
    // Emptied first, since a second load would otherwise append the kinds again.
    typesArray.clear();
    for (const ECOrderTypesItemModel &kind : definition.menuFilter.filterValueList) {
        // A temporary operation model, given the code alone, lends its permission test to the
        // kind.
        ECRightsOperationModel gate;
        gate.permissionCode = kind.permissionCode;
        if (gate.isPermitted(tokens))
            typesArray.append(kind);
    }
    associatedArray = definition.associatedFilters;
    // A load puts the kind back to the first permitted one: of kinds 1 and 2 with 1 refused, type
    // becomes 2. With none permitted it is 1.
    type = typesArray.isEmpty() ? 1 : rmvmInteger(typesArray.constFirst().value);
    m_loaded = true;
    return true;
}

// No value means not loaded yet; an empty list means loaded without entries. Titles keep the order
// of statusArray, so a title's index is also the index of its tab.
std::optional<QStringList> ECRightsManageViewModel::getStatusTitleArray() const
{
    if (!m_loaded)
        return std::nullopt;
    QStringList titles;
    for (const ECOrderTypesItemModel &status : statusArray)
        titles.append(status.name);
    return titles;
}

std::optional<QStringList> ECRightsManageViewModel::getTypesTitleArray() const
{
    if (!m_loaded)
        return std::nullopt;
    QStringList titles;
    for (const ECOrderTypesItemModel &kind : typesArray)
        titles.append(kind.name);
    return titles;
}

// The result 0 stands both for a match on the first tab and for no match, even with no tabs at
// all, so check statusArray before indexing with it.
int ECRightsManageViewModel::getSelectedIndexWithValue(const QVariant &value) const
{
    const qint64 wanted = rmvmInteger(value);
    for (qsizetype i = 0; i < statusArray.size(); ++i)
        if (rmvmInteger(statusArray.at(i).value) == wanted)
            return int(i);
    return 0;
}

void ECRightsManageViewModel::setTypeWithSelectedIndex(qsizetype index)
{
    // The index counts in typesArray, the permitted kinds, not in the server's full list; one out
    // of range leaves type as it was.
    if (index < 0 || index >= typesArray.size())
        return;
    type = rmvmInteger(typesArray.at(index).value);
}

std::optional<ECOrderFiltrateTypeList> ECRightsManageViewModel::getAssociatedTypesArray() const
{
    // The key is tested first because a missing menu would read as 0 and match a type of 0. The
    // first matching entry wins.
    for (const QVariantMap &entry : associatedArray)
        if (entry.contains(QStringLiteral("menu")) && rmvmInteger(entry.value(QStringLiteral("menu"))) == type)
            return ECOrderManageTypesModel::filtersOf(entry);
    return std::nullopt;
}

bool ECRightsManageViewModel::isHasAssociatedTypesArray() const
{
    const std::optional<ECOrderFiltrateTypeList> groups = getAssociatedTypesArray();
    return groups && !groups->isEmpty();
}

QString ECRightsManageViewModel::getSaveKey()
{
    const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    const QString wid = user ? QNModelMapper::textOf(user->value(QStringLiteral("wid"))) : QString();
    // A wid of 123 gives a key starting with "123&&"; without a stored user or wid it starts with
    // "(null)&&", so all such sessions share one flag.
    return QStringLiteral("%1&&%2").arg(wid.isEmpty() ? QStringLiteral("(null)") : wid, kRmvmTipsKey);
}

bool ECRightsManageViewModel::unShowNearOneTips() { return QNUserDefaults::boolForKey(getSaveKey()); }

// The key is built anew on each call, so the flag belongs to whoever is stored as the user at that
// moment.
void ECRightsManageViewModel::closeShowNearOneTips() { QNUserDefaults::setBool(true, getSaveKey()); }

#include "moc_ECRightsManageViewModel.cpp"
