#pragma once
// Amount texts of the wave chart's pop-over: yuan with a unit (元, 万元 from seven integer
// digits, 亿元 from nine), always two decimals with thousands separators. Amounts are worked
// as decimal text, never as binary floats, so 万 and 亿 keep exactly the digits they cut off
// at (rounding down). Independent of the user's locale. Stateless; any thread.

#include <QString>

class NSString_QNMoneyFormart
{
public:
    // "1.23亿元" for "123456789", "1,234.56万元" for "12345678", "99,999.50元" for "99999.5".
    // A text that is not a decimal number counts as 0.
    static QString qn_stringWithNumberString(const QString &numberString);
    // The value with two decimals (C rounding of the double) and a "," before every further
    // group of three integer digits; a minus sign stays in front of the digits.
    static QString addSeparatorForPrice(double price);
};
