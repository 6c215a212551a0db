#pragma once
// The material list's view model: loads the list page by page (dataList holds the materials,
// ECMContentMaterialListItemModel each, in order), fetches what one share needs (texts, media
// addresses and the posters with the guide's watermark) and collects or uncollects a material.
// The media preview's view model derives from it and replaces the goods poster operation.
//
// Page requests carry the page's request name and end with the page; only the answer to the
// latest page request is applied (a refresh overtaking a next page, or the other way round,
// drops the older answer without calling its blocks). Poster requests carry the fixed request
// name "ECGetWateMarkView" so that leaving the page does not cancel them. Owned by its page
// (made with viewModelWithVC); main thread; blocks run on the main thread.

#include "ECMContentMaterialDataModel.h"
#include "ECChangeRequest.h"
#include "ECStoreContext.h"
#include "ECMContentMaterialListItemModel.h"
#include "ECMContentMaterialMoreGoodsShareInfoModel.h"
#include "ECMContentMaterialShareInfoModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECMContentMaterialViewModel : public QNBaseViewModel
{
    Q_OBJECT
    // Writable by name: the share pages of other modules open the list with these key paths.
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(bool isFromShare MEMBER isFromShare)
    Q_PROPERTY(QVariantMap queryParameter MEMBER queryParameter)

public:
    // The store the list works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    using ShareInfoBlock = std::function<void(const ECMContentMaterialShareInfoModelPtr &shareInfo)>; // null: failed
    using WaterMarkListBlock = std::function<void(const std::optional<QStringList> &posters)>; // nothing: failed
    using WaterMarkBlock = std::function<void(const QString &poster)>; // empty: no poster
    using CollectBlock = std::function<void(bool done)>;

    static constexpr const char *QueryListApi = "ZODud.guide.queryCustomMaterialListForApp";
    static constexpr const char *ShareInfoApi = "ZODud.guide.getCustomMaterialShareInfo";
    static constexpr QNChangeRoute CollectApi{"ZODud.guide.collectOrUncollectCustomMaterial"};
    static constexpr const char *WaterMarkApi = "ZODud.Nav.Ext.getWaterMark";
    static constexpr const char *WaterMarkRequestName = "ECGetWateMarkView";

    Q_INVOKABLE explicit ECMContentMaterialViewModel(QObject *parent = nullptr);

    qint64 cyclicQuestId = 0; // the guide task shares count for; 0 = none
    bool isFromShare = false; // opened from a share page: the list loads at once
    QVariantMap queryParameter; // sent with every page request
    ECMContentMaterialDataModelPtr respondModel; // the latest page answer; null before the first

    // The materials of dataList, in order.
    QList<ECMContentMaterialListItemModelPtr> materialList() const;
    ECMContentMaterialListItemModelPtr materialAt(qsizetype row) const;

    // One page: the first on a refresh, else the next; completeBlock gets whether more remain.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    void getCustomMaterialShareInfoWithMaterialId(const QString &materialId, qint64 relatedType,
                                                  ShareInfoBlock completionBlock);
    // For a material on several goods (relatedGoodsType 2): the goods' addresses (plain picture
    // or poster) end up in WaterMarkList, in the goods' order.
    void getCustomMaterialShareInfoMoreGoodsWithMaterialId(const QString &materialId, qint64 relatedType,
                                                           ShareInfoBlock completionBlock);
    virtual void getWateMarkWithShareInfo(const ECMContentMaterialShareInfoModelPtr &shareInfo,
                                          WaterMarkListBlock completionBlock);
    virtual void getWateMarkMoreGoodsWithShareInfo(const ECMContentMaterialMoreGoodsShareInfoModelPtr &shareInfo,
                                                   WaterMarkBlock completionBlock);
    // Toggles the material's collect state; on success the record changes in place. After a lost
    // answer the material's list page is read again: the record takes the collect state read,
    // and the toggle counts as done when that state is the wanted one.
    void requestCollectionApiWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel,
                                           CollectBlock completionBlock);

protected:
    // Picks the one goods poster out of a delivered answer's data.
    using PosterChoice = std::function<QString(const QJsonObject &data)>;
    // The goods poster request: `choose` reads a successful answer; a missing share info, a
    // refused answer or a failed request give the empty poster.
    void requestGoodsPoster(const ECMContentMaterialMoreGoodsShareInfoModelPtr &shareInfo,
                            PosterChoice choose, WaterMarkBlock completionBlock) const;

private:
    // The poster request's fixed parameters added to `params`.
    QVariantMap waterMarkParameters(QVariantMap params) const;
    void requestShareInfo(const QString &materialId, qint64 relatedType,
                          std::function<void(const ECMContentMaterialShareInfoModelPtr &)> completed);

    void rereadCollect(const ECMContentMaterialListItemModelPtr &itemModel, bool collect,
                       ECChangeRequest::FoundBlock found);

    QNLatestRequest m_pageRequests;
};
