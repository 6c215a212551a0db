#pragma once
// The return-logistics entry's state: the page operations the server offers for it
// ("VAVIrezorir.rights.queryPageOperations", kept by whole permission codes), the way the goods
// come back, the company and waybill, and the buyer's identity for a freight-insurance claim,
// which is held in memory only while the page lives and sent only while the page shows the
// buyer section (freight insurance, by logistics). The entry itself is
// "VAVIrezorir.rights.updateRightsDeliveryInfo". Owned by its page; main thread; callbacks run
// only while this object lives.

#include "ECExpressesModel.h"
#include "ECChangeRequest.h"
#include "ECRightsOperationModel.h"
#include "QNBaseViewModel.h"
#include "QNGeneralButtonsModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECRightsDetailInputLogisticsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *OperationsApi = "VAVIrezorir.rights.queryPageOperations";
    static constexpr QNChangeRoute UpdateApi{"VAVIrezorir.rights.updateRightsDeliveryInfo"};
    // The case's detail, read again after a lost answer.
    static constexpr const char *RightsDetailPath = "ec/rights/rightsDetail";

    Q_INVOKABLE explicit ECRightsDetailInputLogisticsViewModel(QObject *parent = nullptr);

    qint64 rightsId = 0;
    bool isNeedLogistics = true;
    QString deliveryNo;
    qint64 selectOpIndex = 0;
    std::optional<ECExpressesModel> expressesModel;
    bool isShowFreightInsuranceInfo = false;
    QString buyerCertName;
    QString buyerCertNo;
    QString buyerAlipayAccountNo;

    const QList<ECRightsOperationModel> &operationList() const { return m_operationList; }
    // Keeps, in order, the operations the permission codes grant.
    void setOperationList(const QList<ECRightsOperationModel> &operations);
    // One outlined button per operation, titled with its name.
    QList<QNGeneralButtonsModel> loadOpBtnsModel() const;

    void queryPageOperations(std::function<void()> successBlock, std::function<void(const QString &message)> errorBlock);
    // The entry's business parameters as the fields hold them now.
    QVariantMap updateParams() const;
    // Success gets "操作成功"; failure the server's message.
    void updateRightsDeliveryInfo(std::function<void(const QString &message)> successBlock,
                                  std::function<void(const QString &message)> errorBlock);

private:
    QList<ECRightsOperationModel> m_operationList;
};
