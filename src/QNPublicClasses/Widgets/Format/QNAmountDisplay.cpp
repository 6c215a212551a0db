/*
 * Builds a price text piece by piece, each piece adding its characters and an attribute that
 * covers them. The two shorter range functions only fill in symbol, fonts and separator and pass
 * on to getPriceRangeWithCurrencySymbol, which decides whether one price or two are shown. Each
 * price is formatted on its own by formatPrice, with locations counted from its own start, and
 * then moved into place by amountAppend.
 */
#include "QNAmountDisplay.h"

namespace {

void amountAppend(QNString::AttributedString &target, const QNString::AttributedString &piece)
{
    // Taken before the string grows, since the piece's locations must shift by the old length.
    // After "￥", the pieces of "12.50" at 0, 2 and 3 move to 1, 3 and 4.
    const qsizetype offset = target.string.size();
    target.string += piece.string;
    for (QNString::Attribute attribute : piece.attributes) {
        attribute.location += offset;
        target.attributes.append(attribute);
    }
}

void amountAppendText(QNString::AttributedString &target, const QString &text, const QColor &color,
                      const QNString::Font &font)
{
    // No characters, no attribute: an attribute of length 0 is never added here.
    if (text.isEmpty())
        return;
    QNString::Attribute attribute;
    attribute.location = target.string.size();
    attribute.length = text.size();
    attribute.color = color;
    attribute.font = font;
    target.string += text;
    target.attributes.append(attribute);
}

// Reads numeric variants directly; any other type goes through its text, of which the number at
// the start counts.
double amountValue(const QVariant &price)
{
    if (price.typeId() == QMetaType::Double || price.typeId() == QMetaType::Int
        || price.typeId() == QMetaType::LongLong || price.typeId() == QMetaType::Float)
        return price.toDouble();
    return QNString::leadingDoubleValue(price.toString());
}

// The medium face of the design: the app's one text font (Noto Sans CJK) at its regular weight.
QNString::Font amountMediumFont(double size)
{
    return QNString::Font{size, false};
}

} // namespace

QNString::AttributedString QNAmountDisplay::getPriceRangeWithMinPrice(const QVariant &minPrice, const QVariant &maxPrice,
                                                                      const QColor &color)
{
    return getPriceRangeWithSymbole(QStringLiteral("￥"), minPrice, maxPrice, color);
}

// One colour serves all pieces; only the smaller font sets the point and the decimals apart.
QNString::AttributedString QNAmountDisplay::getPriceRangeWithSymbole(const QString &symbol, const QVariant &minPrice,
                                                                     const QVariant &maxPrice, const QColor &color)
{
    const Font large = amountMediumFont(15);
    const Font small = amountMediumFont(10);
    return getPriceRangeWithCurrencySymbol(symbol, color, large, minPrice, maxPrice, color, large, color, small,
                                           QStringLiteral("~"), color, large);
}

QNString::AttributedString QNAmountDisplay::getPriceRangeWithCurrencySymbol(
    const QString &currencySymbol, const QColor &currencySymbolColor, const Font &currencySymbolFont,
    const QVariant &minPrice, const QVariant &maxPrice, const QColor &integerColor, const Font &integerFont,
    const QColor &decimalColor, const Font &decimalFont, const QString &sepSymbols, const QColor &sepSymbolsColor,
    const Font &sepSymbolsFont)
{
    AttributedString result;
    // Without a symbol the text starts with the price itself.
    if (!QNString::isEmpty(currencySymbol))
        amountAppendText(result, currencySymbol, currencySymbolColor, currencySymbolFont);
    // Shared by all branches below; a price that formatPrice turns down adds nothing.
    const auto price = [&](const QVariant &value) {
        if (const auto piece = formatPrice(value, integerColor, integerFont, decimalColor, decimalFont))
            amountAppend(result, *piece);
    };
    const bool minEmpty = QNString::isEmpty(minPrice);
    const bool maxEmpty = QNString::isEmpty(maxPrice);
    if (minEmpty && maxEmpty) {
        // Passed through the same formatting as a real price, so the zero gets the integer and
        // decimal styles too.
        price(QStringLiteral("0.00"));
    } else if (maxEmpty) {
        price(minPrice);
    } else if (minEmpty) {
        // The emptiness checks come before the comparison because amountValue reads a missing
        // price as 0, which would otherwise show up as one end of a range.
        price(maxPrice);
    } else if (amountValue(minPrice) == amountValue(maxPrice)) {
        // Compared as numbers, not as texts, so "5" and "5.00" count as one price. The order is
        // not checked: a minimum above the maximum is shown as given.
        price(minPrice);
    } else {
        price(minPrice);
        const QString separator = QNString::isEmpty(sepSymbols) ? QStringLiteral("~") : sepSymbols;
        if (const auto piece = getNSMutableAttributedString(separator, sepSymbolsColor, sepSymbolsFont))
            amountAppend(result, *piece);
        price(maxPrice);
    }
    return result;
}

// Rounds to two decimals first and splits the text afterwards, so a carry reaches the integer
// part: 9.999 is split as "10", "." and "00".
std::optional<QNString::AttributedString> QNAmountDisplay::formatPrice(const QVariant &price, const QColor &integerColor,
                                                                       const Font &integerFont,
                                                                       const QColor &decimalColor,
                                                                       const Font &decimalFont)
{
    if (QNString::isEmpty(price))
        return std::nullopt;
    // A double printed as C's "%.2f" does (0.125 gives 0.12), never with a decimal comma.
    const QString text = QNString::formatTwoDecimals(amountValue(price));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // The minus sign stays with the integer part, so -3.5 gives "-3", "." and "50".
    const QString integer = point < 0 ? text : text.left(point);
    const QString decimals = point < 0 ? QString() : text.mid(point + 1);
    AttributedString result;
    amountAppendText(result, integer, integerColor, integerFont);
    amountAppendText(result, QStringLiteral("."), decimalColor, decimalFont);
    amountAppendText(result, decimals, decimalColor, decimalFont);
    return result;
}

// Takes a variant, so a number can be styled as well, by its own text and without price
// formatting.
std::optional<QNString::AttributedString> QNAmountDisplay::getNSMutableAttributedString(const QVariant &text,
                                                                                        const QColor &color,
                                                                                        const Font &font)
{
    if (QNString::isEmpty(text))
        return std::nullopt;
    AttributedString result;
    amountAppendText(result, text.toString(), color, font);
    return result;
}
