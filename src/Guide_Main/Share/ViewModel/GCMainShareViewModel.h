#pragma once
// The guide share tool's state and its three requests: the share information of a goods, the
// guide's id, and a material's poster. One instance lives as long as the tool (the process);
// its requests belong to no page. Main thread; completions arrive there and do not outlive
// the view model.

#include "GCMainShareModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class GCMainShareViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit GCMainShareViewModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    // What a share or poster answer that cannot be read is told with.
    static QString shareUnreadableText() { return QStringLiteral("分享数据有误，请稍后重试"); }

    // Reading an empty one makes an empty one.
    GCMainShareModel &shareModel();
    void clearShareModel() { m_shareModel.reset(); }
    bool hasShareModel() const { return m_shareModel.has_value(); }
    GCMainWebShareModel &webShareModel();
    void setWebShareModel(const std::optional<GCMainWebShareModel> &model) { m_webShareModel = model; }
    std::optional<GCMainSharePosterDetailsModel> posterDetailsModel;

    QVariantList shareItems; // kept, not used
    qint64 cyclicQuestId = 0; // 0: none
    qint64 wid = 0; // kept, not used
    qint64 goodsId = 0; // 0: none
    std::optional<QVariantMap> productInfo;
    QString shareType;
    QString materialType;
    QString pageName;

    // Clears what belongs to one share flow only (material type, cyclic task), so a flow never
    // sends what an earlier flow left behind.
    void resetFlowFields();

    // Nothing (neither block) when goodsId is 0. Only the latest request answers: an answer
    // that a newer share has overtaken is dropped.
    void requestPurchaseDataSuccess(SuccessBlock success, ErrorBlock errorBlock);
    void requestGCMainGuiderId();
    // The error block gets no message.
    void requestSharePosterWithParam(const QVariantMap &param, SuccessBlock success, ErrorBlock errorBlock);

    // The share-information request's parameters.
    QVariantMap purchaseDataParams() const;

private:
    std::optional<GCMainShareModel> m_shareModel;
    std::optional<GCMainWebShareModel> m_webShareModel;
    QNLatestRequest m_purchaseRequests;
};
