// The order list's answer: any body becomes the response envelope, then a page of the list
// view model (orders mapped as the list page gets them, the total, the rows kept across pages),
// and every order's derived parts the list page draws (status, store title, time, operations,
// delivery and pre-sale rows, footer height, the lines' warehouse, tags and quantities).
#include "FuzzAnswer.h"
#include "FuzzSupport.h"

#include "ECGlobalVariable.h"
#include "ECOrderFilterViewModel.h"
#include "ECOrderModel.h"
#include "PZNetworkResponseModel.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    // A merchant who may see and handle every order, so the operations are worked out in full.
    QNUserDefaults::setDict({{QStringLiteral("bizSign"), QStringLiteral("ZIZurUruzez")}, {QStringLiteral("pid"), QStringLiteral("3005")}},
                            QString::fromLatin1(AMSelAccountModelKey));
    QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.order#all"), QString::fromLatin1(AMJurisdictionKeys));
    ECGlobalVariable::sharedECGlobalVariable().setSceneType(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    const QByteArray body = input.rest();
    const PZNetworkResponseModel response = qnfuzz::answerOf(body);

    ECOrderFilterViewModel viewModel;
    // A later page lands on an earlier one, as paging does.
    if (mode & 1)
        (void)viewModel.applyListPage(response.data, true);
    const int before = int(viewModel.dataList().size());
    const bool applied = viewModel.applyListPage(response.data, !(mode & 1));
    if (!applied && int(viewModel.dataList().size()) != before)
        abort();
    if (applied && viewModel.loadTotalCount != int(viewModel.dataList().size()))
        abort();
    for (qsizetype section = 0; section < viewModel.dataList().size(); ++section) {
        const ECOrderModelPtr order = viewModel.orderAt(section);
        if (!order)
            abort();
        (void)viewModel.heightForFooterInSection(section);
        (void)order->processStoreTitle().size();
        (void)order->createTime().size();
        (void)order->operationList().size();
        (void)order->contentHaiTao();
        (void)order->hasRightGoods();
        (void)order->sendGoodKeyValues();
        (void)order->scyclePrepareVericationKeyValues();
        (void)order->deliveryDetail->currentDeliveryTypeIDCardInfo();
        for (const ECOrderGoodsModel &line : order->itemList) {
            (void)line.warehouseName();
            (void)line.tagInfo->usesTag();
            (void)line.editDeliverySkuNum();
        }
        // A mapped order writes back to what maps to the same order.
        const ECOrderModel again = QNModelMapper::map<ECOrderModel>(QNModelMapper::toJson(*order));
        (void)again.orderNo.size();
    }
    (void)viewModel.orderAt(viewModel.dataList().size());
    return 0;
}
