/*
 * Builds the trace of one package and wraps it in a table footer, as two separate steps so that
 * the host can start the load and keep its own pointer in between.
 */
#include "ECPackageTraceFooter.h"

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderLogisticsflowController.h"
#include "QNTableView.h"

#include <QVBoxLayout>

ECOrderLogisticsflowController *ECPackageTraceFooter::newTrace(const QString &orderNo, const QString &phoneNo,
                                                                const ECOrderBeatchLogisticsOrderModel &package)
{
    // Made without a parent, so it belongs to the caller until pinInFooter puts it into a footer.
    // Fields not set here, such as channelCode, keep their defaults.
    auto *trace = new ECOrderLogisticsflowController;
    trace->orderNo = orderNo;
    trace->phoneNo = phoneNo;
    trace->isNewInterface = true;
    trace->deliveryNo = package.deliveryNo;
    trace->isCityDelivery = package.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityRider;
    trace->deliveryCompanyCode = package.deliveryCompanyCode;
    return trace;
}

QWidget *ECPackageTraceFooter::pinInFooter(QNTableView *table, ECOrderLogisticsflowController *trace, int width,
                                           const QString &objectName)
{
    auto *footer = new QWidget;
    if (!objectName.isEmpty())
        footer->setObjectName(objectName);
    footer->resize(width, 0);
    auto *pin = new QVBoxLayout(footer);
    pin->setContentsMargins(0, 0, 0, 0);
    // Adding the trace to the layout makes it a child of the footer, which from then on deletes
    // it.
    pin->addWidget(trace);
    table->setTableFooterView(footer);
    trace->show();
    return footer;
}
