/*
 * Runs a share flow from a single shared object: it loads share data for a goods item or a web
 * page, shows a sheet of channels and carries out the one picked. Both entry points fill the view
 * model first and then request the data, and a successful answer leads through
 * configurationShareView and offeredItems to the sheet, whose choice lands in jumpAciton. From
 * there a channel shares a link or images, uses the clipboard, or opens a page through the route
 * table. The steps read the flow's data from the view model rather than passing it along, so
 * starting another flow replaces what they see.
 */
#include "GCMainShareTool.h"

#include "GCCollectionDataViewModel.h"
#include "GCMainShareViewModel.h"
#include "Guide_CommonGlobalVariable.h"
#include "PZAppConfigRouter.h"
#include "QNJumpVCViewModel.h"
#include "PZShareView.h"
#include "PZToastPresenter.h"
#include "QNAlertView.h"
#include "QNImageAsset.h"
#include "QNShareManager.h"
#include "QNString.h"
#include "UIAlertController_PZ.h"
#include "UIViewController_PZ.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace {
const QString kShareToolPagePrefix = QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/");
constexpr int kShareToolMaxImages = 9;

// The nine channels every sheet starts from, in sheet order, none offered yet.
QList<GCMainShareItemModel> shareToolChannels()
{
    // The first field is the id that offeredItems filters on and jumpAciton switches on; it is not
    // the position. Ids 3 and 9 are left out because offeredItems appends them under their own
    // conditions, so the fourth entry here has id 4.
    return {
        {0, false, QStringLiteral("微信好友"), QN_PICTURE("pzui_icon_share_wechat")},
        {1, false, QStringLiteral("朋友圈"), QN_PICTURE("pzui_icon_share_timeline")},
        {2, false, QStringLiteral("发送给客户"), QN_PICTURE("GCShare_sendCustomer_Icon")},
        {4, false, QStringLiteral("复制链接"), QN_PICTURE("pzui_icon_share_copylink")},
        {5, false, QStringLiteral("保存图片"), QN_PICTURE("pzui_icon_share_saveimage")},
        {6, false, QStringLiteral("多图分享"), QN_PICTURE("GCSharePosters_MoreImgs_Icon")},
        {7, false, QStringLiteral("多图海报"), QN_PICTURE("pzui_icon_share_poster")},
        {8, false, QStringLiteral("多商品分享"), QN_PICTURE("pzui_icon_share_moreGoods")},
        {10, false, QStringLiteral("二维码海报"), QN_PICTURE("pzui_icon_share_moreGoods")},
    };
}

QWidget *shareToolRootPage()
{
    return UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
}

void shareToolToast(const QString &message)
{
    PZToastPresenter::makeToastWithMessage(message);
}

// Skips null and empty values alike, unlike the putText helpers further down, which skip null but
// keep an empty string.
void putIfNotEmpty(QVariantMap &map, const char *key, const QString &value)
{
    if (!value.isEmpty())
        map.insert(QString::fromLatin1(key), value);
}
} // namespace

GCMainShareTool::GCMainShareTool() = default;
GCMainShareTool::~GCMainShareTool() = default;

GCMainShareTool &GCMainShareTool::sharedGCMainShareTool()
{
    // The object is created on first use and never deleted here, so no destructor of it runs
    // during static teardown at exit.
    static GCMainShareTool *tool = new GCMainShareTool;
    return *tool;
}

GCMainShareViewModel *GCMainShareTool::viewModel()
{
    // Created on first use and then kept, so the flow fields survive from the entry point to the
    // channel that is picked later.
    if (!m_viewModel)
        m_viewModel = GCMainShareViewModel::viewModelWithVC<GCMainShareViewModel>(nullptr);
    return m_viewModel.get();
}

// Destroys the view model, so references taken from it, such as shareModel(), must not be used
// afterwards. The next viewModel() call builds a fresh one.
void GCMainShareTool::resetForTesting() { m_viewModel.reset(); }

void GCMainShareTool::showShareViewWithGoodsID(const QString &goodsId, const QVariantMap &productInfo,
                                               const QString &shareType)
{
    GCMainShareViewModel *vm = viewModel();
    vm->requestGCMainGuiderId();
    vm->setWebShareModel(std::nullopt);
    // Each flow starts clean: a material type or task left by an earlier web share must not
    // travel with this goods.
    vm->resetFlowFields();
    // This exact text is also a switch: sendCustomer and shareMaterial compare pageName with it to
    // choose their parameters.
    vm->pageName = QStringLiteral("workbench");
    // Text that is not a number becomes 0, so " 123 " gives 123 and "abc" gives 0. collectionDat
    // leaves the goods id out of its event unless it is above 0.
    vm->goodsId = goodsId.trimmed().toLongLong();
    vm->productInfo = productInfo;
    vm->shareType = shareType;
    QPointer<GCMainShareTool> self(this);
    // The fields above have to be set before this call. The answer comes through a callback, so
    // the tool is held by a guarded pointer.
    vm->requestPurchaseDataSuccess(
        [self] {
            if (self)
                self->configurationShareView(QString(), GoodsSource);
        },
        [](const QString &message) { shareToolToast(message); });
}

void GCMainShareTool::showWebShareViewWithParams(const QVariantMap &params)
{
    GCMainShareViewModel *vm = viewModel();
    const GCMainWebShareModel web = GCMainWebShareModel::fromParams(params);
    vm->setWebShareModel(web);
    vm->resetFlowFields();
    vm->goodsId = web.bizId.trimmed().toLongLong();
    // An empty map is stored as no value, which makes publicParameters omit the productInfo key
    // instead of sending an empty map.
    vm->productInfo = web.productInfoDic.isEmpty() ? std::nullopt : std::optional<QVariantMap>(web.productInfoDic);
    vm->shareType = web.shareType;
    vm->materialType = web.materialType;
    vm->pageName = web.pagename;
    // The guider id is global, so a value set here outlasts this flow. An empty one leaves the
    // current id alone.
    if (!QNString::isEmpty(web.guiderId))
        Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().guiderId = web.guiderId;
    QPointer<GCMainShareTool> self(this);
    vm->requestPurchaseDataSuccess(
        [self] {
            if (self)
                self->configurationShareView(QString(), WebSource);
        },
        [](const QString &message) { shareToolToast(message); });
}

// Works out the sheet for one source from the bindings in the loaded share data. With H5 enabled,
// goods get 0, 1, 2, 4, 5, 6, 7, 8 and then 3, while a web share gets 0, 1, 2, 4, 5, 6 and 10.
// With just a mini program bound, goods get 7, 8 and 3, and a web share gets 10. Channel 9 comes
// last in each case when related material exists.
QList<GCMainShareItemModel> GCMainShareTool::offeredItems(int source)
{
    const GCMainShareModel &share = viewModel()->shareModel();
    QList<GCMainShareItemModel> items = shareToolChannels();
    // H5 or a bound public account switches on every base channel, so the mini program matters
    // here only when both are absent.
    if (share.hasH5 || share.hasBindPublic) {
        for (auto &item : items)
            item.isShow = true;
    } else if (share.hasBindMini) {
        for (auto &item : items)
            item.isShow = item.shareType == 7 || item.shareType == 8 || item.shareType == 10;
    }
    // This pass must follow the one above, because it takes away channels that the bindings have
    // just switched on.
    for (auto &item : items) {
        if (source == WebSource && (item.shareType == 7 || item.shareType == 8))
            item.isShow = false;
        if (source == GoodsSource && item.shareType == 10)
            item.isShow = false;
    }
    // The extra channels are appended already shown and after the filtering, which puts them at
    // the end of the sheet.
    if (source == GoodsSource)
        items.append({3, true, QStringLiteral("当面扫"), QN_PICTURE("pzui_icon_share_scan")});
    if (share.relatedCustomMaterial)
        items.append({9, true, QStringLiteral("内容素材"), QN_PICTURE("pzui_icon_share_poster")});
    // With nothing bound the answer is empty, even though channels 3 or 9 may have been appended
    // just before.
    if (!share.hasH5 && !share.hasBindPublic && !share.hasBindMini)
        return {};
    QList<GCMainShareItemModel> offered;
    for (const auto &item : items) {
        if (item.isShow)
            offered.append(item);
    }
    return offered;
}

void GCMainShareTool::configurationShareView(const QString &, int source)
{
    const GCMainShareModel &share = viewModel()->shareModel();
    // offeredItems applies the same test and returns an empty list, but testing here first lets
    // the user be told what to set up.
    if (!share.hasH5 && !share.hasBindPublic && !share.hasBindMini) {
        shareToolToast(QStringLiteral("请先绑定绑定公众号/小程序或开启H5"));
        return;
    }
    const QList<GCMainShareItemModel> offered = offeredItems(source);
    if (offered.isEmpty())
        return;
    // The sheet reports a choice by index, so its entries must stay in the same order and number
    // as offered.
    QList<PZShareItem> sheetItems;
    for (const auto &item : offered)
        sheetItems.append(PZShareItem::itemWithTitle(item.title, QNImageAsset::imageNamed(item.image)));
    QPointer<GCMainShareTool> self(this);
    // The callback keeps its own copy of offered, so the index refers to the list that was shown
    // even if the share data changes while the sheet is open. An index outside that list is
    // ignored.
    PZShareView::sheetShareWithShareTypes({}, sheetItems, [self, offered](int index) {
        if (!self || index < 0 || index >= offered.size())
            return;
        self->jumpAciton(offered.at(index));
    });
}

QVariantMap GCMainShareTool::publicParameters()
{
    GCMainShareViewModel *vm = viewModel();
    const GCMainShareModel &share = vm->shareModel();
    // All three values are required: if appid, miniUrl or userName is empty, dataType falls back
    // from 3 to 0.
    const bool miniCard = !QNString::isEmpty(share.appid) && !QNString::isEmpty(share.shareUrl.miniUrl)
                          && !QNString::isEmpty(share.userName);
    QVariantMap wechat{{QStringLiteral("dataType"), miniCard ? 3 : 0}};
    // A null value leaves its key out, while an empty but non-null one is sent as an empty string,
    // so the receiver can tell the two apart.
    const auto putText = [](QVariantMap &map, const char *key, const QString &value) {
        if (!value.isNull())
            map.insert(QString::fromLatin1(key), value);
    };
    putText(wechat, "appId", share.appid);
    putText(wechat, "userName", share.userName);
    putText(wechat, "url", share.shareUrl.h5Url);
    putText(wechat, "title", share.shareTitle);
    // The flag decides here, not the text, so an empty text is still sent as the description when
    // the flag is set.
    if (share.hasShareText)
        wechat.insert(QStringLiteral("description"), share.shareText);
    putText(wechat, "imgPath", share.defaultImageUrl);

    QVariantMap params{{QStringLiteral("shareWechatParams"), wechat},
                       {QStringLiteral("goodsId"), QString::number(vm->goodsId)},
                       {QStringLiteral("isFromGuide"), true},
                       {QStringLiteral("counttype"), QString(QLatin1String(""))},
                       {QStringLiteral("goodsImageUrl"), share.imageUrl},
                       {QStringLiteral("cyclicQuestId"), -1},
                       {QStringLiteral("hashApp"), true}};
    putText(params, "defaultImageUrl", share.defaultImageUrl);
    putText(params, "storeVidName", share.storeVidName);
    putText(params, "guiderName", share.guiderName);
    putText(params, "guiderWid", Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().wid());
    if (vm->productInfo)
        params.insert(QStringLiteral("productInfo"), *vm->productInfo);
    putText(params, "pagename", vm->pageName);
    return params;
}

void GCMainShareTool::openPage(const QString &path, const QVariantMap &params)
{
    // A page the route table does not have answers with the fallback page, not silence.
    PZAppConfigRouter::queryRouterConfig(kShareToolPagePrefix + path, params, false,
                                         [path](bool found, const PZAppConfigRouterItemPtr &, const QString &) {
                                             if (!found)
                                                 QNJumpVCViewModel::showMissingPage(shareToolRootPage(), path);
                                         });
}

// Carries out one channel by its id. The channels that open a page extend the common parameters
// with their own keys, while those that share a link, copy or save read the view model directly.
// Ids 5 and 6 report their tap inside saveImage and moreImageShare, so adding a report here would
// count them twice.
void GCMainShareTool::jumpAciton(const GCMainShareItemModel &item)
{
    QVariantMap params = Guide_CommonGlobalVariable::paramsExtent(publicParameters());
    const GCMainShareModel &share = viewModel()->shareModel();
    switch (item.shareType) {
    case 0:
        collectionDat(QStringLiteral("wechatshare"));
        sharePost(0);
        break;
    case 1:
        collectionDat(QStringLiteral("wechatfriendsshare"));
        sharePost(1);
        break;
    case 2:
        sendCustomer(params);
        break;
    case 3:
        collectionDat(QStringLiteral("scancode"));
        params.insert(QStringLiteral("hasMiniApp"), share.hasBindMini);
        openPage(QStringLiteral("poster/qrcode"), params);
        break;
    case 4:
        collectionDat(QStringLiteral("copylink"));
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(share.shareUrl.h5Url);
        shareToolToast(QStringLiteral("复制成功"));
        break;
    case 5:
        saveImage();
        break;
    case 6:
        moreImageShare();
        break;
    case 7:
        params.insert(QStringLiteral("hasMiniApp"), share.hasBindMini);
        openPage(QStringLiteral("poster/multi-pictures"), params);
        break;
    case 8:
        params.insert(QStringLiteral("hasMiniApp"), share.hasBindMini);
        openPage(QStringLiteral("poster/multigoods"), params);
        break;
    case 9:
        shareMaterial(params);
        break;
    case 10:
        shareQrCodePoster(params);
        break;
    default:
        break;
    }
}

void GCMainShareTool::sharePost(int scene)
{
    // Taken as a copy because the image callback may run after another flow has replaced the
    // model's contents.
    const GCMainShareModel share = viewModel()->shareModel();
    // Without a share text the title doubles as the description.
    const QString description = share.hasShareText ? share.shareText : share.shareTitle;
    // The thumbnail is fetched off the GUI thread with a time-out; without it the link still goes.
    QNShareManager::sharedQNShareManager().fetchImagesWithUrls(
        {share.defaultImageUrl}, [share, description, scene](const QList<QImage> &images) {
            // value(0) yields a null QImage when the list is empty, where at(0) would be an
            // invalid access.
            QNShareManager::sharedQNShareManager().shareLinkURL(share.shareUrl.h5Url, share.shareTitle, description,
                                                                images.value(0), quint64(scene));
        });
}

void GCMainShareTool::sendCustomer(QVariantMap params)
{
    params.insert(QStringLiteral("obtainProductInfoType"), QStringLiteral("1"));
    params.insert(QStringLiteral("msgUrl"), viewModel()->shareModel().shareUrl.h5Url);
    // The page name selects both the element id and the message type: "workbench" gives sendgoods
    // with "2", any other name gives sendmaterial with "1". The goods entry sets that name itself,
    // while a web share brings its own.
    if (viewModel()->pageName == QLatin1String("workbench")) {
        params.insert(QStringLiteral("elementId"), QStringLiteral("sendgoods"));
        params.insert(QStringLiteral("msgType"), QStringLiteral("2"));
    } else {
        params.insert(QStringLiteral("elementId"), QStringLiteral("sendmaterial"));
        params.insert(QStringLiteral("msgType"), QStringLiteral("1"));
    }
    openPage(QStringLiteral("choosecustomer"), params);
}

QStringList GCMainShareTool::shareImageUrls()
{
    const QStringList urls = viewModel()->shareModel().imageUrl;
    // Lists of up to 9 are returned whole and longer ones are cut to the first 9, so 12 images
    // become 9. The literal 10 must stay one above kShareToolMaxImages. Both saveImage and
    // moreImageShare take their images from here.
    return urls.size() < 10 ? urls : urls.mid(0, kShareToolMaxImages);
}

void GCMainShareTool::saveImage()
{
    collectionDat(QStringLiteral("savepicture"));
    // A failure with state 1 shows no message; any other failure is announced.
    QNShareManager::sharedQNShareManager().cusSaveToPhotosWithUrl(shareImageUrls(), [](bool success, quint64 state) {
        if (success)
            shareToolToast(QStringLiteral("保存成功"));
        else if (state != 1)
            shareToolToast(QStringLiteral("保存失败"));
    });
}

void GCMainShareTool::moreImageShare()
{
    collectionDat(QStringLiteral("goshare"));
    const GCMainShareModel &share = viewModel()->shareModel();
    // Title and link are joined without a separator. If both are empty the clipboard keeps its
    // present content.
    const QString text = share.shareTitle + share.shareUrl.h5Url;
    if (!text.isEmpty()) {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
    }
    // Read before the dialog opens and captured by value, so the answer shares the images that
    // belonged to this flow.
    const QStringList urls = shareImageUrls();
    QNAlertView::ask(
        [urls](int index) {
            // The dialog has a cancel button and one other; index 1 starts the sharing and any
            // other index ends here.
            if (index == 1)
                QNShareManager::sharedQNShareManager().shareImageUrls(urls, shareToolRootPage());
        },
        QStringLiteral("商品标题及链接已复制"), QStringLiteral("1.点击去分享若无微信选项，请打开更多2.点击保存图片可存到相册"),
        QStringLiteral("取消"), {QStringLiteral("去分享")});
}

void GCMainShareTool::shareMaterial(QVariantMap params)
{
    const GCMainShareModel &share = viewModel()->shareModel();
    QVariantMap related;
    const auto putText = [&related](const char *key, const QString &value) {
        if (!value.isNull())
            related.insert(QString::fromLatin1(key), value);
    };
    putText("relatedSubCategory", share.relatedSubCategory);
    putText("relatedCategory", share.relatedCategory);
    putText("relatedOutMaterialId", share.relatedOutMaterialId);
    // The material id is passed on for flows whose page name is not "workbench". The relatedObj
    // map goes along in either case, possibly empty, since null fields are left out of it.
    if (viewModel()->pageName != QLatin1String("workbench") && !QNString::isEmpty(share.relatedMaterialId))
        params.insert(QStringLiteral("materialIdList"), QStringList{share.relatedMaterialId});
    params.insert(QStringLiteral("relatedObj"), related);
    openPage(QStringLiteral("materialmanage"), params);
}

void GCMainShareTool::shareQrCodePoster(QVariantMap params)
{
    const QString matId = viewModel()->webShareModel().mat_id;
    const QVariantMap request{{QStringLiteral("type"), QStringLiteral("material")},
                              {QStringLiteral("bizIdsList"), matId}};
    // The page can be destroyed while the request is running, so it is held by a guarded pointer.
    // Both callbacks hide the loading indicator on this same page instead of looking up the root
    // page again.
    QPointer<QWidget> page = shareToolRootPage();
    if (page)
        UIViewController_PZ::showLoading(page);
    QPointer<GCMainShareTool> self(this);
    // The success callback adds keys to its own copy of params, which is why the lambda has to be
    // mutable.
    viewModel()->requestSharePosterWithParam(
        request,
        [self, page, params, matId]() mutable {
            // Hiding comes before the check on the tool, so the indicator goes away even when the
            // flow itself cannot continue.
            if (page)
                UIViewController_PZ::hideLoading(page);
            if (!self)
                return;
            // If no details were stored, a default-constructed model stands in and the page still
            // opens.
            const GCMainSharePosterDetailsModel details =
                self->viewModel()->posterDetailsModel.value_or(GCMainSharePosterDetailsModel());
            // The three flags are sent whatever their value, while the four addresses below are
            // left out when empty.
            params.insert(QStringLiteral("hasBindPublic"), details.hasBindPublic);
            params.insert(QStringLiteral("hasH5"), details.hasH5);
            params.insert(QStringLiteral("hasBindMini"), details.hasBindMini);
            putIfNotEmpty(params, "miniQrCodeUrl", details.miniQrCodeUrl);
            putIfNotEmpty(params, "h5QrCodeUrl", details.h5QrCodeUrl);
            putIfNotEmpty(params, "miniPosterUrl", details.miniPosterUrl);
            putIfNotEmpty(params, "h5PosterUrl", details.h5PosterUrl);
            params.insert(QStringLiteral("pagetype"), QStringLiteral("share_promotionpage"));
            params.insert(QStringLiteral("materialId"), matId);
            self->openPage(QStringLiteral("poster/qrcodePoster"), params);
        },
        [page](const QString &) {
            if (page)
                UIViewController_PZ::hideLoading(page);
        });
}

void GCMainShareTool::collectionDat(const QString &elementId)
{
    GCMainShareViewModel *vm = viewModel();
    QVariantMap event{{QStringLiteral("StatType"), QStringLiteral("7045698131")}};
    const QString guideWid = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().wid();
    // A null wid is left out but an empty one is still sent; the guider id further down is left
    // out in both cases.
    if (!guideWid.isNull())
        event.insert(QStringLiteral("guiderwid"), guideWid);
    if (vm->goodsId > 0)
        event.insert(QStringLiteral("goodsid"), vm->goodsId);
    const GCMainWebShareModel &web = vm->webShareModel();
    // A web share whose source is "shop" supplies its own event name and material id. Everything
    // else, including the goods flow, is reported as goods_share without a material id.
    if (web.source == QLatin1String("shop")) {
        event.insert(QStringLiteral("en"), web.en);
        event.insert(QStringLiteral("mat_id"), web.mat_id);
    } else {
        event.insert(QStringLiteral("en"), QStringLiteral("goods_share"));
    }
    const QString guiderId = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().guiderId;
    if (!guiderId.isEmpty())
        event.insert(QStringLiteral("guiderid"), guiderId);
    // The page name is the one set by the entry point, so goods flows are reported under
    // "workbench" and web shares under the name they brought.
    GCCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(vm->pageName, elementId, event);
}

#include "moc_GCMainShareTool.cpp"
