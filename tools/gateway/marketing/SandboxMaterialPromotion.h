#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>

// The sandbox's material promotion (fixtures "material_promotion.json"): the merchant's shop
// pages, activity subjects, image-text and interactive-marketing materials, their filter
// sections and material groups, one material's share information, the guide tasks' material
// lists and the posters of the materials that come without ready-made ones. Every store is
// answered alike (the materials are the merchant's). Read-only but for the test switches.
//
// Identity: every request needs the session (else NoSessionCode); the list, share and task
// requests name the guide as "guiderWid" (the task list inside "queryParameter"), which must be
// the signed-in user's wid, else IdentityRefusedCode "导购身份不符" — the app's own record of
// the user is no proof. The poster request's "guiderWid" is optional; when given it must match
// too. A "param" that is no object, or a paging outside 1–50 / from 1, is BadRequestCode.
//
// Routes ("zodud" paths, with or without the business prefix; gateway API names):
//   "ec/guideCommon/queryMaterialRecommendInfo" {"pageSize", "pageIndex", "guiderWid", "type" (1
//       activity subject, 2 shop page, 3 image-text, 5 interactive marketing; others list
//       nothing), "search" (in the title, blank = any), "queryFilterList" [{"fieldName",
//       "valueList"}] (a material matches when, for every entry, its value of that field is in
//       the list; "featureArticleType" is the image-text material's group id), "cyclicQuestId"
//       (optional: only the materials of that guide task; an unknown task lists nothing)}:
//       {"pageList": [row], "totalCount"}. A row: {"materialId", "urlId" (materialId + 70000),
//       "type", "title", "description", "imgUrl", "group", "startTime", "endTime", "createTime",
//       "h5Url", "h5Jump", "isDeleted"}.
//   "ec/guideCommon/shareMaterialInfo" {"guiderWid", "materialId", "needPoster",
//       "cyclicQuestId" (optional)}: the share information of ECMaterialGeneralizeShareModel's
//       fields ("description" for its text). Unknown material: NoMaterialCode "素材不存在".
//   "VAVIrezorir.guide.queryActivityTypeAndTime" {"pageType"}: {"filterList": [section]} of that
//       material type (none for other types). A section: {"fieldName", "filterName",
//       "isMultSelected", "filterType", "filterValueList": [{"name", "value"}]}.
//   "VAVIrezorir.guide.queryFeatureArticleTypeAndTime" {"pageType", "pageIndex", "pageSize"}: the
//       material groups {"pageList": [{"id", "name"}], "totalCount"}; type 3 only (others none).
//   "VAVIrezorir.guiderTask.getMaterialCyclicQuestList" {"pageSize", "pageIndex",
//       "queryParameter": {"cyclicQuestId", "guiderWid", "queryFilterList" (field "materialType"
//       filters by the row's type)}}: the task's rows {"pageList": [row + "customerDataRange",
//       "totalProgressRateDesc", "simpleProgressRateDesc"], "totalCount"}. Unknown task:
//       NoTaskCode "任务不存在".
//   "ZODud.Nav.Ext.getWaterMark" for the materials' watermark codes only ("MPWM<materialId>"; the
//       content library's "CMWM…" codes and every other code stay with their owners): {"source"
//       9 (else BadRequestCode), "posterScene", "waterMarkCode", "guiderWid" (optional),
//       "activityId", "activityType", "bizId", "extendMap", "scene", "from"}:
//       {"xcxWaterMarkUrl", "xcxQrCode", "h5Url", "h5WaterMarkUrl", "h5QrCode"}; every address
//       carries "code=<waterMarkCode>". Unknown code: NoMaterialCode.
//
// Fixture materials (ids; the type is the first digit):
//   1001 activity subject on now, with a mini-program card (user name "gh_mp_shop", app id
//        "wxmp0001"); 1002 not started; 1003 ended, no detail page (h5Jump false); 1004 on now,
//        no end time. Filter sections "activityStatus" (single: 1 on, 2 not started, 3 ended)
//        and "activityType" (multiple: 10, 11, 12).
//   2001–2012 shop pages (12 rows: pages of 10 and 2); 2001 carries both ready-made posters
//        (web "mp_bill_h5.png" + "mp_qr_h5.png", mini program "mp_bill_xcx.png" + "mp_qr_xcx.png"),
//        2002 only the web one, the others none (poster service: "mp_poster_xcx.png",
//        "mp_qr_xcx.png", "mp_poster_h5.png", "mp_qr_h5.png"); 2012 is deleted. Section
//        "pageCategory" (multiple: 1, 2, 3; row i of the pages has value 1 + i mod 3).
//   3001 image-text in group 601 with related content materials (relatedCustomMaterial);
//        3002 group 602 whose poster service makes the mini-program poster only; 3003 group 603
//        with no service poster at all; 3004 group 601. Section "sourceType" (single: 1 head
//        office — 3001, 3003 —, 2 store); 25 material groups 601–625 ("穿搭", "新品", "门店",
//        "分组4" …), pages of 20.
//   5001 interactive marketing with a mini-program user name but no app id; 5002 not started.
//        Section "activityStatus" as above.
//   Every share: "urlCategory" "c<type>", "urlSubCategory" "s<materialId>", "officialAccountUrl"
//   "{{GATEWAY}}/web/mp_detail.html?material=<id>", "imgUrl" "…/mp_cover.png", "title" the
//   material's, "waterMarkCode" "MPWM<id>", "bizId" id × 10, "activityId" id × 100.
// Guide tasks: 880001 (customers not appointed: customerDataRange 1) with 1001, 1002, 2001, 3001;
//   880002 (appointed customers: customerDataRange 2) with 1004, 2003, 3002; 95004 (the guide
//   store's material task "分享门店素材" of the guide task list, customerDataRange 1) with 1001,
//   1004, 2004, 3003; 9103 (the same task as the guide workbench's task card names it, ended,
//   done) with 1001, 1004, 2005, 3004.
//
// Test switch (kept until reset()): setPosterFailure(true) makes every material poster request
// answer PosterFailedCode "海报生成失败".
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxMaterialPromotion : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *IdentityRefusedCode = "40301";
    static constexpr const char *NoMaterialCode = "34001";
    static constexpr const char *NoTaskCode = "34002";
    static constexpr const char *PosterFailedCode = "34003";
    static constexpr const char *ListPath = "/ec/guideCommon/queryMaterialRecommendInfo";
    static constexpr const char *SharePath = "/ec/guideCommon/shareMaterialInfo";
    static constexpr const char *FilterApi = "VAVIrezorir.guide.queryActivityTypeAndTime";
    static constexpr const char *GroupApi = "VAVIrezorir.guide.queryFeatureArticleTypeAndTime";
    static constexpr const char *TaskListApi = "VAVIrezorir.guiderTask.getMaterialCyclicQuestList";
    static constexpr const char *WaterMarkApi = "ZODud.Nav.Ext.getWaterMark";
    static constexpr const char *WaterMarkPrefix = "MPWM";

    explicit SandboxMaterialPromotion(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    void setPosterFailure(bool fails);

    // The route key as the services compare it: zodud paths without the business prefix, with a
    // leading "/"; API names as they are.
    static QString routeOf(const QString &routeKey);

private:
    QJsonObject answerFor(const RequestContext &request) const;
    QJsonObject list(const QJsonObject &param) const;
    QJsonObject taskList(const QJsonObject &query, const QJsonObject &param) const;
    QJsonObject waterMark(const QJsonObject &param) const;
    QJsonObject groups(const QJsonObject &param) const;

    QList<QJsonObject> m_materials;
    QHash<QString, qsizetype> m_byId;
    QJsonObject m_filters;
    QJsonArray m_groups;
    QJsonObject m_tasks;

    mutable std::mutex m_mutex; // guards the switch
    bool m_posterFails = false;
};
