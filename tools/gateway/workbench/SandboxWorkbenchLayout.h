#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>

// The merged workbench's layout per organisation node, the edits saved on it and the
// catalogues the editor adds entries from (fixtures "api/QNMerchantCenter.workbench.
// getWorkbenchApps.json" for the layout and "workbench.json" "catalogues" by module type).
//
// Routes (gateway calls by "appApiName"; business parameters under "param", which carry the
// session's "bosId", "wid", "vid"):
//   "QNMerchantCenter.workbench.getWorkbenchApps": the fixture's answer, its "workbenchList"
//       replaced by the layout last saved for (bosId, vid); a single store's (no bosId) is kept
//       per account.
//   "QNMerchantCenter.workbench.saveWorkbenchEdit" {"moduleList": [{"moduleType", "isHide",
//       "menuList": [{"menuId", "productInstanceId", "key"}]}]}: the next getWorkbenchApps of
//       (bosId, vid) lists those modules in that order, each with the fixture's name and with
//       the entries found by "menuId" (by "key" for type 2) among the type's layout and
//       catalogue entries; a module with "isHide" 1 is hidden. A module type the layout lacks,
//       an entry no catalogue holds, or more entries than the type allows is BadRequestCode.
//   "QNMerchantCenter.workbench.getShortcutApps" {"data": {"modelList": [...]}},
//   "getDataOverviews", "getCommonApps", "getFunCards" {"data": {"moduleList": [...]}}: the
//       catalogue groups [{"productName", "menuList"}] of types 1, 2, 3 and 5.
//
// Node: an account "workbench.json" does not know reads the fixture's layout as it is when it
// names no organisation or node ("bosId", "vid" absent or empty); every other request needs the body's "bosId" to be the signed-in account's and "vid" one of
// its organisation's nodes ("workbench.json" "accounts", "nodeTypes"); another is RefusedCode.
// Limits per type: 1 quick operations 5, 2 data overview 6, 3 common functions 9, 5 function
// cards 10 (the editor's own limits).
//
// Thread-safe: the gateway's worker threads call it concurrently. The saved layouts are kept
// in the state file.
class SandboxWorkbenchLayout : public SandboxService
{
public:
    static constexpr const char *WorkbenchAppsApi = "QNMerchantCenter.workbench.getWorkbenchApps";
    static constexpr const char *SaveEditApi = "QNMerchantCenter.workbench.saveWorkbenchEdit";

    explicit SandboxWorkbenchLayout(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("workbenchLayouts"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The answer envelope of an API to a request body for the signed-in account `sessionWid`
    // (empty: no node check); `fixtureLayout` is the layout answer of the fixture files.
    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid,
                          const QJsonObject &fixtureLayout);

private:
    QJsonObject save(const QJsonObject &param, const QString &sessionWid);

    const QJsonObject m_fixture;
    QJsonArray m_layout; // the fixture's modules, before any save
    mutable std::mutex m_mutex;
    QHash<QString, QJsonArray> m_saved; // "bosId/vid" -> the saved "workbenchList"
};
