#pragma once

#include "SandboxClock.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <mutex>

// The sandbox's content material library (fixtures "content_material.json"): the material
// groups, the paged and screened material list, what one share needs, the posters carrying the
// guide's watermark and each user's collections. Also the signed video download the materials
// name, and a download switch. Every store is answered alike (the library is the merchant's).
//
// Routes (gateway API names; every one needs the session, else NoSessionCode; a "param" that is
// no object is BadRequestCode):
//   "ZODud.guide.queryMaterialGroup" {}: [{"id", "title"}] — six groups 3001–3006.
//   "ZODud.guide.queryCustomMaterialListForApp" {"pageSize" (1–50, 10), "pageIndex" or "pageNum"
//       (from 1), "queryParameter" {"customClassifyId", "search" (in title or text, blank = any),
//       "startTime"/"endTime" (ms, publish time within, both ends included), "mediaTypeList"
//       (codes "1" pictures, "2" video), "orderBy" (1 newest first — also when absent or unknown —,
//       2 most shared, 3 most collected; ties newest first), "relatedType", "relatedDataCategory",
//       "relatedDataId" (the opening share page's goods: only materials linked to it)}}:
//       {"pageList": {"pageList": [material], "totalCount", "pageNum", "pageSize"}, "mediaList":
//       [{"code", "name"}], "orderByList": [{"code", "name"}]}.
//       A material: {"id", "title", "shareContent", "mediaType", "relatedType", "relatedGoodsType",
//       "mediaList" [{"id", "url", "duration", "coverPicUrl", "width", "height"}], "linkDataList"
//       [{"id", "bizId", "styleType", "picType", "picUrl", "posterPicUrl"}], "linkDataVo" {"tag",
//       "title", "picUrl", "minPrice", "maxPrice", "commission", "startDate", "endDate" (ms),
//       "h5Url", "styleType", "picType"} (absent when it links to none), "dateDesc", "collectNum",
//       "shareNum", "isCollected" (the session's own), "isPhoto", "extendMap", "waterMarkCode",
//       "scene"}.
//   "ZODud.guide.getCustomMaterialShareInfo" {"materialId", "cyclicQuestId" (optional, > 0)}:
//       {"picUrlList", "videoUrlList", "mediaType", "shareContent", "needPoster" (true when the
//       material links to goods or an activity and is not on several goods), "scene",
//       "waterMarkCode", "bizId", "activityType", "activityId", "extendMap" {"1st_classid",
//       "2nd_classid"}, "posterModeType", "styleType"}; a material on several goods also
//       "linkDataList" [{"bizId", "picType" ("1" plain picture, "2" poster), "styleType", "picUrl"}].
//       The video address is the signed one below. Unknown material: NoMaterialCode.
//   "ZODud.guide.collectOrUncollectCustomMaterial" {"materialId", "isCollected" (the new state)}:
//       {"materialId", "isCollected", "collectNum"}. Kept per signed-in user; a material's
//       collectNum is its fixture count plus the users who collect it now. Collecting twice (or
//       uncollecting what is not collected) changes nothing. Unknown material: NoMaterialCode.
//   "ZODud.Nav.Ext.getWaterMark" {"source" (9), "posterScene" ("app"), "guiderWid" (optional; when
//       given it must be the session's wid, else IdentityRefusedCode), "waterMarkCode", "scene",
//       "bizId", "posterModeType" (present: one goods entry's poster), …}: for a share record
//       {"xcxWaterMarkUrl": poster "cm_poster_xcx.png", "h5WaterMarkUrl": poster "cm_poster_h5.png"},
//       for a goods entry {"xcxWaterMarkUrl": "cm_poster_goods.png?bizId=<bizId>", "h5WaterMarkUrl":
//       null}; each address carries "code=<waterMarkCode>". A source other than 9 or no
//       waterMarkCode: BadRequestCode. Through the gateway only requests whose waterMarkCode is a
//       material's ("CMWM…") reach this service; the goods share pages' posters (other codes or
//       none) stay with the fixture file.
//
// Files (public, like every "/download/" file; answered here before the plain file service):
//   GET "/download/cm_video_signed.mp4?sign=<sign>&expires=<s>": the video with the
//       Content-Disposition suggested name signedVideoName() ("素材视频.mp4" by default); a missing
//       or wrong sign, or an expiry in the past of the service's clock, is HTTP 403. The address
//       the answers give is signedVideoAddress(); sign = md5hex("cm_video_signed.mp4:" + expires
//       + ":" + SignSecret), expires = the clock + one day, in seconds.
//   GET "/download/<name>" while setFailingDownload(<name>): HTTP 500 with no file.
//
// Fixture materials (newest first): 5001 one portrait picture (600 × 800) on goods ￥9.9–19.9
// with commission, 5002 three pictures on goods ￥29.9, 5003 ten pictures on an activity (two
// days ago to in five days), 5004 a 75-second video (signed address) on goods, 5005 on several
// goods (80051 plain picture, 80052 and 80053 posters), 5006 two pictures without goods card,
// 5007 one picture without a size, 5008 an activity without a start date, 5009 a 59-second video
// without a size, 5010 nine pictures; 5011–5024 more (every fifth a video, every third without
// goods). 24 materials: three pages of 10. Publish times are days before the clock's anchor.
//
// Test switches (kept until reset()):
//   setPosterFailure(true): every poster request answers PosterFailedCode ("海报生成失败").
//   setPosterFailureForBizId(id): only the goods entry poster of that goods fails.
//   setPosterHeld(id, true): the goods entry poster of that goods waits unanswered until
//       setPosterHeld(id, false) (or reset(), or the gateway stops), so answers arrive out of
//       order; postersAnswered() counts the poster answers given since reset().
//   setFailingDownload(name): GET "/download/<name>" answers HTTP 500 ("" clears).
//   setSignedVideoName(text): the suggested name of the signed video, e.g. "../../evil.mp4".
// Clock: setNow() fixes the time the publish dates, activity dates and the sign's expiry count from.
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxContentMaterial : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *IdentityRefusedCode = "40301";
    static constexpr const char *NoMaterialCode = "33001";
    static constexpr const char *PosterFailedCode = "33002";
    static constexpr const char *GroupApi = "ZODud.guide.queryMaterialGroup";
    static constexpr const char *ListApi = "ZODud.guide.queryCustomMaterialListForApp";
    static constexpr const char *ShareInfoApi = "ZODud.guide.getCustomMaterialShareInfo";
    static constexpr const char *CollectApi = "ZODud.guide.collectOrUncollectCustomMaterial";
    static constexpr const char *WaterMarkApi = "ZODud.Nav.Ext.getWaterMark";
    // The watermark codes the materials carry: this prefix and the material's id.
    static constexpr const char *MaterialWaterMarkPrefix = "CMWM";
    static constexpr const char *SignedVideo = "cm_video_signed.mp4";
    static constexpr const char *SignSecret = "cm-sandbox-sign";

    explicit SandboxContentMaterial(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    void setPosterFailure(bool fails);
    void setPosterFailureForBizId(const QString &bizId);
    void setPosterHeld(const QString &bizId, bool held);
    int postersAnswered() const;
    void setFailingDownload(const QString &fileName);
    void setSignedVideoName(const QString &name);
    QString signedVideoName() const;

    void setNow(qint64 ms);
    qint64 now() const;

    // The signed video address as the answers give it now, on `gatewayAddress`.
    QString signedVideoAddress(const QString &gatewayAddress) const;
    static QString signFor(const QString &fileName, qint64 expires);

    // What the service holds now.
    bool isCollected(const QString &wid, const QString &materialId) const;
    qint64 collectNum(const QString &materialId) const;
    QStringList materialIds() const; // newest first

private:
    QJsonObject answerFor(const RequestContext &request);
    QJsonObject list(const QJsonObject &param, const RequestContext &request) const;
    QJsonObject shareInfo(const QJsonObject &material, const RequestContext &request) const;
    QJsonObject collect(const QJsonObject &param, const QString &wid);
    QJsonObject waterMark(const QJsonObject &param, const RequestContext &request);
    SandboxAnswer download(const RequestContext &request) const;
    QJsonObject shown(const QJsonObject &material, const QString &wid, const RequestContext &request) const;
    qint64 publishTime(const QJsonObject &material) const;
    qint64 collectNumLocked(const QJsonObject &material) const;

    const QString m_fixturesDir;
    QJsonArray m_groups;
    QJsonArray m_mediaList;
    QJsonArray m_orderByList;
    QList<QJsonObject> m_materials; // newest first
    QHash<QString, qsizetype> m_byId;
    SandboxClock m_clock;

    mutable std::mutex m_mutex; // guards everything below
    QHash<QString, QSet<QString>> m_collectors; // material id -> wids
    bool m_posterFails = false;
    QString m_posterFailBizId;
    QSet<QString> m_heldPosters;
    int m_postersAnswered = 0;
    QString m_failingDownload;
    QString m_signedVideoName;
};
