/*
 * Requests express and city traces and turns their answers into the step list and key rows that
 * the pages show. Both loads draw a ticket from the same m_requests, drop outdated answers, check
 * the shape of the data and only then apply it. Applying replaces the steps first and rebuilds the
 * rows after, and the success block runs last, so it finds everything updated. The row builders
 * read the caller's fields and cityLogisticsModel at that moment, so the city answer has to be
 * stored before they run.
 */
#include "ECLoadLogisticsViewModel.h"

#include "ECCurrencySetting.h"
#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <charconv>

namespace {
const char *const kTraceMalformedMessage = "物流信息加载失败，请稍后重试";

// An answer that carries no data object cannot be read as a trace; the request layer showed
// nothing for it (it succeeded), so the message is shown here.
void traceShowMalformed()
{
    QNSVP::showSVPWithType(2, QString::fromUtf8(kTraceMalformedMessage), 2, true, nullptr);
}

// A fee as the fee text writes it: whole cents, with as few decimals as the value needs ("5",
// "5.5", "5.25"); printed without the user's locale.
QString traceFeeText(qint64 cents)
{
    // Negating the lowest qint64 would overflow, so 1 is added before the negation and given back
    // as unsigned: -550 becomes 549, then 550.
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    char buffer[32];
    // The quotient has at most 17 digits, so the buffer cannot run out and the result needs no
    // error check.
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 100);
    QString text = QString::fromLatin1(buffer, int(done.ptr - buffer));
    const quint64 fraction = magnitude % 100;
    // The tens digit is written even when it is 0, the last digit only when it is not: 505 gives
    // "5.05", 550 gives "5.5", 500 gives "5".
    if (fraction != 0) {
        text += QLatin1Char('.');
        text += QLatin1Char(char('0' + fraction / 10));
        if (fraction % 10 != 0)
            text += QLatin1Char(char('0' + fraction % 10));
    }
    // The sign comes from the input, not the quotient: -50 has 0 whole units and still reads
    // "-0.5".
    return negative ? QLatin1Char('-') + text : text;
}

// An absent fee is written as a dash after the currency sign, which keeps it apart from a real 0.
QString traceFee(const QString &sign, const std::optional<QNMoney> &fee)
{
    return sign + (fee ? traceFeeText(fee->cents()) : QStringLiteral("-"));
}

// The two ends of a range differ: compared in cents, an absent end counting as 0.
bool traceRangeDiffers(const std::optional<QNMoney> &low, const std::optional<QNMoney> &high)
{
    // An absent low end with a high end of 0 is therefore no range, while absent and 500 cents is
    // one and reads "-" to "5", each with its sign.
    return low.value_or(QNMoney()) != high.value_or(QNMoney());
}

void traceInsertPresent(QVariantMap &body, const char *key, const QString &value)
{
    // Only a null string is left out; one set to "" is sent as an empty value.
    if (!value.isNull())
        body.insert(QString::fromLatin1(key), value);
}
} // namespace

ECLoadLogisticsViewModel::ECLoadLogisticsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QList<ECLogisticsModel> ECLoadLogisticsViewModel::steps() const
{
    QList<ECLogisticsModel> list;
    list.reserve(dataList().size());
    // The cast is unchecked, so dataList may hold nothing but ECLogisticsModel rows, which is what
    // applySteps puts there. The steps are copied, so changes to the returned list do not reach
    // the rows.
    for (const QNBaseModelPtr &row : dataList())
        list.append(*std::static_pointer_cast<ECLogisticsModel>(row));
    return list;
}

std::shared_ptr<ECLogisticsModel> ECLoadLogisticsViewModel::stepAt(int row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The pointer shares ownership: a holder keeps its step alive after a later load has replaced
    // dataList, though it is then no longer a row of the list.
    return std::static_pointer_cast<ECLogisticsModel>(dataList().at(row));
}

void ECLoadLogisticsViewModel::applySteps(const QList<ECLogisticsModel> &steps)
{
    QList<QNBaseModelPtr> rows;
    rows.reserve(steps.size());
    // Each step becomes an object of its own, so a height cached on a row does not reach the list
    // the steps came from, such as cityLogisticsModel.actionList.
    for (const ECLogisticsModel &step : steps)
        rows.append(std::make_shared<ECLogisticsModel>(step));
    setDataList(rows);
}

QList<ECLogisticsModel> ECLoadLogisticsViewModel::readSteps(const QJsonArray &items)
{
    QList<ECLogisticsModel> steps;
    steps.reserve(items.size());
    for (const QJsonValue &item : items) {
        // As the mapper: entries that are not objects are no steps.
        if (!item.isObject())
            continue;
        const QJsonObject json = item.toObject();
        ECLogisticsModel step;
        // The text under "content", else under "actionName" (city traces); a key holding a value
        // of the wrong kind still wins and leaves the text empty.
        QJsonValue content = json.value(QLatin1StringView("content"));
        if (QNJsonRead::absent(content))
            content = json.value(QLatin1StringView("actionName"));
        if (!QNJsonRead::absent(content))
            QNJsonRead::read(content, step.content);
        // Here and below, an absent key leaves the field as a new step has it.
        const QJsonValue time = json.value(QLatin1StringView("time"));
        if (!QNJsonRead::absent(time))
            QNJsonRead::read(time, step.time);
        const QJsonValue actionTime = json.value(QLatin1StringView("actionTime"));
        if (!QNJsonRead::absent(actionTime))
            QNJsonRead::read(actionTime, step.actionTime);
        const QJsonValue cellHeight = json.value(QLatin1StringView("cellHeight"));
        if (!QNJsonRead::absent(cellHeight))
            QNJsonRead::read(cellHeight, step.cellHeight);
        // Skipped entries leave no gap: an object, a number and an object give two steps, the last
        // at row 1, so a row can differ from its index in the answer.
        steps.append(std::move(step));
    }
    return steps;
}

void ECLoadLogisticsViewModel::takeExpressData(const QJsonObject &data)
{
    // A missing itemList reads as an empty array and clears the steps. The city model and
    // cityKeyValues are not touched by an express answer.
    applySteps(readSteps(data.value(QStringLiteral("itemList")).toArray()));
    loadKeyValuesArray(false);
}

void ECLoadLogisticsViewModel::takeCityData(const QJsonObject &data)
{
    // Must come first: the steps and both sets of rows below are taken from this model.
    cityLogisticsModel = QNModelMapper::map<ECCityLogisticsModel>(data);
    applySteps(cityLogisticsModel.actionList);
    loadKeyValuesArray(true);
    loadCityKeyValuesArray();
}

QVariantMap ECLoadLogisticsViewModel::expressParameters() const
{
    QVariantMap body;
    traceInsertPresent(body, "deliveryNo", deliveryNo);
    traceInsertPresent(body, "deliveryCompanyCode", deliveryCompanyCode);
    // The two interfaces spell their "latest only" flag differently; each gets its own.
    if (isNewInterface) {
        body.insert(QStringLiteral("isQueryLatest"), qint64(0));
        traceInsertPresent(body, "orderNo", orderNo);
        traceInsertPresent(body, "phoneNo", phoneNo);
        traceInsertPresent(body, "channelCode", channelCode);
    } else {
        body.insert(QStringLiteral("isQueryLastest"), false);
    }
    return body;
}

void ECLoadLogisticsViewModel::logisticsDetailSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // The counter is shared with the city load, so starting either load outdates an answer still
    // awaited by the other.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECLoadLogisticsViewModel> self(this);
    auto success = [self, generation, successBlock, errorBlock](const QNResponse &response) {
        if (!self || !generation.isLatest())
            return;
        // A waybill the carrier has no steps for answers without any; steps that are there are
        // records (their texts are shown as written, markup and all).
        const QJsonValue stepList = response.data.toObject().value(QStringLiteral("itemList"));
        // The check runs before anything is stored, so a rejected answer leaves the old trace in
        // place. A missing itemList passes; one whose rows do not fit the step model does not.
        if (!response.data.isObject()
            || !QNModelShape::optionalRowsFit(stepList, ECLogisticsModel::staticMetaObject)) {
            traceShowMalformed();
            if (errorBlock)
                errorBlock(QString::fromUtf8(kTraceMalformedMessage));
            return;
        }
        self->takeExpressData(response.data.toObject());
        if (successBlock)
            successBlock(self->steps());
    };
    auto fail = [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
        // An outdated failure is dropped too, or it would report an error over a newer load.
        if (!self || !generation.isLatest())
            return;
        if (errorBlock)
            errorBlock(response.message);
    };
    // Both routes share the two handlers, so their answers must have the same form, with the steps
    // under itemList.
    if (isNewInterface)
        ECService::postWithLumexorUrl(QString::fromLatin1(ExpressInfoApiName), requestVCName(), expressParameters(),
                                      success, fail);
    else
        ECService::postWithUrl(QString::fromLatin1(LogisticsInfoPath), requestVCName(), expressParameters(), success,
                               fail);
}

void ECLoadLogisticsViewModel::cityLogisticsDetailSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECLoadLogisticsViewModel> self(this);
    QVariantMap body;
    // deliveryNo is the only field sent; isNewInterface and the other express fields play no part
    // in a city load.
    traceInsertPresent(body, "deliveryOrderNo", deliveryNo);
    ECService::postWithUrl(
        QString::fromLatin1(CityDeliveryDetailPath), requestVCName(), body,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // The company is what every city delivery names, a rider or not; the fees are the
            // amounts the page offers tips within. Texts are shown as written, markup and all.
            static const QNModelShape::Needs needs{
                {QStringLiteral("deliveryCompanyName")},
                {QStringLiteral("minDeliveryFee"), QStringLiteral("maxDeliveryFee"), QStringLiteral("minTipFee"),
                 QStringLiteral("maxTipFee"), QStringLiteral("tipFee")},
                {}};
            // Runs before takeCityData, so an unreadable answer leaves cityLogisticsModel and the
            // lists unchanged.
            if (!QNModelShape::readable<ECCityLogisticsModel>(response.data, needs)) {
                traceShowMalformed();
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kTraceMalformedMessage));
                return;
            }
            self->takeCityData(response.data.toObject());
            if (successBlock)
                successBlock(self->steps());
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECLoadLogisticsViewModel::loadKeyValuesArray(bool isCity)
{
    // Returns before the clearing, so rows built by an earlier load stay when showDelivery is off.
    if (!showDelivery)
        return;
    keyValues.clear();
    if (isCity) {
        key(QStringLiteral("物流公司"), cityLogisticsModel.deliveryCompanyName, QString());
        key(QStringLiteral("物流单号"), deliveryNo, QString());
        key(QStringLiteral("骑手姓名"), cityLogisticsModel.deliveryStaffName, QString());
        // The one row typed "tel"; the null types around it become "show" in key().
        key(QStringLiteral("骑手电话"), cityLogisticsModel.deliveryStaffPhoneNum, QStringLiteral("tel"));
    } else {
        // An express answer is not asked for the company's name; it comes from the caller's field.
        key(QStringLiteral("物流公司"), deliveryCompanyName, QString());
        key(QStringLiteral("物流单号"), deliveryNo, QString());
    }
    // Done after all the rows are in, because empty values are skipped and the last row varies:
    // without a rider, the waybill row is the one that loses its line.
    if (!keyValues.isEmpty())
        keyValues.last()->showUnderLine = false;
}

void ECLoadLogisticsViewModel::key(const QString &key, const QString &value, const QString &type)
{
    if (QNString::isEmpty(value))
        return;
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    // Only a null type gets the default; an empty one is passed on as it is.
    row->setType(type.isNull() ? QStringLiteral("show") : type);
    row->showUnderLine = true;
    keyValues.append(row);
}

void ECLoadLogisticsViewModel::loadCityKeyValuesArray()
{
    // Rebuilt whatever showDelivery says, and the last row keeps its underline, unlike in
    // keyValues.
    cityKeyValues.clear();
    const QString show = QStringLiteral("show");
    // Without a delivery time or company the row is missing and those after it move up, so
    // positions are not fixed.
    configModelWithKey(QStringLiteral("配送时间"), expectDeliveryTime, show, 0);
    configModelWithKey(QStringLiteral("配送公司"), cityLogisticsModel.deliveryCompanyName, show, 0);
    configModelWithKey(QStringLiteral("当前预计物流送费"), getTipsString(), show, 0);
    // The value is a prompt, not an amount. It is never empty, so this row is present in every
    // rebuild and is told apart by TipEntryStyle.
    configModelWithKey(QStringLiteral("加小费"), QStringLiteral("请输入小费金额，加快商家接单率"), show, TipEntryStyle);
}

// With the sign "￥", delivery fees of 550 and 590 cents and both tips at 100, the text is "基础运费
// ￥5.5~￥5.9，小费 ￥1"; with no fees at all it is "基础运费 ￥-，小费 ￥-". It is never empty, so its row is
// never skipped.
QString ECLoadLogisticsViewModel::getTipsString() const
{
    const QString sign = ECCurrencySetting::sharedmanager().currencySign();
    const auto minDelivery = ECCityLogisticsModel::feeOf(cityLogisticsModel.minDeliveryFee);
    const auto maxDelivery = ECCityLogisticsModel::feeOf(cityLogisticsModel.maxDeliveryFee);
    const auto minTip = ECCityLogisticsModel::feeOf(cityLogisticsModel.minTipFee);
    const auto maxTip = ECCityLogisticsModel::feeOf(cityLogisticsModel.maxTipFee);
    // A range is written whenever its ends differ by a cent: 5.5 to 5.9 is a range.
    QString text = QStringLiteral("基础运费 ") + traceFee(sign, minDelivery);
    if (traceRangeDiffers(minDelivery, maxDelivery))
        text += QLatin1Char('~') + traceFee(sign, maxDelivery);
    text += QStringLiteral("，小费 ") + traceFee(sign, minTip);
    if (traceRangeDiffers(minTip, maxTip))
        text += QLatin1Char('~') + traceFee(sign, maxTip);
    return text;
}

void ECLoadLogisticsViewModel::configModelWithKey(const QString &key, const QString &value, const QString &type,
                                                  qint64 modelStyle)
{
    // The same skipping rule as key(), but for cityKeyValues and with a style for the row.
    if (QNString::isEmpty(value))
        return;
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    row->setType(type.isNull() ? QStringLiteral("show") : type);
    row->style = modelStyle;
    row->showUnderLine = true;
    cityKeyValues.append(row);
}

#include "moc_ECLoadLogisticsViewModel.cpp"
