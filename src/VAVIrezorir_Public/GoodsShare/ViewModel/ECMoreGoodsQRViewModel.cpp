/*
 * Builds the multi-goods poster request, sends it and keeps the server's answer in markModel for
 * the page that shows the poster. The parameters start from requestParam and are completed from
 * goodsIDs and the global guide id at the moment of sending. An answer passes a shape check and a
 * filter before it is mapped, and markModel changes only when both the request and the check
 * succeed.
 */
#include "ECMoreGoodsQRViewModel.h"

#include "QNSVP.h"

#include "QNModelShape.h"

#include "ECGetWateMarkViewModel.h"
#include "ECGlobalVariable.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECMoreGoodsQRViewModel::ECMoreGoodsQRViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QVariantMap ECMoreGoodsQRViewModel::posterParams() const
{
    // The opener's parameters go in first, so the keys inserted below replace any of the same
    // name.
    QVariantMap params = requestParam.value_or(QVariantMap());
    params.insert(QStringLiteral("source"), 9);
    params.insert(QStringLiteral("sceneId"), 1);
    params.insert(QStringLiteral("goodsIds"), goodsIDs);
    // An empty or non-numeric guide id makes toLongLong clear ok, which selects the branch that
    // drops the key.
    bool ok = false;
    const qint64 guiderWid = ECGlobalVariable::sharedECGlobalVariable().guideWid().toLongLong(&ok);
    if (ok)
        params.insert(QStringLiteral("guiderWid"), guiderWid);
    else
        params.remove(QStringLiteral("guiderWid")); // not a guide: the opener's wid is not sent
    params.insert(QStringLiteral("posterScene"), QStringLiteral("app"));
    return params;
}

void ECMoreGoodsQRViewModel::generateMultiGoodsPoster(std::function<void(bool success)> completion)
{
    // The answer may arrive after the view model is gone; then neither callback touches it, and
    // completion is not called.
    QPointer<ECMoreGoodsQRViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(PosterApi), requestVCName(), posterParams(),
        [self, completion](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Posters of other kinds are no posters to share.
            if (!QNModelShape::readable<ECWaterMarkModel>(response.data)) {
                QNSVP::showSVPWithType(2, ECGetWateMarkViewModel::postersUnreadableText(), 2, true, nullptr);
                if (completion)
                    completion(false);
                return;
            }
            const QVariantMap data = ECGetWateMarkViewModel::filteredData(response.data.toObject().toVariantMap());
            // The model is replaced before completion runs, so the caller can read the new poster
            // inside it.
            self->markModel = QNModelMapper::map<ECWaterMarkModel>(data);
            if (completion)
                completion(true);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(false);
        });
}

QList<QNShareItemModel> ECMoreGoodsQRViewModel::shareItems() const
{
    return {QNShareItemModel::addItem(QStringLiteral("保存二维码"), QStringLiteral("QNShare_FaceToFaceScan_QR"), 5),
            QNShareItemModel::addItem(QStringLiteral("保存图片"), QStringLiteral("QNShare_Download_QR"), 2),
            QNShareItemModel::addItem(QStringLiteral("分享至朋友圈"), QStringLiteral("QNShare_WeChatMoments_QR"), 1),
            QNShareItemModel::addItem(QStringLiteral("分享至微信"), QStringLiteral("QNShare_Wechat_QR"), 0)};
}

#include "moc_ECMoreGoodsQRViewModel.cpp"
