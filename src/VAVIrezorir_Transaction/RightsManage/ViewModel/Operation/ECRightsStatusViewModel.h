#pragma once
// The suit confirmation's state and requests: the group of related cases of the current one
// ("ec/rights/queryRelatedRightsOrder"), and agreeing or refusing the current case alone or the
// whole group ("ec/rights/agreeRights", "batchAgreeRightsOrder", "refuseRights",
// "batchCancelRightsOrder"). The query and the agreements are owned by the page; the two
// refusals by this class's name, so leaving the page does not cancel them. Every answer is
// dropped once this object is gone, and only the latest query's answer is applied. A reply whose
// flag is present and false is a failure with its reason. Owned by its page; main thread.

#include "ECRightsStatusModel.h"
#include "ECChangeRequest.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>

class ECRightsStatusViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *OwnerName = "ECRightsStatusViewModel";
    static constexpr const char *QueryPath = "ec/rights/queryRelatedRightsOrder";
    static constexpr QNChangeRoute BatchAgreePath{"ec/rights/batchAgreeRightsOrder"};
    static constexpr QNChangeRoute BatchRefusePath{"ec/rights/batchCancelRightsOrder"};

    using DoneBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECRightsStatusViewModel(QObject *parent = nullptr);
    ~ECRightsStatusViewModel() override;

    const ECRightsStatusModel &rightsStatusModel() const { return m_rightsStatusModel; }
    // The group's cases, in the server's order (the current one first); the last one (or the
    // only one) draws no bottom line.
    const QList<ECRightStatusGoodsModel> &goodsList() const { return m_goods; }

    void queryRelatedRightsOrderWithRightsId(qint64 rightsId, qint64 orderNo, DoneBlock successBlock,
                                             MessageBlock errorBlock);
    // What a successful query does with the answer's data; false, and nothing changed, when it
    // is no group.
    bool applyQueryData(const QJsonValue &data);
    void agreeWithRightsId(qint64 rightsId, qint64 rightsType, DoneBlock successBlock, MessageBlock errorBlock);
    // Every case of the group with its own kind; the arguments are not read.
    void batchAgreeWithRightsId(qint64 rightsId, qint64 rightsType, DoneBlock successBlock, MessageBlock errorBlock);
    void refuseWithRightsId(qint64 rightsId, const QString &refuseReason, DoneBlock successBlock,
                            MessageBlock errorBlock);
    // Every case of the group with the reason; the id is not read.
    void batchRefuseWithRightsId(qint64 rightsId, const QString &refuseReason, DoneBlock successBlock,
                                 MessageBlock errorBlock);

    static QString malformedAnswerText() { return QStringLiteral("关联售后单数据有误，请稍后重试"); }

private:
    ECRightsStatusModel m_rightsStatusModel;
    QList<ECRightStatusGoodsModel> m_goods;
    QNLatestRequest m_requests;
};
