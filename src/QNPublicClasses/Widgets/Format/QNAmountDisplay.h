#pragma once
// Styled price texts: a currency symbol, then one price or a range "min~max", each price split
// into its integer part, the point and its decimals, each piece in its own colour and font.
// Prices are texts as servers send them (the number at their start; 0 when there is none) and
// always show two decimals, printed as C's "%.2f" does in the C locale. Stateless; any thread.

#include "QNString.h"

#include <QColor>
#include <QVariant>

#include <optional>

class QNAmountDisplay
{
public:
    using AttributedString = QNString::AttributedString;
    using Font = QNString::Font;

    // "￥", separator "~", one colour; the medium face at 15 for symbol, integers and
    // separator, 10 for the point and the decimals.
    static AttributedString getPriceRangeWithMinPrice(const QVariant &minPrice, const QVariant &maxPrice,
                                                      const QColor &color);
    static AttributedString getPriceRangeWithSymbole(const QString &symbol, const QVariant &minPrice,
                                                     const QVariant &maxPrice, const QColor &color);
    // Empty (QNString::isEmpty) min and max show "0.00"; one empty shows the other; equal values
    // show min once; otherwise min, separator (empty: "~"), max, in the order given.
    static AttributedString getPriceRangeWithCurrencySymbol(const QString &currencySymbol,
                                                            const QColor &currencySymbolColor,
                                                            const Font &currencySymbolFont, const QVariant &minPrice,
                                                            const QVariant &maxPrice, const QColor &integerColor,
                                                            const Font &integerFont, const QColor &decimalColor,
                                                            const Font &decimalFont, const QString &sepSymbols,
                                                            const QColor &sepSymbolsColor, const Font &sepSymbolsFont);
    // One price: integer part (with its minus sign) in the integer style, "." and the decimals
    // in the decimal style; nothing for an empty price.
    static std::optional<AttributedString> formatPrice(const QVariant &price, const QColor &integerColor,
                                                       const Font &integerFont, const QColor &decimalColor,
                                                       const Font &decimalFont);
    // The text in one colour and font; nothing for an empty text.
    static std::optional<AttributedString> getNSMutableAttributedString(const QVariant &text, const QColor &color,
                                                                        const Font &font);
};
