/*
 * Fetches one store's task figures and lays the last good answer out as rows of two figures. A
 * load builds its body with requestParams, sends it under a fresh ticket, and replaces
 * taskStatistisModel only when the answer is still the latest and passes the shape check.
 * taskStatisArr reads that model afresh on each call, so a page should ask for it again once the
 * success block runs. An answer that does not read leaves the old figures in place.
 */
#include "ECShopGuideTaskStatistisViewModel.h"

#include "ECService.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSessionParams.h"

#include <QJsonObject>
#include <QPointer>

#include <cmath>

namespace {
const QString kStsBroken = QStringLiteral("任务统计数据有误，请稍后重试");

// The eight figures the section shows, each there and of its kind: a figure missing is no zero.
bool ecStsReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{
        {QStringLiteral("guideNum"), QStringLiteral("taskNum"), QStringLiteral("taskFinishNum"),
         QStringLiteral("contactPeopleNum"), QStringLiteral("paymentPeopleNum"), QStringLiteral("paymentNum"),
         QStringLiteral("needPaymentAmount"), QStringLiteral("paymentAmount")},
        {},
        {}};
    return QNModelShape::readable<ECShopGuideTaskStatistisModel>(data, needs);
}
} // namespace

ECShopGuideTaskStatistisViewModel::ECShopGuideTaskStatistisViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

// Rounding gives 2.5 as 2 and 3.5 as 4. The step through qint64 keeps large amounts in plain
// digits, where QString::number on a double would turn 1234567 into 1.23457e+06.
QString ECShopGuideTaskStatistisViewModel::amountText(const QString &sign, double amount)
{
    // printf's "%.f" rounds halves to even, as nearbyint does in the default rounding mode.
    return sign + QString::number(qint64(std::nearbyint(amount)));
}

QList<QVariantMap> ECShopGuideTaskStatistisViewModel::taskStatisArr() const
{
    // Bound by reference below, so it has to be declared first and live as long as m.
    const ECShopGuideTaskStatistisModel empty;
    const ECShopGuideTaskStatistisModel &m = taskStatistisModel ? *taskStatistisModel : empty;
    const auto row = [](const char *leftTitle, const QString &leftValue, const char *rightTitle, const QString &rightValue) {
        return QVariantMap{{QStringLiteral("leftTitle"), QString::fromUtf8(leftTitle)},
                           {QStringLiteral("leftValue"), leftValue},
                           {QStringLiteral("rightTitle"), QString::fromUtf8(rightTitle)},
                           {QStringLiteral("rightValue"), rightValue}};
    };
    return {row("导购人数", QString::number(m.guideNum), "支付人数", QString::number(m.paymentPeopleNum)),
            row("任务数", QString::number(m.taskNum), "支付单数", QString::number(m.paymentNum)),
            row("完成数", QString::number(m.taskFinishNum), "应收金额", amountText(currencySign, m.needPaymentAmount)),
            row("触达人数", QString::number(m.contactPeopleNum), "实收金额", amountText(currencySign, m.paymentAmount))};
}

int ECShopGuideTaskStatistisViewModel::numberOfRowsInSection(int, bool isShopper) const
{
    // The 4 is the length of taskStatisArr; a row added there has to be counted here too.
    return 4 + (isShopper ? 1 : 2);
}

void ECShopGuideTaskStatistisViewModel::insertPid(QVariantMap &params)
{
    bool ok = false;
    // Text that is empty or not a whole number leaves ok false, and the key is then left out and
    // not sent as 0.
    const qint64 pid = QNSessionParams::build(QNSessionParams::Pid).value(QStringLiteral("pid")).toString().toLongLong(&ok);
    if (ok)
        params.insert(QStringLiteral("pid"), pid);
}

QVariantMap ECShopGuideTaskStatistisViewModel::requestParams() const
{
    // These two keys are sent even when storeId is empty; the period keys appear only once a year
    // has been chosen.
    QVariantMap params{{QStringLiteral("storeId"), storeId}, {QStringLiteral("status"), taskStatus}};
    insertPid(params);
    ECStatisticsGuidePeriodParams::addPeriod(params, guideFiltrateModel, "startTime", "endTime");
    return params;
}

void ECShopGuideTaskStatistisViewModel::loadAppGuideTaskStatisticalDatacompleteBlock(SuccessBlock completeBlock,
                                                                                     MessageBlock errorBlock)
{
    // Taken before sending, so a second load makes this one stale at once, whichever answer
    // arrives first.
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECShopGuideTaskStatistisViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(AssessStoreApi), requestVCName(), requestParams(),
        [self, ticket, completeBlock, errorBlock](const QNResponse &response) {
            // A superseded answer calls neither block, so a caller must not count on one callback
            // per load.
            if (!self || !ticket.isLatest())
                return;
            if (!ecStsReadable(response.data)) {
                // The network layer saw a success: the section's own message, the figures shown kept.
                PZToastPresenter::makeToastWithMessage(kStsBroken);
                if (errorBlock)
                    errorBlock(QString());
                return;
            }
            // A new model replaces the old one, so whoever still holds the earlier pointer keeps
            // unchanged figures. It is set before the success block, which may read the rows
            // straight away.
            self->taskStatistisModel = std::make_shared<ECShopGuideTaskStatistisModel>(
                QNModelMapper::map<ECShopGuideTaskStatistisModel>(response.data.toObject()));
            if (completeBlock)
                completeBlock();
        },
        [self, ticket, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !ticket.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECShopGuideTaskStatistisViewModel.cpp"
