#pragma once
// The service of one activity's detail page: the activity record with its information rows in
// groups, the goods pages, choosing a goods item for the solitaire and starting the solitaire.
// Changes count as done only when the reply's data says "isSucceed" true. Requests go out under
// the page's request name, so they end with the page. Widgets-free; main thread.

#include "ECGroupBuyActivityDetailModel.h"
#include "ECChangeRequest.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"
#include "QNGeneralButtonsModel.h"
#include "QNLatestRequest.h"

#include <QHash>
#include <QJsonObject>

#include <functional>
#include <optional>

class ECGroupBuyActivityDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *DetailApi = "VAVIrezorir.communityGroupon.queryGrouponInfo";
    static constexpr const char *GoodsApi = "VAVIrezorir.communityGroupon.queryGrouponGoodsList";
    static constexpr QNChangeRoute UpdateGoodsApi{"VAVIrezorir.communityGroupon.updateGrouponGoods"};
    static constexpr QNChangeRoute SaveApi{"VAVIrezorir.communityGroupon.saveGroupon"};
    static constexpr const char *UserContentApi = "VAVIrezorir.communityGroupon.queryLeaderUserContent";
    static constexpr QNChangeRoute AddUserContentApi{"VAVIrezorir.communityGroupon.addLeaderUserWriteContent"};
    static constexpr QNChangeRoute AutoStatusApi{"VAVIrezorir.communityGroupon.updateAutoStatus"};
    static constexpr QNChangeRoute AutoGoodStatusApi{"VAVIrezorir.communityGroupon.updateAutoGoodStatus"};

    using Message = std::function<void(const QString &)>;

    Q_INVOKABLE explicit ECGroupBuyActivityDetailViewModel(QObject *parent = nullptr);
    ~ECGroupBuyActivityDetailViewModel() override;

    ECStoreContext store;
    qint32 loadTotalCount = 0;
    bool hasDot = false;
    std::optional<ECGroupBuyActivityDetailModel> detailModel;
    QList<QList<ECGroupBurActivityDetailCellModel>> keyValues;
    QString activityId;
    ECGroupBuyActivityListGoodsModel upGoodsModel;
    QList<ECGroupBuyActivityDetailUserFillModel> userFillAray;
    bool canBeModify = false;
    // The wanted values of the two automatic switches, set by the page right before their request.
    bool autoStatus = false;
    bool autoGoodStatus = false;

    bool canShowShare() const;
    QStringList shareGoodsIDs() const;
    quint64 activityState() const { return detailModel ? detailModel->activityState : 0; }
    // The bottom bar's buttons, one per operation of the record in its order, in the bar's own
    // colours (type 4): the view white with a blue border and title, the reminder orange, its
    // cancel a pale orange, any other blue. None without a record.
    QList<QNGeneralButtonsModel> loadOpBtnsModel() const;

    void requestActivityDetailSuccessBlock(std::function<void(const QJsonObject &)> successBlock, Message errorBlock);
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    void requestUpdateGoodsSuccessBlock(Message successBlock, Message errorBlock);
    void requestSavePouponSuccessBlock(std::function<void(const QJsonObject &)> successBlock, Message errorBlock);

    // The buyer-information items: read (a reply without items keeps the held ones, runs the
    // failure without a message and then the success, so the caller redraws either way), and
    // saved whole in their order.
    void requestLeaderUserContentSuccessBlock(std::function<void()> successBlock, Message errorBlock);
    void requestaddLeaderUserWriteContentSuccessBlock(std::function<void()> successBlock, Message errorBlock);

    // The automatic solitaire of the next activity ("autoStatus" sent as the text "1" or "0") and
    // the automatic goods of a solitaire (a JSON boolean; the record takes the value once the
    // server accepted it). Done only when the reply's data says "result" true. Both are changes
    // of the activity as the others: a lost answer is judged by the switch on the activity read
    // again.
    void requestUpdateAutoStatusSuccessBlock(std::function<void(const QJsonObject &)> successBlock, Message errorBlock);
    void requestUpdateAutoGoodStatusSuccessBlock(std::function<void(const QJsonObject &)> successBlock, Message errorBlock);
    // Flips a foldable information row, found by its group and row; false when there is none.
    bool flipFoldedRow(qsizetype group, qsizetype row);

    // Rows in groups: the first row and every row with upSpacing > 0 open a group.
    static QList<QList<ECGroupBurActivityDetailCellModel>> sepdataBySpace(const QList<ECGroupBurActivityDetailCellModel> &rows);
    // Whether a change's reply data says it was made ("isSucceed" true, also as text).
    static bool isSucceed(const QJsonObject &data);
    // The same for a switch's reply ("result" true, also as text).
    static bool isResult(const QJsonObject &data);

    ECGroupBuyActivityListGoodsModel *goodsAt(qsizetype row) const;
    // The row of the goods item with this id; -1 when it is not listed.
    qsizetype rowOfGoods(const QString &goodsId) const;

private:
    // What a change's re-read found about it, judged on the activity read again.
    using Judge = std::function<ECChangeRequest::Found(const QJsonObject &detail)>;
    // A change of the activity through the change road: its action's id kept for the same body;
    // a lost answer judged by the activity read again, a change found made told as a success
    // (and "网络异常，已刷新最新状态"), a refusal passed on with the server's message.
    void postChange(const QNChangeRoute &route, ECChangeAction &action, const QVariantMap &params,
                    const Judge &judge, bool (*accepted)(const QJsonObject &),
                    std::function<void(const QJsonObject &)> successBlock, Message errorBlock);
    void rereadDetail(const Judge &judge, ECChangeRequest::FoundBlock found);
    void rereadUserContent(const QHash<QString, bool> &wanted, ECChangeRequest::FoundBlock found);

    QNLatestRequest m_requests;
    ECChangeAction m_goodsAction;
    ECChangeAction m_saveAction;
    ECChangeAction m_contentAction;
    ECChangeAction m_autoStatusAction;
    ECChangeAction m_autoGoodStatusAction;
    QHash<const ECChangeAction *, QString> m_actionBodies; // the body each action was sent with
};
