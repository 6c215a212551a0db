#pragma once
// The customer group analysis as the server answers it: the customer scale (total, fans and
// members shares in percent), the average ticket value, the explanation texts of the page's four
// explanation buttons (with <b> markup, as they come) and the four sets of lines: the
// new-customer and average-ticket trends and the payment and recharge distributions (of which
// the page reads the first line). Figures are display texts. Main thread.

#include "ECStatisticsLinesModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <memory>

struct ECStatisticsCustomerGroupAnalyzeModel;
using ECStatisticsCustomerGroupAnalyzeModelPtr = std::shared_ptr<ECStatisticsCustomerGroupAnalyzeModel>;

struct ECStatisticsCustomerGroupAnalyzeModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.customerDesc", "newCustomerDesc")
    Q_PROPERTY(QString clientNum MEMBER clientNum)
    Q_PROPERTY(QString fansClientRate MEMBER fansClientRate)
    Q_PROPERTY(QString memberClientRate MEMBER memberClientRate)
    Q_PROPERTY(QString perTicketSales MEMBER perTicketSales)
    Q_PROPERTY(QStringList accumulativeCustomer MEMBER accumulativeCustomer)
    Q_PROPERTY(QStringList consumptionAttribute MEMBER consumptionAttribute)
    Q_PROPERTY(QStringList consumptionLevel MEMBER consumptionLevel)
    Q_PROPERTY(QStringList customerDesc MEMBER customerDesc)

public:
    QString clientNum;
    QString fansClientRate;   // 35.2 stands for 35.2 %
    QString memberClientRate;
    QString perTicketSales;
    QStringList accumulativeCustomer; // explanation of the button with tag 100
    QStringList consumptionAttribute; // tag 101
    QStringList consumptionLevel;     // tag 102
    QStringList customerDesc;         // tag 103, the answer's "newCustomerDesc"
    ECStatisticsLinesModelPtr fansMemberChartVo;    // new-customer trend
    ECStatisticsLinesModelPtr perTicketSalesVo;     // average ticket trend
    ECStatisticsLinesModelPtr clientLevelChartVo;   // payment distribution
    ECStatisticsLinesModelPtr balanceAmountChartVo; // recharge distribution

    // Anything but an object gives null; a set of lines that is no object stays null.
    static ECStatisticsCustomerGroupAnalyzeModelPtr modelWithJson(const QJsonValue &data);
};
