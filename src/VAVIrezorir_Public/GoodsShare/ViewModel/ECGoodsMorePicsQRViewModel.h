#pragma once
// The multi-picture goods share page's requests: the poster's base information, the bottom
// picture of each tab (kept per tab for the page's life) and the generated poster with its
// downloaded image. Requests carry the page's request name, so they die with the page. Owned by
// its page; main thread.

#include "ECGoodsMorePicsPosterBottomPicModel.h"
#include "ECGoodsMorePicsQRModel.h"
#include "ECGoodsMultiPosterModel.h"
#include "QNBaseViewModel.h"
#include "QNShareItemModel.h"

#include <QImage>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <optional>

class ECGoodsMorePicsQRViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Completion = std::function<void(bool success)>;

    static constexpr const char *BaseInfoApi = "VAVIrezorir.goods.getMultiPicInfo";
    static constexpr const char *BottomImgApi = "VAVIrezorir.goods.getMultiPicBottomImg";
    static constexpr const char *GeneratePosterApi = "VAVIrezorir.goods.generateMultiPicPoster";

    Q_INVOKABLE explicit ECGoodsMorePicsQRViewModel(QObject *parent = nullptr);

    qint64 goodsId = 0;
    qint64 cyclicQuestId = 0;
    std::optional<QVariantMap> requestParam;
    qint64 shareNavTabType = 0;

    std::optional<ECGoodsMorePicsQRModel> morePicsQRModel;
    std::optional<ECGoodsMorePicsPosterBottomPicModel> xcxPosterBottomPicModel;
    std::optional<ECGoodsMorePicsPosterBottomPicModel> gzhPosterBottomPicModel;
    QList<ECGoodsMorePicModelPtr> picList;
    ECGoodsMultiPosterModel multiPosterModel;

    // The current tab's bottom picture (tab 2's on tab 2, else tab 1's).
    const std::optional<ECGoodsMorePicsPosterBottomPicModel> &currentBottomPicModel() const;
    // The current tab's downloaded poster image (null when none is held).
    QImage posteImage() const;

    void getGoodsPosterShowBaseInfo(Completion completion);
    void getGoodsPosterPicInfo(Completion completion);
    void getMultiPoster(Completion completion);
    // Downloads the generated poster into the current tab's image; fails only without an image.
    void loadPosterImage(Completion completion);
    QList<QNShareItemModel> shareItems() const;

    // The parameters each request sends (from requestParam, then the request's own keys).
    QVariantMap baseInfoParams() const;
    QVariantMap bottomPicParams() const;
    QVariantMap posterParams() const;

private:
    QVariantMap commonParams(bool withSource) const;
};
