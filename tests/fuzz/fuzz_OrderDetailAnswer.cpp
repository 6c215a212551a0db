// The order detail's answer: any body becomes the response envelope, the order record the
// detail page shows, and what the detail view model builds from it after each load (the
// cancel, after-sale and bottom operations, the operations row with its "更多" entries, the
// row sections), plus the invoice, receiver-edit and button values the page hands on.
#include "FuzzAnswer.h"
#include "FuzzSupport.h"

#include "ECGlobalVariable.h"
#include "ECOrderDetailViewModel.h"
#include "PZNetworkResponseModel.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    QNUserDefaults::setDict({{QStringLiteral("bizSign"), QStringLiteral("VAVIrezorir")}, {QStringLiteral("pid"), QStringLiteral("3005")}},
                            QString::fromLatin1(AMSelAccountModelKey));
    QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.order#shippingmanage"),
                                  QString::fromLatin1(AMJurisdictionKeys));
    ECGlobalVariable::sharedECGlobalVariable().setSceneType(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const PZNetworkResponseModel response = qnfuzz::answerOf(body);

    // The steps the view model runs on a successful load, in its order.
    ECOrderDetailViewModel viewModel;
    viewModel.orderDetail = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(response.data.toObject()));
    viewModel.sepOrderOpListModel();
    viewModel.opData();
    viewModel.sepData();

    // At most three entries are shown; the rest sit behind "更多".
    if (viewModel.opCommonModes.size() > ECOrderDetailViewModel::kShownOperationEntries + 1)
        abort();
    for (const QNCommonCellSection &section : viewModel.sepArray)
        for (const QNCommonCellModelPtr &row : section)
            (void)row->key().size();
    (void)viewModel.orderOpenInvoicekeyValue();
    (void)viewModel.orderEditReceiveInfokeyValue();
    (void)viewModel.loadOpBtnsModel();
    (void)viewModel.deliveryNo();
    ECOrderModel &order = *viewModel.orderDetail;
    (void)order.sendGoodDetailKeyValues();
    (void)order.scyclePrepareVericationDetailKeyValues();
    (void)order.deliveryDetail->currentDeliveryTypeIDCardInfo();
    return 0;
}
