/*
 * Keeps the state of a goods share and fills it from the server. The fields set for a flow become
 * request parameters in purchaseDataParams; the answer is checked for readable kinds, mapped into
 * the share model and only then announced through success. The poster request takes the same path,
 * while the guide's id goes into the global variable instead. A failed or unreadable share answer
 * empties the share model.
 */
#include "GCMainShareViewModel.h"

#include "GCService.h"
#include "Guide_CommonGlobalVariable.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNString.h"

#include <QJsonObject>
#include <QPointer>

// The reference points into the optional, so don't keep it across clearShareModel or a new answer.
// Calling this on an empty model makes hasShareModel true, so ask that first when the difference
// matters.
GCMainShareModel &GCMainShareViewModel::shareModel()
{
    if (!m_shareModel)
        m_shareModel.emplace();
    return *m_shareModel;
}

GCMainWebShareModel &GCMainShareViewModel::webShareModel()
{
    if (!m_webShareModel)
        m_webShareModel.emplace();
    return *m_webShareModel;
}

void GCMainShareViewModel::resetFlowFields()
{
    materialType.clear();
    cyclicQuestId = 0;
}

// "None" is treated differently per field: a null shareType is left out but an empty, non-null one
// is sent, an empty materialType is left out, and cyclicQuestId 0 goes out as -1 while 57 goes out
// as 57.
QVariantMap GCMainShareViewModel::purchaseDataParams() const
{
    QVariantMap params{{QStringLiteral("needPoster"), false}, {QStringLiteral("bizId"), goodsId}};
    if (productInfo)
        params.insert(QStringLiteral("productInfo"), *productInfo);
    if (!shareType.isNull())
        params.insert(QStringLiteral("shareType"), shareType);
    if (!materialType.isEmpty())
        params.insert(QStringLiteral("materialType"), materialType);
    params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId != 0 ? cyclicQuestId : qint64(-1));
    return params;
}

void GCMainShareViewModel::requestPurchaseDataSuccess(SuccessBlock success, ErrorBlock errorBlock)
{
    if (goodsId == 0)
        return;
    QPointer<GCMainShareViewModel> self(this);
    // Taken before sending: if goods 1 and then goods 2 are requested and the answer for 1 comes
    // last, its ticket is no longer the latest and neither of its blocks runs.
    const QNLatestRequest::Ticket generation = m_purchaseRequests.next();
    GCService::postWithLumexorUrl(
        QStringLiteral("OSGuide.guidegoods.getGuideGoodsShareInfo"), requestVCName(), purchaseDataParams(),
        [self, success, errorBlock, generation](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // Shared as read: an answer of other kinds is no share to offer.
            if (!QNModelShape::readable<GCMainShareModel>(response.data)) {
                self->m_shareModel.reset();
                if (errorBlock)
                    errorBlock(GCMainShareViewModel::shareUnreadableText());
                return;
            }
            const QJsonObject data = response.data.toObject();
            self->m_shareModel = QNModelMapper::map<GCMainShareModel>(data);
            const QJsonValue text = data.value(QStringLiteral("shareText"));
            // Read from the raw JSON: a missing or null text gives false, "" gives true. Set
            // before success runs, so that block can rely on it.
            self->m_shareModel->hasShareText = !text.isUndefined() && !text.isNull();
            if (success)
                success();
        },
        [self, errorBlock, generation](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            self->m_shareModel.reset();
            if (errorBlock)
                errorBlock(response.message);
        });
}

void GCMainShareViewModel::requestGCMainGuiderId()
{
    const QString guideWid = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().wid();
    QVariantMap params;
    if (!guideWid.isNull())
        params.insert(QStringLiteral("wid"), guideWid);
    // answer unjudged: only "guiderId" is kept, as its text, when the answer has one; nothing is shown
    GCService::postWithLumexorUrl(
        QStringLiteral("OSGuide.getGuider"), QString(), params,
        [](const PZNetworkResponseModel &response) {
            // Data that is no object becomes an empty one, so the check below returns and the
            // earlier guiderId stays. The view model isn't captured, so the id is stored even if
            // the view model has gone.
            const QJsonObject data = response.data.toObject();
            if (!data.contains(QStringLiteral("guiderId")))
                return;
            Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().guiderId =
                QNModelMapper::textOf(data.value(QStringLiteral("guiderId")));
        },
        [](const PZNetworkResponseModel &, const PZNetworkError &) {});
}

void GCMainShareViewModel::requestSharePosterWithParam(const QVariantMap &param, SuccessBlock success,
                                                       ErrorBlock errorBlock)
{
    QPointer<GCMainShareViewModel> self(this);
    GCService::postWithLumexorUrl(
        QStringLiteral("OSGuide.poster.generateMultiGoodsPoster"), QString(), param,
        [self, success, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The poster's addresses open as read: an answer of other kinds opens no poster.
            if (!QNModelShape::readable<GCMainSharePosterDetailsModel>(response.data)) {
                // Emptied so that an earlier poster's addresses aren't taken for this one's. The
                // error block's message stays empty because the toast has already told the user.
                self->posterDetailsModel.reset();
                PZToastPresenter::makeToastWithMessage(GCMainShareViewModel::shareUnreadableText());
                if (errorBlock)
                    errorBlock(QString());
                return;
            }
            self->posterDetailsModel = QNModelMapper::map<GCMainSharePosterDetailsModel>(response.data.toObject());
            if (success)
                success();
        },
        [self, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(QString());
        });
}

#include "moc_GCMainShareViewModel.cpp"
