#pragma once
// Rows and requests of the settlement's delivery module: builds the address, warning,
// delivery-time, self-pickup and custom-field rows from each counter-billing answer, fetches the
// device position once per page (self-pickup) and uploads a custom field's picture. Keeps no
// order state: the module hands every change to its page. Owned by its module; main thread.

#include "ECOBSettlementTotalModel.h"
#include "ECSettlementBaseSubViewModel.h"
#include "ECSettlementDeliveryExtensionModel.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNTencentLBSManage;

class ECSettlementDeliveryExtensionViewModel : public ECSettlementBaseSubViewModel
{
    Q_OBJECT
public:
    using LocationBlock = std::function<void(const QString &latitude, const QString &longitude)>;
    using Block = std::function<void()>;
    using UploadSuccessBlock = std::function<void(const QString &url)>;
    using UploadErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECSettlementDeliveryExtensionViewModel(QObject *parent = nullptr);
    ~ECSettlementDeliveryExtensionViewModel() override;

    // The order's customer (the answer's buyer); 0 when none is chosen.
    qint64 customerWid = 0;
    // The answer's pickup point.
    qint64 siteId = 0;
    // Installed by the module: receives the device position.
    LocationBlock locationBlock;
    // The running position request's service, kept alive here.
    std::unique_ptr<QNTencentLBSManage> LBSManage;
    QString latitude;
    QString longitude;
    // A position was obtained; then it is never asked again for this page.
    bool hasLocation = false;

    // The rows, typed.
    QList<std::shared_ptr<ECSettlementDeliveryExtensionModel>> rows() const;
    // The row of a cell message found again by identity (kind; a custom field's position).
    std::shared_ptr<ECSettlementDeliveryExtensionModel> rowMatching(const ECSettlementDeliveryExtensionModel &row) const;

    // ---- Row builders, each appending its rows.
    void addAddressCellModel(const QList<ECOBReceiverAddressListModel> &receiverAddressList);
    void addInvalidAddressInfoCellModel();
    void addDistributionTimeCellModelWithDeliveryModel(const ECOBDeliveryTypeListModel &deliveryType);
    void addSelfPickupLocationCellModel(const ECOBSettlementTotalModel &answer);
    void addSelfPickupPhoneCellModel(const ECOBDeliverySelfPickUpVoModel &info);
    void addSelfPickupNameCellModel(const ECOBDeliverySelfPickUpVoModel &info);
    // One row per field; writes each field's position into `fields` too.
    void addCustomFieldCellModel(QList<ECOBCustomFieldDeliveryModel> &fields);

    // The delivery-time texts: "5月12日" for type 2, "date time" for the others.
    static QString deliveryTimeText(qint64 deliveryDatetimeType, const QString &date, const QString &time);
    // The address row's height for a full address: 44 + wrapped text height + 15.
    static double addressRowHeight(const QString &fullAddress);

    // ---- Requests.
    // One position request; the error block runs when the service gave no position.
    void getLocationsuccessBlock(Block successBlock, Block errorBlock);
    // Hands the stored position to locationBlock when both values are there.
    void returnLocation();
    void requesetUploadImage(const QImage &image, UploadSuccessBlock successBlock, UploadErrorBlock errorBlock);

protected:
    void configureOpenBillSettlementData(ECOBSettlementTotalModel *model) override;

private:
    std::shared_ptr<ECSettlementDeliveryExtensionModel> newRow(qint64 cellType, const QString &cellClassName,
                                                               double height);
};
