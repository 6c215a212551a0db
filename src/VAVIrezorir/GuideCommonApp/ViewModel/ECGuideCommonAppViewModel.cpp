#include "ECGuideCommonAppViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"
#include "QNSVP.h"
#include "QNModelShape.h"
#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {
const char *const kGcaMaxToast = "最多添加 9 个常用应用";
const char *const kGcaMinToast = "最少选择 1 个常用应用";

// The edit limits are told in the centre for two seconds, the page keeping its touches.
void gcaLimitToast(const char *text)
{
    QNSVP::showSVPWithType(1, QString::fromUtf8(text), 2, true, nullptr);
}

QVariantMap gcaSceneParams()
{
    return QVariantMap{{QStringLiteral("bizSceneType"), 1}};
}

// Adding, removing and their marks go by the permission code: a record without one (a filler)
// is the same as nothing.
bool gcaSameApp(const ECGuideCommonAppInfoModel &a, const ECGuideCommonAppInfoModel &b)
{
    if (a.isSpace || b.isSpace || a.privilegeCode.isEmpty() || b.privilegeCode.isEmpty())
        return false;
    return a.privilegeCode == b.privilegeCode;
}

ECGuideCommonAppInfoPtr gcaTrailingTile(const char *name, const char *icon)
{
    auto tile = std::make_shared<ECGuideCommonAppInfoModel>();
    tile->appName = QString::fromUtf8(name);
    tile->iconName = QString::fromLatin1(icon);
    return tile;
}
// Whether an answer holds the apps at `apps` (a path into its lists) as the page reads them: an
// app is kept by its id and code and shown by its name and icon as written.
bool gcaAppsReadable(const QJsonValue &data, const QString &apps)
{
    const auto at = [&apps](const char *key) { return apps + QLatin1Char('.') + QLatin1String(key); };
    const QNModelShape::Needs needs{{at("privilegeId"), at("appName")},
                                    {at("privilegeId"), at("appSortNum")},
                                    {at("appName"), at("privilegeCode"), at("icon"), at("iconName"), at("iconUrl"),
                                     at("url"), QStringLiteral("appGroupInfoList.groupName")}};
    return QNModelShape::readable<ECGuideCommonAppModel>(data, needs);
}
} // namespace

ECGuideCommonAppViewModel::ECGuideCommonAppViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECGuideCommonAppViewModel::requestUserAppInfoSuccessBlock(ModelBlock success, ErrorBlock error)
{
    const QNLatestRequest::Ticket ticket = m_userListRequests.next();
    QPointer<ECGuideCommonAppViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryUserAppListApi), requestVCName(), gcaSceneParams(),
        [self, ticket, success, error](const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            // The list is saved back whole: one it cannot read is told, the apps shown stay, and
            // no save goes out until a list is read.
            if (!gcaAppsReadable(response.data, QStringLiteral("userAppInfoList"))) {
                self->m_userAppsUnreadable = true;
                PZToastPresenter::makeToastWithMessage(appsUnreadableText());
                if (error)
                    error(appsUnreadableText());
                return;
            }
            self->m_userAppsUnreadable = false;
            const ECGuideCommonAppModel model = QNModelMapper::map<ECGuideCommonAppModel>(response.data.toObject());
            self->m_responseUserAppList.clear();
            for (const ECGuideCommonAppInfoModel &app : model.userAppInfoList) {
                if (self->m_responseUserAppList.size() >= kMaxApps)
                    break;
                self->m_responseUserAppList << std::make_shared<ECGuideCommonAppInfoModel>(app);
            }
            self->syncCatalogueMarks();
            if (success)
                success(model);
        },
        [self, ticket, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && ticket.isLatest() && error)
                error(response.message);
        });
}

void ECGuideCommonAppViewModel::requestAppInfoListSuccessBlock(ModelBlock success, ErrorBlock error)
{
    const QNLatestRequest::Ticket ticket = m_catalogueRequests.next();
    QPointer<ECGuideCommonAppViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryAppInfoListApi), requestVCName(), gcaSceneParams(),
        [self, ticket, success, error](const PZNetworkResponseModel &response) {
            if (!self || !ticket.isLatest())
                return;
            if (!gcaAppsReadable(response.data, QStringLiteral("appGroupInfoList.appInfoList"))) {
                PZToastPresenter::makeToastWithMessage(appsUnreadableText());
                if (error)
                    error(appsUnreadableText());
                return;
            }
            const ECGuideCommonAppModel model = QNModelMapper::map<ECGuideCommonAppModel>(response.data.toObject());
            self->m_appGroupInfoList.clear();
            for (const ECGuideCommonAppGroupInfoModel &group : model.appGroupInfoList) {
                ECGuideCommonAppGroup held;
                held.groupID = group.groupID;
                held.groupSortNum = group.groupSortNum;
                held.groupName = group.groupName;
                for (const ECGuideCommonAppInfoModel &app : group.appInfoList)
                    held.appInfoList << std::make_shared<ECGuideCommonAppInfoModel>(app);
                self->m_appGroupInfoList << held;
            }
            self->syncCatalogueMarks();
            if (success)
                success(model);
        },
        [self, ticket, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && ticket.isLatest() && error)
                error(response.message);
        });
}

void ECGuideCommonAppViewModel::requestEditUserAppSuccessBlock(ResponseBlock success, ErrorBlock error)
{
    if (m_userAppsUnreadable) {
        // What is shown is not the saved list: saving it would replace the real one.
        PZToastPresenter::makeToastWithMessage(appsUnreadableText());
        if (error)
            error(appsUnreadableText());
        return;
    }
    QVariantMap params = gcaSceneParams();
    const QVariantList entries = formatSettingArr();
    params.insert(QStringLiteral("appInfoList"), entries);
    // The same list sent again (a second tap after a lost answer) is the same action; another
    // list is a new one.
    const QString body = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact));
    m_saveAction.sendsBody(body);
    QStringList sentCodes;
    for (const QVariant &entry : entries)
        sentCodes << entry.toMap().value(QStringLiteral("privilegeCode")).toString();
    QPointer<ECGuideCommonAppViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        EditUserAppApi, requestVCName(), m_saveAction.requestId(), params,
        [self, success](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_saveAction.settle();
            if (success)
                success(response);
        },
        [self, sentCodes, success, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_saveAction.settle();
            auto read = std::make_shared<PZNetworkResponseModel>();
            ECChangeRequest::recover(
                self, response,
                [self, sentCodes, read](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadUserApps(sentCodes, read, std::move(found));
                },
                [self, read, success] {
                    if (!self)
                        return;
                    self->m_saveAction.settle();
                    if (success)
                        success(*read);
                },
                [self, error, response](const QString &lostText) {
                    if (!self)
                        return;
                    // The engine held its toast back for the lost answer: it is told here.
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (error)
                        error(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

void ECGuideCommonAppViewModel::rereadUserApps(const QStringList &sentCodes, std::shared_ptr<PZNetworkResponseModel> read,
                                               ECChangeRequest::FoundBlock found)
{
    // The guide's list read again, apart from the list being edited: it holds the apps sent, in
    // their order, when the save was made.
    QPointer<ECGuideCommonAppViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryUserAppListApi), requestVCName(), gcaSceneParams(), false,
        [self, sentCodes, read, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Apps of other kinds say nothing of what was saved.
            if (!QNModelShape::readable<ECGuideCommonAppModel>(response.data)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            *read = response;
            const ECGuideCommonAppModel model = QNModelMapper::map<ECGuideCommonAppModel>(response.data.toObject());
            QStringList codes;
            for (const ECGuideCommonAppInfoModel &app : model.userAppInfoList) {
                if (!QNString::isEmpty(app.privilegeCode))
                    codes << app.privilegeCode;
            }
            found(codes == sentCodes ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

bool ECGuideCommonAppViewModel::listHolds(const ECGuideCommonAppInfoModel &app) const
{
    for (const ECGuideCommonAppInfoPtr &entry : m_responseUserAppList) {
        if (gcaSameApp(*entry, app))
            return true;
    }
    return false;
}

void ECGuideCommonAppViewModel::addSettingList(ECGuideCommonAppInfoPtr app)
{
    if (!app || app->isSpace || listHolds(*app))
        return;
    if (m_responseUserAppList.size() >= kMaxApps) {
        gcaLimitToast(kGcaMaxToast);
        return;
    }
    m_responseUserAppList << app;
    formatDictListWithInfoModel(app);
}

void ECGuideCommonAppViewModel::subSettingList(ECGuideCommonAppInfoPtr app)
{
    if (!app || !m_responseUserAppList.contains(app))
        return;
    if (m_responseUserAppList.size() <= kMinApps) {
        gcaLimitToast(kGcaMinToast);
        return;
    }
    m_responseUserAppList.removeOne(app);
    formatDictListWithInfoModel(app);
    // A record of the catalogue leaves the list unmarked; one the list query made is no longer shown.
    app->isSelected = listHolds(*app);
}

void ECGuideCommonAppViewModel::formatDictListWithInfoModel(ECGuideCommonAppInfoPtr app)
{
    // Marks follow membership: a mark that was wrong before is right afterwards, never inverted.
    if (!app)
        return;
    const bool held = listHolds(*app);
    for (ECGuideCommonAppGroup &group : m_appGroupInfoList) {
        for (const ECGuideCommonAppInfoPtr &record : group.appInfoList) {
            if (gcaSameApp(*record, *app))
                record->isSelected = held;
        }
    }
}

void ECGuideCommonAppViewModel::syncCatalogueMarks()
{
    for (ECGuideCommonAppGroup &group : m_appGroupInfoList) {
        for (const ECGuideCommonAppInfoPtr &record : group.appInfoList) {
            if (!record->isSpace)
                record->isSelected = listHolds(*record);
        }
    }
}

QVariantList ECGuideCommonAppViewModel::formatSettingArr() const
{
    // Every chosen app goes out, whatever its mark: the server replaces the list with this one.
    QVariantList entries;
    for (const ECGuideCommonAppInfoPtr &entry : m_responseUserAppList) {
        if (QNString::isEmpty(entry->privilegeCode))
            continue;
        entries << QVariantMap{{QStringLiteral("privilegeCode"), entry->privilegeCode},
                               {QStringLiteral("privilegeId"), entry->privilegeId}};
    }
    return entries;
}

std::optional<QList<ECGuideCommonAppInfoPtr>> ECGuideCommonAppViewModel::formatSectionDataSource(qint64 index)
{
    if (index < 0 || index >= m_appGroupInfoList.size())
        return std::nullopt;
    ECGuideCommonAppGroup &group = m_appGroupInfoList[int(index)];
    QList<ECGuideCommonAppInfoPtr> apps = group.appInfoList;
    const int rest = int(apps.size() % kColumns);
    if (rest != 0) {
        auto filler = std::make_shared<ECGuideCommonAppInfoModel>();
        filler->isSpace = true;
        for (int i = rest; i < kColumns; ++i)
            apps << filler;
    }
    // A category shown marks the apps of the list by their numeric id; a mark once set stays.
    for (const ECGuideCommonAppInfoPtr &record : apps) {
        for (const ECGuideCommonAppInfoPtr &entry : std::as_const(m_responseUserAppList)) {
            if (entry->privilegeId == record->privilegeId) {
                record->isSelected = true;
                break;
            }
        }
    }
    group.appInfoList = apps;
    return apps;
}

QStringList ECGuideCommonAppViewModel::getTitlesArr() const
{
    QStringList titles;
    for (const ECGuideCommonAppGroup &group : m_appGroupInfoList)
        titles << group.groupName;
    return titles;
}

QList<ECGuideCommonAppInfoPtr> ECGuideCommonAppViewModel::appInfoResponseVoList()
{
    m_appInfoResponseVoList = m_responseUserAppList;
    m_appInfoResponseVoList << gcaTrailingTile("全部", "ECGuide_WB_AllApp_Icon");
    return m_appInfoResponseVoList;
}

QList<ECGuideCommonAppInfoPtr> ECGuideCommonAppViewModel::userAppResponseVoList()
{
    m_userAppResponseVoList = m_responseUserAppList;
    m_userAppResponseVoList << gcaTrailingTile("添加应用", "ECGuide_WB_AddUserApp_Icon");
    return m_userAppResponseVoList;
}

#include "moc_ECGuideCommonAppViewModel.cpp"
