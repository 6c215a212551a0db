/*
 * Handles the editing of one SKU's price: typed text is filtered, compared with the advised range
 * and shown as colours and a button state, then the price is sent and, after a lost answer, looked
 * up again. setScellModel has to come first, as it sets the bounds and the row that the other
 * steps use. Neither it nor textValidateChanged refreshes the colours, so resUIData must be called
 * after them. Saving sends editPrice and not the typed olrPrice, so editPrice must be set before.
 * Amounts are compared in cents and sent as text.
 */
#include "ECNRGoodsStockUpdateViewModel.h"

#include "ECNRGoodsDetailScellViewModel.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"
#include "PZThemeManager.h"
#include "QNHexColor.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNMoney.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

namespace {
const char *const kNrPriceDisabledHex = "2589FF4D";

QColor nrPriceTheme(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id));
}

QColor nrPriceDisabled()
{
    // A text that cannot be read as a colour gives an invalid QColor.
    return QNHexColor::colorWithHexString(QString::fromLatin1(kNrPriceDisabledHex)).value_or(QColor());
}

qint64 nrPriceBound(const QString &text)
{
    // A missing bound is kNoBound, which differs from a bound of 0: resUIData treats the two
    // differently.
    if (QNString::isEmpty(text))
        return ECNRGoodsStockUpdateViewModel::kNoBound;
    const std::optional<QNMoney> bound = QNMoney::fromText(text, QNMoney::serverRules());
    // A bound that is no amount (or below zero) bounds nothing.
    return bound && !bound->isNegative() ? bound->cents() : ECNRGoodsStockUpdateViewModel::kNoBound;
}

// Only digits and at most one point: the number tests also take signs, blanks and exponents,
// which are no price.
bool nrPriceOnlyDigitsAndPoint(const QString &text)
{
    // The comparison with '0' to '9' admits ASCII digits alone; QChar::isDigit would also take the
    // digits of other scripts. "1.2.3", "+5" and "1e3" fail here, while an empty text passes and
    // is left to the caller.
    int points = 0;
    for (const QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c < u'0' || c > u'9')
            return false;
    }
    return points <= 1;
}
} // namespace

ECNRGoodsStockUpdateViewModel::ECNRGoodsStockUpdateViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECNRGoodsStockUpdateViewModel::~ECNRGoodsStockUpdateViewModel() = default;

void ECNRGoodsStockUpdateViewModel::setScellModel(const ECNRGoodsDetailScellModelPtr &model)
{
    m_scellModel = model;
    // A null model removes both bounds, so nothing of the previous SKU's range remains.
    maxPrice = model ? nrPriceBound(model->adviseSalePriceMax) : kNoBound;
    minPrice = model ? nrPriceBound(model->adviseSalePriceMin) : kNoBound;
    const QString &sign = currencySign;
    const auto text = [](qint64 cents) { return QNMoney::fromCents(cents).toText(); };
    // The arg overload with several arguments fills all places in one pass, so text already
    // inserted is not searched for further places.
    if (minPrice != kNoBound && maxPrice != kNoBound)
        rangeStr = QStringLiteral("%1%2 ～ %3%4").arg(sign, text(minPrice), sign, text(maxPrice));
    else if (minPrice != kNoBound)
        rangeStr = QStringLiteral("%1%2 ～ %3 ∞").arg(sign, text(minPrice), sign);
    else if (maxPrice != kNoBound)
        // "0" follows the sign directly: written out, as "%10" would read as a tenth argument.
        rangeStr = sign + QStringLiteral("0 ～ ") + sign + text(maxPrice);
    else
        rangeStr = QStringLiteral("无");
}

bool ECNRGoodsStockUpdateViewModel::textValidateChanged(const QString &text)
{
    if (text == olrPrice)
        return false;
    // Deleting the point of "0." leaves "0", which reSetMoney would turn straight back into "0.".
    // Clearing the text here is what lets the user delete it.
    if (olrPrice == QLatin1String("0.") && text == QLatin1String("0")) {
        olrPrice.clear();
        return true;
    }
    const QString normalised = reSetMoney(text);
    // A refused text leaves olrPrice at the last accepted one.
    if (validateMoney(normalised))
        olrPrice = normalised;
    // True means that the text differed from the stored one, not that it was accepted; the caller
    // has to read olrPrice for the result.
    return true;
}

// Completes a text that starts a decimal: "0" becomes "0." and ".5" becomes "0.5". Runs before
// validateMoney, which therefore judges the completed text.
QString ECNRGoodsStockUpdateViewModel::reSetMoney(const QString &text)
{
    if (text.isEmpty())
        return text;
    if (text == QLatin1String("0"))
        return QStringLiteral("0.");
    if (text.startsWith(QLatin1Char('.')))
        return QStringLiteral("0%1").arg(text);
    return text;
}

bool ECNRGoodsStockUpdateViewModel::validateMoney(const QString &text)
{
    // Empty is accepted so that the field can be cleared; resUIData then disables saving.
    if (text.isEmpty())
        return true;
    // Nine characters pass, as in 999999999; a tenth is refused with a toast. The refusals below
    // are silent.
    if (text.size() >= 10) {
        QNSVP::showSVPWithType(2, QStringLiteral("最多输入999999999"), 2, true, nullptr);
        return false;
    }
    // Refuses "000" and "00.5", while "0.5" passes.
    if (text.size() >= 3 && text.at(0) == u'0' && text.at(1) == u'0')
        return false;
    if (!nrPriceOnlyDigitsAndPoint(text) || !(QNString::isPureInt(text) || QNString::isPureFloat(text)))
        return false;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // At most two decimals: "12.34" has 5 - 2 - 1 = 2 and passes, "12.345" has 3 and fails.
    if (point >= 0 && text.size() - point - 1 >= 3)
        return false;
    return true;
}

void ECNRGoodsStockUpdateViewModel::resUIData()
{
    const QColor neutral = nrPriceTheme("kMain_four");
    const QColor black(Qt::black);
    const QColor marked = nrPriceTheme("kAssist_one");
    // Sets the four values together, so no branch below can leave a colour of the previous state
    // behind.
    const auto apply = [this](const QColor &range, const QColor &symbol, const QColor &save, bool enabled) {
        rangePriceColor = range;
        moneySymbolColor = symbol;
        saveBtnBGColor = save;
        saveBtnEnable = enabled;
    };
    // Without a lower bound the price is held against 0.
    const qint64 lower = minPrice == kNoBound ? 0 : minPrice;
    const bool noUpper = maxPrice == kNoBound;
    const qint64 value = QNMoney::fromServerText(olrPrice).cents();
    // No range at all, or one of 0 to 0, allows no saving whatever was typed. This must come
    // before the noUpper test, which would otherwise enable the button when both bounds are
    // missing.
    if ((minPrice == kNoBound && maxPrice == kNoBound) || (minPrice == 0 && maxPrice == 0)) {
        apply(neutral, black, nrPriceDisabled(), false);
    } else if (olrPrice.isEmpty() || value < lower) {
        apply(neutral, black, nrPriceDisabled(), false);
    } else if (noUpper || value <= maxPrice) {
        apply(neutral, black, nrPriceTheme("kMain_one"), true);
    } else {
        apply(marked, marked, nrPriceDisabled(), false);
    }
}

// Without a model the ids and the original price are 0; saveStockAndPriceSuccessBlock returns
// before it would send such a body.
QVariantMap ECNRGoodsStockUpdateViewModel::updatePriceParams() const
{
    const qint64 skuId = m_scellModel ? m_scellModel->skuId : 0;
    const qint64 goodsId = m_scellModel ? m_scellModel->goodsId : 0;
    const qint64 original = m_scellModel ? m_scellModel->salePrice : 0;
    const QVariantMap entry{{QStringLiteral("skuId"), skuId},
                            {QStringLiteral("originalPrice"), QNMoney::fromCents(original).toText()},
                            {QStringLiteral("salePrice"), QNMoney::fromCents(editPrice).toText()}};
    return {{QStringLiteral("goodsId"), goodsId},
            {QStringLiteral("updateStorePrice"), 1},
            {QStringLiteral("skuList"), QVariantList{entry}}};
}

void ECNRGoodsStockUpdateViewModel::saveStockAndPriceSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // A call during a running save, or without a SKU, returns without calling either block.
    if (m_saving || !m_scellModel)
        return;
    m_saving = true;
    QPointer<ECNRGoodsStockUpdateViewModel> self(this);
    // A copy, so that the row later gets the price that was sent even if editPrice changes while
    // the request runs.
    const qint64 sent = editPrice;
    const QVariantMap params = updatePriceParams();
    // QJsonObject keeps its keys sorted, so equal parameters give equal bytes and a repeated save
    // is recognised as the same change.
    const QByteArray key = QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
    m_action.sendsBody(key);
    // The recorded body is bytes here, so the price is kept apart for rereadPrice to compare with.
    m_sentPrice = sent;
    ECChangeRequest::postWithLumexorUrl(
        UpdatePriceApiName, requestVCName(), m_action.requestId(), params,
        [self, sent, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_saving = false;
            // Settled before the refusal test, because a refusal is an answer too: the next
            // attempt is a new change.
            self->m_action.settle();
            // A success envelope whose data says it did not happen is a failure.
            if (ECOrderOpReply::refused(response)) {
                if (errorBlock)
                    errorBlock(ECOrderOpReply::failureText(response, QStringLiteral("修改失败，请稍后重试")));
                return;
            }
            // The row is shared with whoever passed it in, so its holders see the new price
            // without loading again.
            if (self->m_scellModel)
                self->m_scellModel->salePrice = sent;
            if (successBlock)
                successBlock(QStringLiteral("修改成功"));
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            self->m_saving = false;
            // A lost answer leaves the action open, so sending the same price again keeps its
            // request id.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_action.settle();
            self->lastFailure = response;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECNRGoodsStockUpdateViewModel::rereadPrice(ECChangeRequest::FoundBlock found)
{
    // found must not be empty, as it is called without a test here and in the callbacks.
    if (!m_scellModel) {
        found(ECChangeRequest::Found::Unknown);
        return;
    }
    QPointer<ECNRGoodsStockUpdateViewModel> self(this);
    const qint64 skuId = m_scellModel->skuId;
    ECService::postWithLumexorUrl(
        QStringLiteral("VAVIrezorir.goods.querySkuListWithPage"), requestVCName(),
        {{QStringLiteral("pageIndex"), 1},
         {QStringLiteral("pageSize"), 50},
         {QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("goodsId"), m_scellModel->goodsId}}}},
        false,
        [self, skuId, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The same test as for the SKU list: a page that fails it proves nothing about the
            // price.
            if (!ECNRGoodsDetailScellViewModel::skuPageReadable(response.data)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            const QJsonArray rows = response.data.toObject().value(QStringLiteral("pageList")).toArray();
            for (const QJsonValue &row : rows) {
                const auto sku = QNModelMapper::map<ECNRGoodsDetailScellModel>(row.toObject());
                if (sku.skuId != skuId)
                    continue;
                // Both are in cents, so the comparison is exact. The row takes the price only when
                // it matches; with NotMade it keeps the one it had.
                const bool made = sku.salePrice == self->m_sentPrice;
                if (made && self->m_scellModel)
                    self->m_scellModel->salePrice = sku.salePrice;
                found(made ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
                return;
            }
            // The SKU is not among the rows read, so whether the change was made stays open.
            found(ECChangeRequest::Found::Unknown);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

#include "moc_ECNRGoodsStockUpdateViewModel.cpp"
