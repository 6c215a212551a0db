#include "ECStatisticsShopGuideDetailViewModel.h"

#include "ECService.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "ECStatisticsShoppGuideViewModel.h"
#include "PZToastPresenter.h"
#include "QNModelShape.h"
#include "QNString.h"

#include <QPointer>

#include <cmath>

namespace {
// The page shows the guide's figures as sent: an answer without data, of another kind, with
// fields of the wrong kinds or markup in the texts shown is a broken answer. (An answer may
// leave any figure out: the page shows it blank.)
bool detailReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{
        {},
        {},
        {QStringLiteral("name"), QStringLiteral("storeName"), QStringLiteral("salesPerformanceAmount"),
         QStringLiteral("salesCommission"), QStringLiteral("openCardCommission"), QStringLiteral("rechargeCommission"),
         QStringLiteral("getFansCommission"), QStringLiteral("goodsCommission"), QStringLiteral("paymentPeopleNum"),
         QStringLiteral("paymentOrderNum"), QStringLiteral("needPaymentAmount"), QStringLiteral("averageCustomerPrice")}};
    return QNModelShape::readable<ECStatisticsShoppGuideModel>(data, needs);
}
} // namespace

ECStatisticsShopGuideDetailViewModel::ECStatisticsShopGuideDetailViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

QString ECStatisticsShopGuideDetailViewModel::roundedRate(double rate)
{
    return QString::number(qint64(std::lround(rate)));
}

ECStatisticsShoppGuideCommonModelPtr ECStatisticsShopGuideDetailViewModel::commonModel(const QString &title, const QString &detail,
                                                                                     bool showArrow, quint64 type)
{
    auto row = std::make_shared<ECStatisticsShoppGuideCommonModel>();
    row->title = title;
    row->detail = detail;
    row->showArrow = showArrow;
    row->type = type;
    return row;
}

void ECStatisticsShopGuideDetailViewModel::setCustomDetailModel(const ECStatisticsShoppGuideModelPtr &model)
{
    m_detail = model;
    const ECStatisticsShoppGuideModel empty;
    const ECStatisticsShoppGuideModel &m = model ? *model : empty;
    // Read unsigned: a negative setting is none of the known ones (no target, no commission).
    m_type = quint64(m.shopGuideSetting);
    const bool commission = m_type == 0 || m_type == 1;
    const auto section = [](const QString &title, const QString &sub, bool show) {
        return QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("subDetail"), sub}, {QStringLiteral("show"), show}};
    };
    m_sections = {section(QString(), QString(), false), section(QStringLiteral("提成奖励"), QStringLiteral("提成方案"), commission),
                  section(QStringLiteral("业绩收入"), QString(), true), section(QStringLiteral("客户质量"), QString(), true),
                  section(QStringLiteral("服务目标"), QString(), true)};
    const QString unit = currencyName;
    const bool running = m.inThisCycle;
    const auto kind = [&](const char *title, const QString &amount) {
        return commonModel(QString::fromUtf8(title).arg(unit), running ? QStringLiteral("暂无数据") : amount, !running);
    };
    m_commission = {kind("业绩提成(%1)", m.salesCommission), kind("开卡提成(%1)", m.openCardCommission),
                    kind("充值提成(%1)", m.rechargeCommission), kind("吸粉提成(%1)", m.getFansCommission),
                    commonModel(QStringLiteral("特殊商品提成(%1)").arg(unit), m.goodsCommission, true)};
    m_revenue = {commonModel(QStringLiteral("支付人数"), m.paymentPeopleNum, false),
                 commonModel(QStringLiteral("支付单数"), m.paymentOrderNum, true),
                 commonModel(QStringLiteral("应收金额(%1)").arg(unit), m.needPaymentAmount, false),
                 commonModel(QStringLiteral("业绩(%1)").arg(unit), m.salesPerformanceAmount, true)};
    m_quality = {commonModel(QStringLiteral("复购率(%)"), roundedRate(m.rePurchasePeopleNumRate), false),
                 commonModel(QStringLiteral("客单价(%1/人)").arg(unit), m.averageCustomerPrice, false),
                 commonModel(QStringLiteral("连带率(单/件)"), roundedRate(m.relateRate), false),
                 commonModel(QStringLiteral("平均折扣(折)"), roundedRate(m.discountRate), false)};
    const auto done = [](const QString &v) { return QNString::isEmpty(v) ? QStringLiteral("0") : v; };
    const auto progress = [&](const char *title, const char *colour, double scal, const QString &text, const QString &d,
                              const QString &g) {
        return ECStatisticsShoppGuideViewModel::addProgress(QString::fromUtf8(title), scal, QString::fromLatin1(colour), text, {d, g});
    };
    const QString fans = done(m.getFansPeopleNum), fansGap = ECStatisticsShoppGuideViewModel::changeText(m.getGapFans);
    const QString cards = done(m.openCardNum), cardsGap = ECStatisticsShoppGuideViewModel::changeText(m.openCardGapNum);
    const QString recharge = done(m.recharge), rechargeGap = ECStatisticsShoppGuideViewModel::changeText(m.rechargeGapAmount);
    m_progress = {progress("吸粉", "2589FF", m.getFansCompleteRate, QStringLiteral("完成吸粉%1人   还差%2人").arg(fans, fansGap), fans, fansGap),
                  progress("开卡", "00C9A9", m.openCardCompleteRate, QStringLiteral("完成开卡%1人   还差%2人").arg(cards, cardsGap), cards, cardsGap),
                  progress("充值", "FFBB13", m.rechargeRate, QStringLiteral("完成充值%1%2   还差%3%4").arg(recharge, unit, rechargeGap, unit),
                           recharge, rechargeGap)};
}

QStringList ECStatisticsShopGuideDetailViewModel::desArray() const
{
    if (!m_detail)
        return {};
    switch (trendSection) {
    case 1: return m_detail->royaltyAwardDesc;
    case 2: return m_detail->achievementDesc;
    case 3: return m_detail->customerQualityDesc;
    case 4: return m_detail->serviceClientDesc;
    default: return {};
    }
}

int ECStatisticsShopGuideDetailViewModel::numberOfRowsInSection(int section) const
{
    const bool show = m_sections.value(section).value(QStringLiteral("show")).toBool();
    switch (section) {
    case 0: return 1;
    case 1: return show ? int(m_commission.size()) : 0;
    case 2: return show ? int(m_revenue.size()) : 0;
    case 3: return show ? int(m_quality.size()) : 0;
    case 4: return show && !m_progress.isEmpty() ? int(m_progress.size()) + 2 : 0;
    default: return 0;
    }
}

QVariantMap ECStatisticsShopGuideDetailViewModel::requestParams() const
{
    QVariantMap params = ECStatisticsGuidePeriodParams::performanceParams(guideFiltrateModel);
    if (!guideWid.isEmpty())
        params.insert(QStringLiteral("guiderWid"), guideWid);
    return params;
}

void ECStatisticsShopGuideDetailViewModel::guidePerformDetailSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECStatisticsShopGuideDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(PerformDetailPath), requestVCName(), requestParams(),
        [self, ticket, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !ticket.isLatest())
                return;
            self->m_unreadable = !detailReadable(response.data);
            if (self->m_unreadable) {
                // The network layer saw a success and told nothing: the page's own message.
                PZToastPresenter::makeToastWithMessage(QStringLiteral("导购业绩明细数据有误，请稍后重试"));
                if (errorBlock)
                    errorBlock(QStringLiteral("导购业绩明细数据有误，请稍后重试"));
                return;
            }
            self->setCustomDetailModel(ECStatisticsShoppGuideModel::modelWithJson(response.data, self->sceneType));
            if (successBlock)
                successBlock();
        },
        [self, ticket, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !ticket.isLatest())
                return;
            self->m_unreadable = false;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECStatisticsShopGuideDetailViewModel.cpp"
