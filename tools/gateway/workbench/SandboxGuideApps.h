#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>

// The shopping guide's common apps and the app catalogue (fixtures "guide_apps.json": three
// categories, "交易" of 7 apps, "客户" of 4 and "营销" of 5, with codes the workbench entry table
// opens as a page, as a mediator operation and not at all; 4 saved apps at every store, 12 at
// store 7021).
//
// Routes (gateway calls by "appApiName", business parameters under "param"):
//   "VAVIrezorir.workbench.queryAppInfoList" {"bizSceneType"}: {"appGroupInfoList": [{"id",
//       "groupSortNum", "groupName", "appInfoList": [{"privilegeId", "appName", "privilegeCode",
//       "appSortNum", "iconName", "iconUrl"}]}]}.
//   "VAVIrezorir.workbench.queryUserAppList" {"bizSceneType"}: {"userAppInfoList": [...]}, the
//       list last saved by the signed-in account at the acting store (the fixture's before).
//   "VAVIrezorir.workbench.editUserApp" {"bizSceneType", "appInfoList": [{"privilegeCode",
//       "privilegeId"}]}: replaces that list. Refused (BadRequestCode, nothing kept) when the
//       list is empty or longer than 9, names an app twice, an id the catalogue lacks or a code
//       that is not the id's.
// The list belongs to the session's account: a guide named in the body is never read.
//
// Thread-safe; the saved lists are kept in the state file.
class SandboxGuideApps : public SandboxService
{
public:
    static constexpr const char *QueryUserAppListApi = "VAVIrezorir.workbench.queryUserAppList";
    static constexpr const char *QueryAppInfoListApi = "VAVIrezorir.workbench.queryAppInfoList";
    static constexpr const char *EditUserAppApi = "VAVIrezorir.workbench.editUserApp";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr int kMaxApps = 9;

    explicit SandboxGuideApps(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("guideApps"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid);
    // The saved apps' ids of an account at a store.
    QList<qint64> savedIds(const QString &sessionWid, const QString &storeId) const;

private:
    QJsonObject appById(qint64 id) const;

    QJsonArray m_catalogue;
    QList<qint64> m_defaultIds;
    QHash<QString, QList<qint64>> m_storeIds; // a store's own fixture list
    mutable std::mutex m_lock;
    QHash<QString, QList<qint64>> m_saved;
};
