/*
 * Holds the data of a multi-picture poster and runs the requests that fill it. The usual path is
 * the base information, then the current tab's bottom picture, then getMultiPoster, which sends
 * both along with picList, and last loadPosterImage, which fetches the address that came back.
 * shareNavTabType decides which of the paired fields is read or filled, and the two requests whose
 * result belongs to a tab note it when they start. The parameter builders change nothing, so a
 * request carries the state at the moment of its call.
 */
#include "ECGoodsMorePicsQRViewModel.h"

#include "ECGetWateMarkViewModel.h"

#include "QNModelShape.h"

#include "ECGlobalVariable.h"
#include "ECService.h"
#include "QNImageLoader.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QUrl>

ECGoodsMorePicsQRViewModel::ECGoodsMorePicsQRViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// Tab 2 reads the gzh picture, other values the xcx one. An empty optional means that no usable
// picture has been stored, and posterParams then sends an empty address.
const std::optional<ECGoodsMorePicsPosterBottomPicModel> &ECGoodsMorePicsQRViewModel::currentBottomPicModel() const
{
    return shareNavTabType == 2 ? gzhPosterBottomPicModel : xcxPosterBottomPicModel;
}

// Null until loadPosterImage has stored a picture for the tab. getMultiPoster replaces the whole
// model with each answer, so pictures loaded before it are gone for both tabs.
QImage ECGoodsMorePicsQRViewModel::posteImage() const
{
    return shareNavTabType == 1 ? multiPosterModel.xchposteImage : multiPosterModel.gzhposteImage;
}

QVariantMap ECGoodsMorePicsQRViewModel::commonParams(bool withSource) const
{
    // A copy, so requestParam itself stays unchanged and the keys inserted below win over its own.
    QVariantMap params = requestParam.value_or(QVariantMap());
    params.insert(QStringLiteral("sceneId"), 1);
    if (withSource) {
        params.insert(QStringLiteral("source"), 9);
        params.insert(QStringLiteral("goodsId"), goodsId);
    }
    // A guide's wid that is no number is left out rather than sent as 0.
    bool ok = false;
    // ok tells a real number from a failed reading: "123" gives 123 and true, while "" or "12a"
    // gives 0 and false. The removal below matters because requestParam may carry a guiderWid of
    // its own.
    const qint64 guiderWid = ECGlobalVariable::sharedECGlobalVariable().guideWid().toLongLong(&ok);
    if (ok)
        params.insert(QStringLiteral("guiderWid"), guiderWid);
    else
        params.remove(QStringLiteral("guiderWid"));
    // 0 stands for no quest and adds nothing; unlike guiderWid, a value already in requestParam is
    // then left there.
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    return params;
}

QVariantMap ECGoodsMorePicsQRViewModel::baseInfoParams() const { return commonParams(true); }

QVariantMap ECGoodsMorePicsQRViewModel::bottomPicParams() const
{
    QVariantMap params = commonParams(true);
    params.insert(QStringLiteral("posterScene"), QStringLiteral("app"));
    // The code kind follows the tab at the time of the call: 1 for tab 1, otherwise 0.
    params.insert(QStringLiteral("qrCodeType"), shareNavTabType == 1 ? 1 : 0);
    return params;
}

QVariantMap ECGoodsMorePicsQRViewModel::posterParams() const
{
    // Without source and goodsId added here, though either still goes out if requestParam has it.
    QVariantMap params = commonParams(false);
    // If the base information has not been read, a default model supplies the three values below,
    // so this can be called at any time.
    const ECGoodsMorePicsQRModel base = morePicsQRModel.value_or(ECGoodsMorePicsQRModel());
    params.insert(QStringLiteral("titleName"), base.titleName);
    params.insert(QStringLiteral("shareName"), base.shareName);
    params.insert(QStringLiteral("showImageMark"), base.showImageMark);
    QStringList urls;
    // Keeps the order of picList. Its entries are dereferenced and must not be null.
    for (const ECGoodsMorePicModelPtr &pic : picList)
        urls << pic->imageurl;
    params.insert(QStringLiteral("picList"), urls);
    params.insert(QStringLiteral("picUrl"), currentBottomPicModel() ? currentBottomPicModel()->picUrl : QString());
    return params;
}

void ECGoodsMorePicsQRViewModel::getGoodsPosterShowBaseInfo(Completion completion)
{
    // Becomes null when this object is destroyed. An answer that comes later is then dropped
    // without running completion, whose own captures may be gone by then.
    QPointer<ECGoodsMorePicsQRViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(BaseInfoApi), requestVCName(), baseInfoParams(),
        [self, completion](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The goods' poster texts and pictures as read: an answer of other kinds is none.
            if (!QNModelShape::readable<ECGoodsMorePicsQRModel>(response.data)) {
                // Shown before completion runs, and the model read earlier is kept. A network
                // failure reports false without a message from here.
                QNSVP::showSVPWithType(2, ECGetWateMarkViewModel::postersUnreadableText(), 2, true, nullptr);
                if (completion)
                    completion(false);
                return;
            }
            self->morePicsQRModel = ECGoodsMorePicsQRModel::fromJson(response.data.toObject());
            if (completion)
                completion(true);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(false);
        });
}

void ECGoodsMorePicsQRViewModel::getGoodsPosterPicInfo(Completion completion)
{
    QPointer<ECGoodsMorePicsQRViewModel> self(this);
    // Taken now because the user may switch tabs while the request runs: asked on tab 1 and
    // answered on tab 2, the picture still goes to the xcx field.
    const qint64 tab = shareNavTabType;
    ECService::postWithLumexorUrl(
        QString::fromLatin1(BottomImgApi), requestVCName(), bottomPicParams(),
        [self, completion, tab](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonObject data = response.data.toObject();
            // A picture of other kinds is none: the poster keeps its own bottom.
            if (QNModelShape::readable<ECGoodsMorePicsPosterBottomPicModel>(response.data)
                && !data.value(QStringLiteral("picUrl")).toString().isEmpty()) {
                // For a tab other than 1 the picture is dropped while web-page posters are
                // forbidden, and the gzh field keeps what it had.
                const auto picture = QNModelMapper::map<ECGoodsMorePicsPosterBottomPicModel>(data);
                // The answer belongs to the tab that asked, whatever tab is current now.
                if (tab == 1)
                    self->xcxPosterBottomPicModel = picture;
                else if (!ECGlobalVariable::sharedECGlobalVariable().appDonotShareH5Posters())
                    self->gzhPosterBottomPicModel = picture;
            }
            // True means that the server answered, not that a picture was stored;
            // currentBottomPicModel() tells that.
            if (completion)
                completion(true);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(false);
        });
}

void ECGoodsMorePicsQRViewModel::getMultiPoster(Completion completion)
{
    QPointer<ECGoodsMorePicsQRViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(GeneratePosterApi), requestVCName(), posterParams(),
        [self, completion](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Mapped first and emptied below if unreadable, so a bad answer and one without an
            // address both end in the single empty-url check.
            self->multiPosterModel = QNModelMapper::map<ECGoodsMultiPosterModel>(response.data.toObject());
            // A poster of other kinds has no address to show.
            if (!QNModelShape::readable<ECGoodsMultiPosterModel>(response.data, {{}, {}, {QStringLiteral("url")}}))
                self->multiPosterModel = ECGoodsMultiPosterModel();
            if (self->multiPosterModel.url.isEmpty()) {
                QNSVP::showSVPWithType(2, QStringLiteral("生成海报错误"), 2, true, nullptr);
                if (completion)
                    completion(false);
                return;
            }
            if (completion)
                completion(true);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(false);
        });
}

// To be called after getMultiPoster has succeeded. Without an address it returns and does not run
// completion, so a caller must not wait for it then.
void ECGoodsMorePicsQRViewModel::loadPosterImage(Completion completion)
{
    const QString url = multiPosterModel.url;
    if (url.isEmpty())
        return;
    const qint64 tab = shareNavTabType;
    QNImageLoader::shared()->load(QUrl(url), this, [this, completion, tab](const QImage &image, const QString &) {
        // A failed load leaves the tab's earlier picture as it was.
        if (image.isNull()) {
            if (completion)
                completion(false);
            return;
        }
        // Stored under the tab that was current when the load began, matching the choice made in
        // posteImage.
        if (tab == 1)
            multiPosterModel.xchposteImage = image;
        else
            multiPosterModel.gzhposteImage = image;
        if (completion)
            completion(true);
    });
}

QList<QNShareItemModel> ECGoodsMorePicsQRViewModel::shareItems() const
{
    // The last argument is not the position in the list: the rows carry 5, 2, 1 and 0 in this
    // order. When rows are moved, each number has to stay with its own text and icon.
    return {QNShareItemModel::addItem(QStringLiteral("保存二维码"), QStringLiteral("QNShare_FaceToFaceScan_QR"), 5),
            QNShareItemModel::addItem(QStringLiteral("保存图片"), QStringLiteral("QNShare_Download_QR"), 2),
            QNShareItemModel::addItem(QStringLiteral("分享至朋友圈"), QStringLiteral("QNShare_WeChatMoments_QR"), 1),
            QNShareItemModel::addItem(QStringLiteral("分享至微信"), QStringLiteral("QNShare_Wechat_QR"), 0)};
}

#include "moc_ECGoodsMorePicsQRViewModel.cpp"
