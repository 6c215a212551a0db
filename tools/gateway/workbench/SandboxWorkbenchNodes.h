#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The organisation nodes of the merged workbench's account and every app by product
// (fixtures "workbench.json": "nodeTypes" with their nodes, "apps" with the products' groups).
//
// Routes (gateway calls by "appApiName"; business parameters under "param"):
//   "QNMerchantCenter.workbench.getNodeList"
//       {"pageSize"}: {"vidInfoTreeList": [{"vidType", "vidTypeName", "count", "scrollId",
//           "more", "vidInfoList": [node]}]}, every type with its first page;
//       {"pageSize", "selectVidType", "scrollId"?}: {"vidInfoPageList": [section]} with the page
//           after the cursor (none: the first page) of that type;
//       {"vidName", "pageSize", "scrollId"?}: {"searchVidInfoList": [{"scrollId", "more",
//           "vidInfoList"}]}, the nodes whose name holds "vidName" (exact characters), in type
//           order.
//       A node is {"vid", "vidName", "vidType", "vidTypeName", "parentVid", "parentVidName",
//       "vidPath", "isShowUnderLine"} (a node without a parent has no parent keys). The cursor
//       is opaque to the app; one of another list, or that does not read, is BadRequestCode.
//       "pageSize" outside 1 to 50 counts as 10.
//   "QNMerchantCenter.workbench.getAllApps" {}: {"applicationList": [{"bosId", "productId",
//       "productName", "menuList"}]}; {"applicationName"}: {"searchMenuList": [entry]}, the
//       entries whose name holds the text.
//
// Node: the body's "bosId" must be the signed-in account's and "vid" one of its nodes
// (SandboxWorkbenchFixture::nodeRefusal).
//
// Stateless over its fixture; thread-safe.
class SandboxWorkbenchNodes : public SandboxService
{
public:
    static constexpr const char *NodeListApi = "QNMerchantCenter.workbench.getNodeList";
    static constexpr const char *AllAppsApi = "QNMerchantCenter.workbench.getAllApps";

    explicit SandboxWorkbenchNodes(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;

    // The answer envelope of an API to a request body for the signed-in account `sessionWid`
    // (empty: no node check).
    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid) const;

private:
    QJsonObject nodes(const QJsonObject &param) const;
    QJsonObject apps(const QJsonObject &param) const;

    const QJsonObject m_fixture;
};
