/*
 * Judges an edit of a price or stock field by building the text it would produce and testing that
 * text for format, length and add limit. priceEdit and stockEdit share one template, which accepts
 * the edit, refuses it, or shortens the inserted part until the result passes. The remaining
 * functions turn field texts into pending values, check distribution prices against their range
 * and choose placeholders. Nothing is kept between calls beyond the compiled patterns.
 */
#include "ECGoodsStockUpdateInputRules.h"

#include "ECGSStockPricesInputFilter.h"
#include "NSDecimalNumber_QNExtension.h"
#include "QNString.h"

#include <QRegularExpression>

#include <limits>

namespace {
using Outcome = ECGoodsStockUpdateInputRules::Outcome;

// The same formats as the inputs of goods creation; only the lengths and limits differ here.
const QRegularExpression &stockUpdatePricePattern()
{
    static const QRegularExpression pattern(ECGSStockPricesInputFilter::pattern(ECGSStockPricesInputFilter::Field::Price));
    return pattern;
}

const QRegularExpression &stockUpdateStockPattern()
{
    static const QRegularExpression pattern(ECGSStockPricesInputFilter::pattern(ECGSStockPricesInputFilter::Field::Stock));
    return pattern;
}


QString stockUpdateToast(const char *text)
{
    return QString::fromUtf8(text);
}

// Why a candidate text may not stand.
enum class StockUpdateFault { None, Pattern, Length, Limit };

// Format is tested before length because the judge tries a shorter insertion only for a length
// fault. "1234567890" gives Length, while "123456789.55" passes with nine digits before the point.
StockUpdateFault stockUpdatePriceFault(const QString &candidate)
{
    if (!stockUpdatePricePattern().match(candidate).hasMatch())
        return StockUpdateFault::Pattern;
    const qsizetype point = candidate.indexOf(u'.');
    const qsizetype integerDigits = point < 0 ? candidate.size() : point;
    return integerDigits > ECGoodsStockUpdateInputRules::kPriceIntegerDigits ? StockUpdateFault::Length
                                                                             : StockUpdateFault::None;
}

StockUpdateFault stockUpdateStockFault(const QString &candidate, std::optional<qint64> addMax)
{
    if (!stockUpdateStockPattern().match(candidate).hasMatch())
        return StockUpdateFault::Pattern;
    if (candidate.size() > ECGoodsStockUpdateInputRules::kStockDigits)
        return StockUpdateFault::Length;
    // The limit itself is allowed: with addMax 50, "50" passes and "51" gives Limit. The length
    // test above means at most six digits are read here.
    if (addMax && ECGoodsSkuItemModel::leadingDigits(candidate) > *addMax)
        return StockUpdateFault::Limit;
    return StockUpdateFault::None;
}

// The edit of `replacement` at the range, or as much of its start as may stand. `fault` judges
// a candidate text; `lead` is put before a candidate that starts with a point.
template<class Fault>
Outcome stockUpdateJudge(const QString &text, qsizetype location, qsizetype length, const QString &replacement,
                         Fault fault, bool zeroBeforePoint)
{
    // location is bounded first because length is bounded by what remains after it: in a
    // five-character text, location 7 and length 2 become 5 and 0.
    location = qBound<qsizetype>(0, location, text.size());
    length = qBound<qsizetype>(0, length, text.size() - location);
    // A deletion is accepted without judging the remaining text, so ".5" can stay in a price field
    // until pendingPrice completes it.
    if (replacement.isEmpty())
        return {Outcome::Kind::Accept, {}, 0, {}};
    const QString head = text.left(location);
    const QString tail = text.mid(location + length);
    const auto candidateWith = [&](const QString &inserted, qsizetype *caret) {
        QString candidate = head + inserted + tail;
        *caret = location + inserted.size();
        // A point typed into an empty price field gives "0.", and the caret moves from 1 to 2 to
        // stay behind the point.
        if (zeroBeforePoint && candidate.startsWith(u'.')) {
            candidate.prepend(u'0');
            ++*caret;
        }
        return candidate;
    };
    qsizetype caret = 0;
    const QString whole = candidateWith(replacement, &caret);
    const StockUpdateFault first = fault(whole);
    if (first == StockUpdateFault::None) {
        // Replace is needed only when a zero was added; otherwise the edit itself already produces
        // this text.
        if (whole == head + replacement + tail)
            return {Outcome::Kind::Accept, {}, 0, {}};
        return {Outcome::Kind::Replace, whole, caret, {}};
    }
    // A format fault refuses the whole insertion, without a toast and without trying a shorter
    // start: pasting "12a" does not leave "12".
    if (first == StockUpdateFault::Pattern)
        return {Outcome::Kind::Refuse, {}, 0, {}};
    const QString why = first == StockUpdateFault::Length ? stockUpdateToast("超出最大长度")
                                                          : stockUpdateToast("超出可修改数量");
    // Drops characters from the end of the insertion until the text passes. Pasting "999" after
    // "12345678" fails at eleven and ten digits, then gives "123456789" with the caret at 9 and
    // the toast. Keeping nothing is not tried, since that would delete the selection without
    // inserting anything.
    for (qsizetype keep = replacement.size() - 1; keep > 0; --keep) {
        const QString candidate = candidateWith(replacement.left(keep), &caret);
        if (fault(candidate) == StockUpdateFault::None)
            return {Outcome::Kind::Replace, candidate, caret, why};
    }
    return {Outcome::Kind::Refuse, {}, 0, why};
}

QString stockUpdateSmart(double value)
{
    return NSDecimalNumber_QNExtension::formatSmartDecimalNumber(QNDecimalNumber::fromDouble(value));
}
} // namespace

Outcome ECGoodsStockUpdateInputRules::priceEdit(const QString &text, qsizetype location, qsizetype length,
                                                const QString &replacement)
{
    // Two decimals close the field to insertions anywhere, before the point too; only a
    // deletion or typing over a selection changes it then.
    const qsizetype point = text.indexOf(u'.');
    // In "12.34" the point is at 2 and the size is 5, so 5 - 3 matches and the insertion is
    // refused. A selection has a length above 0 and goes on to the judge.
    if (length == 0 && !replacement.isEmpty() && point >= 0 && point == text.size() - 3)
        return {Outcome::Kind::Refuse, {}, 0, {}};
    return stockUpdateJudge(text, location, length, replacement, stockUpdatePriceFault, true);
}

Outcome ECGoodsStockUpdateInputRules::stockEdit(const QString &text, qsizetype location, qsizetype length,
                                                const QString &replacement, std::optional<qint64> addMax)
{
    return stockUpdateJudge(
        text, location, length, replacement,
        [addMax](const QString &candidate) { return stockUpdateStockFault(candidate, addMax); }, false);
}

qint64 ECGoodsStockUpdateInputRules::amountValue(const QString &text)
{
    return ECGoodsSkuItemModel::leadingDigits(text);
}

QString ECGoodsStockUpdateInputRules::pendingPrice(const QString &text)
{
    // The final point goes first, so a lone "." becomes an empty text; the other order would turn
    // it into "0".
    QString price = text.endsWith(u'.') ? text.chopped(1) : text;
    // A deletion may have left the point first (".5"): it is sent as the amount it stands for.
    if (price.startsWith(u'.'))
        price.prepend(u'0');
    return price;
}

QString ECGoodsStockUpdateInputRules::pendingStock(const ECGoodsSkuItemModel &sku, const QString &text,
                                                   bool distribution)
{
    const qint64 value = ECGoodsSkuItemModel::leadingDigits(text);
    // A bound replaces only an amount above it: reducing by "12" with 8 in stock gives "8". In
    // other cases the text passes unchanged.
    if (distribution && sku.moreLessIndex == ECGoodsSkuItemModel::kAdd && value > sku.supplierStockMax)
        return QString::number(sku.supplierStockMax);
    if (distribution && sku.moreLessIndex == ECGoodsSkuItemModel::kReduce && value > sku.availableStockNum)
        return QString::number(sku.availableStockNum);
    return text;
}

std::optional<QString> ECGoodsStockUpdateInputRules::distributionPriceRefusal(const ECGoodsSkuItemModel &sku,
                                                                              const QString &text)
{
    const double price = QNString::leadingDoubleValue(text);
    if (sku.priceInRange(price))
        return std::nullopt;
    const auto [minimum, maximum] = sku.priceRange();
    return QStringLiteral("该价格需在%1~%2内").arg(QNString::formatTwoDecimals(minimum), QNString::formatTwoDecimals(maximum));
}

ECGoodsStockUpdateInputRules::Placeholders ECGoodsStockUpdateInputRules::placeholders(const ECGoodsSkuItemModel &sku,
                                                                                      bool distribution)
{
    Placeholders shown{defaultStockPlaceholder(), QString()};
    if (distribution) {
        if (sku.moreLessIndex == ECGoodsSkuItemModel::kAdd)
            shown.stock = QStringLiteral("最多可增加%1").arg(sku.supplierStockMax);
        else if (sku.moreLessIndex == ECGoodsSkuItemModel::kReduce)
            shown.stock = QStringLiteral("最多可减少%1").arg(sku.availableStockNum);
        else
            shown.stock.clear();
        const auto [minimum, maximum] = sku.priceRange();
        // A range is shown only when both ends are above 0 and differ: 5 and 9 give a hint, 5 and
        // 5 leave the price placeholder empty.
        if (minimum > 0 && maximum > 0 && maximum > minimum)
            shown.price = stockUpdateSmart(minimum) + u'~' + stockUpdateSmart(maximum);
        return shown;
    }
    if (sku.isVirtualGoods()) {
        // Virtual goods without an add limit keep the default text; with one, only adding shows
        // the number.
        if (const std::optional<qint64> addMax = sku.couponAddMax()) {
            if (sku.moreLessIndex == ECGoodsSkuItemModel::kAdd)
                shown.stock = QStringLiteral("最多可增加%1").arg(*addMax);
            else if (sku.moreLessIndex == ECGoodsSkuItemModel::kReduce)
                shown.stock = QStringLiteral("请输入库存减少数量");
            else
                shown.stock.clear();
        }
    }
    return shown;
}
