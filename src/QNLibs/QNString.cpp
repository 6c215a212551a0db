/*
 * Turns loosely typed text, amounts and time stamps into strings ready to show, and checks what a
 * user typed. The helpers in the unnamed namespace do the groundwork: lenient scanners read a
 * number from the start of a text, fixed2 prints two decimals, and the money and validation
 * methods build on them. Styled texts carry a list of attribute ranges over one plain string,
 * where a later range overrides an earlier one. Stamps pass through intervalScal, which tells
 * seconds from milliseconds, before they become local dates. The only state kept between calls is
 * the last converted date format, held without a lock, so the calls that format by pattern belong
 * on one thread.
 */
#include "QNString.h"

#include "QNDate.h"
#include "QNHexColor.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

const QChar kCurrencySign(0xFFE5);  // ￥, the full-width yen sign
const QChar kFullWidthPlus(0xFF0B); // ＋

// An invalid pattern matches nothing, so it gives false. The wrapper also tightens a pattern that
// ends in "$": alone that would accept a trailing line break, the wrapped form does not.
bool matchesWhole(const QString &text, const QString &pattern)
{
    // The whole text must match, anchored or not. Compiled per call: validators run on form
    // submission, not in loops.
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(text).hasMatch();
}

// Narrower than QChar::isDigit, which also accepts the digits of other scripts. The scanners
// subtract '0' or cast to char after this test, which is only right for ASCII.
bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// "%.2f" as C prints it in the C locale, whatever the user's locale is.
QString fixed2(double value)
{
    // NaN and infinity would print as words, so they count as zero.
    if (!std::isfinite(value))
        value = 0;
    // Not cleared first: only what to_chars wrote is read.
    std::array<char, 400> buf;
    // The largest finite double has 309 digits before the point; with sign, point and two decimals
    // that is 313 characters, which fit. Rounding uses the exact binary value: 1.005 is stored
    // slightly below that and gives "1.00".
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::fixed, 2);
    if (res.ec != std::errc())
        return QStringLiteral("0.00");
    // to_chars writes no terminating zero, so the length must come from res.ptr.
    const std::string_view text(buf.data(), size_t(res.ptr - buf.data()));
    // Rounding may leave a negative zero; an amount of nothing has no sign.
    if (text == "-0.00")
        return QStringLiteral("0.00");
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The number at the start of a text, read leniently like the platform's doubleValue: leading
// white space skipped, anything after the number ignored, 0 when there is none. Always with
// "." as the decimal point.
double leadingDouble(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    // Collects a plain ASCII copy of the number, since from_chars reads char and not QChar.
    QByteArray number;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-')
            number += '-';
        // A plus is skipped without being copied: from_chars accepts a leading minus but no plus.
        ++i;
    }
    bool digits = false;
    while (i < n && isAsciiDigit(text.at(i))) {
        number += char(text.at(i).unicode());
        digits = true;
        ++i;
    }
    if (i < n && text.at(i) == u'.') {
        number += '.';
        ++i;
        while (i < n && isAsciiDigit(text.at(i))) {
            number += char(text.at(i).unicode());
            digits = true;
            ++i;
        }
    }
    // A sign or a point without a digit is no number. "5." and ".5" both have one and go on.
    if (!digits)
        return 0;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        // Looks ahead with a second index, because an "e" counts only when a digit follows: "12e3"
        // is 12000, while "12e" and "12e+" read as 12.
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            exponent += char(text.at(j++).unicode());
        if (j < n && isAsciiDigit(text.at(j))) {
            while (j < n && isAsciiDigit(text.at(j)))
                exponent += char(text.at(j++).unicode());
            number += exponent;
        }
    }
    double value = 0;
    const auto res = std::from_chars(number.constData(), number.constData() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        return number.startsWith('-') ? -std::numeric_limits<double>::max()
                                      : std::numeric_limits<double>::max();
    return res.ec == std::errc() ? value : 0;
}

// The platform's longLongValue: optional sign and digits after white space, saturating.
qint64 leadingInt64(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < n && isAsciiDigit(text.at(i)); ++i) {
        const int d = text.at(i).unicode() - '0';
        // Tested before multiplying, as signed overflow is undefined. With 922337203685477580 read
        // so far, a next digit 7 gives a limit of 922337203685477580 and is taken; an 8 gives
        // ...579 and saturates. The smallest 64-bit value also arrives by this branch, so the
        // negation at the end cannot overflow.
        if (value > (kMax - d) / 10)
            return negative ? std::numeric_limits<qint64>::min() : kMax;
        value = value * 10 + d;
    }
    return negative ? -value : value;
}

// Optional sign and at least one digit; used by the integer and float scanners.
qsizetype skipWhiteAndSign(const QString &text)
{
    // Only steps over white space and one sign, and returns the index behind them; the callers
    // check themselves that a digit follows.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    return i;
}

// A text that gives no colour yields an invalid QColor instead of an error.
QColor hex(const char *sixDigits)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(sixDigits)).value_or(QColor());
}

// Date formats asked for in a row are usually the same; keep the last one converted.
struct QNStringDateFormatter
{
    // The pattern as the caller gave it; the key that tells whether qtFormat can be reused.
    QString pattern;
    // The Qt form of pattern; null until the first conversion.
    QString qtFormat;
};

// Returns a reference, so the caller updates the kept entry in place.
QNStringDateFormatter &sharedDateFormatter()
{
    static QNStringDateFormatter formatter;
    return formatter;
}

} // namespace

// ---- AttributedString

std::optional<QColor> QNString::AttributedString::colorAt(qsizetype index) const
{
    // The loop runs to the end instead of stopping at the first hit, so the last matching range
    // wins. Ranges are half open, and an index outside them gives no colour.
    std::optional<QColor> result;
    for (const Attribute &a : attributes)
        if (a.color && index >= a.location && index < a.location + a.length)
            result = a.color;
    return result;
}

std::optional<QNString::Font> QNString::AttributedString::fontAt(qsizetype index) const
{
    // The last match wins here too; configMoneyWithString relies on it to lay the font of the
    // decimals over that of the whole amount.
    std::optional<Font> result;
    for (const Attribute &a : attributes)
        if (a.font && index >= a.location && index < a.location + a.length)
            result = a.font;
    return result;
}

bool QNString::AttributedString::underlineAt(qsizetype index) const
{
    // Ranges can only add an underline: a later one without it does not take it away.
    bool result = false;
    for (const Attribute &a : attributes)
        if (a.underline && index >= a.location && index < a.location + a.length)
            result = true;
    return result;
}

// ---- Emptiness and null safety

bool QNString::isNullString(const QVariant &value)
{
    // Covers both a variant never set and one that holds nullptr.
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr)
        return true;
    if (!value.canConvert<QString>())
        return false; // lists, maps: present, whatever their content
    const QString s = value.toString();
    // The comparison is exact: "NULL" or " null " counts as real text. A number 0 becomes "0" and
    // is present.
    return s.isEmpty() || s == u"<null>" || s == u"null" || s == u"(null)";
}

bool QNString::isEmpty(const QVariant &value)
{
    return isNullString(value);
}

// Keeps the words that stand for null off the screen: "(null)" becomes an empty text, not those
// six characters.
QString QNString::stringChange(const QVariant &value)
{
    if (isNullString(value))
        return QString(QLatin1String(""));
    return value.toString();
}

// Differs from isNullString in two ways: white space alone is blank here, but "null" and "(null)"
// are text.
bool QNString::isBlankString(const QVariant &value)
{
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr)
        return true;
    if (!value.canConvert<QString>())
        return false;
    const QString s = value.toString();
    return s == u"<null>" || s.trimmed().isEmpty();
}

bool QNString::containsSubString(const QString &text, const QString &subString)
{
    // QString finds an empty text in any string, so an empty search is ruled out first. Case
    // matters.
    return !subString.isEmpty() && text.contains(subString);
}

QString QNString::intOrFLoat(const QString &string)
{
    return string;
}

// ---- Validators

bool QNString::validateEmail(const QString &text)
{
    return matchesWhole(text, QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}"));
}

bool QNString::validateMobileNumber(const QString &text)
{
    // Eleven digits: a 1, then 2 to 9, then nine more. Spaces are not accepted, so text grouped by
    // telWhiteSpceText must go through trimAllSpace first.
    return matchesWhole(text, QStringLiteral("^1[2-9][0-9][0-9]{8}$"));
}

bool QNString::validateIdentityCard(const QString &text)
{
    // Checks the shape only: 15 or 18 characters, the last of which may be an X. The date and the
    // check digit inside are not verified.
    return !text.isEmpty() && matchesWhole(text, QStringLiteral("^([0-9]{14}|[0-9]{17})([0-9]|[xX])$"));
}

bool QNString::validatejudgePassWordLegal(const QString &text)
{
    // The two lookaheads refuse text of digits alone or letters alone: "abc123" passes, "abcdef"
    // and "123456" fail, and so does "abc12!" for its last character.
    return text.size() > 5
        && matchesWhole(text, QStringLiteral("^(?![0-9]+$)(?![a-zA-Z]+$)[0-9A-Za-z]{6,32}$"));
}

bool QNString::validateNick(const QString &text)
{
    return !text.isEmpty() && matchesWhole(text, QStringLiteral("^[0-9]*$"));
}

bool QNString::validateChinese(const QString &text)
{
    return !text.isEmpty() && matchesWhole(text, QStringLiteral("[\\x{4E00}-\\x{9FA5}]"));
}

// An empty text passes, as the loop meets nothing to refuse; callers that need content must check
// for it.
bool QNString::isOnlyEnglishAndNumber(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!ok)
            return false;
    }
    return true;
}

bool QNString::isNumbers(const QString &text)
{
    // Matches a number that carries a minus, or a zero: "-3.5", "0" and "0.00" pass, "12" and
    // "0.5" do not.
    return matchesWhole(text, QStringLiteral("^((-[0-9]+(\\.[0-9]+)?)|(0+(\\.0+)?))$"));
}

// ---- Number input

bool QNString::isPureInt(const QString &text)
{
    qsizetype i = skipWhiteAndSign(text);
    const qsizetype start = i;
    while (i < text.size() && isAsciiDigit(text.at(i)))
        ++i;
    // At least one digit, and nothing behind the digits: " +12" passes, "12 " and "+" fail. The
    // size is not checked, so more digits than 64 bits hold still pass.
    return i > start && i == text.size();
}

bool QNString::isPureFloat(const QString &text)
{
    qsizetype i = skipWhiteAndSign(text);
    const qsizetype n = text.size();
    bool digits = false;
    while (i < n && isAsciiDigit(text.at(i))) {
        ++i;
        digits = true;
    }
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (i < n && isAsciiDigit(text.at(i))) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        if (j < n && isAsciiDigit(text.at(j))) {
            while (j < n && isAsciiDigit(text.at(j)))
                ++j;
            // The index moves past the exponent only when it has digits. For "1e" it stays on the
            // "e", and the comparison with the length below then fails.
            i = j;
        }
    }
    return i == n;
}

bool QNString::validateNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    QString candidate = text;
    // A point just typed counts as an unfinished decimal: "12." is checked as "12.0". A lone "."
    // becomes ".0" and still fails, as a digit must come first.
    if (candidate.endsWith(u'.'))
        candidate += u'0';
    return matchesWhole(candidate, QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
}

// The whole text must be a number, unlike in leadingDouble: "12abc" gives 0 here and 12 there.
double QNString::doubleVauleFromString(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Amount fields only let "." through, so a point is read as the decimal point first; text
    // written in the user's own notation ("12,5" with a decimal comma) still reads.
    QLocale c = QLocale::c();
    // By default the C locale takes commas as grouping and would read "1,234" as 1234 here, before
    // the user's locale, where the comma may be the decimal sign, had its turn.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = c.toDouble(text, &ok);
    if (ok)
        return value;
    value = QLocale().toDouble(text, &ok);
    return ok ? value : 0;
}

// Judges an edit before it is made: it builds the text the field would hold and returns whether
// that text is acceptable.
bool QNString::validateRightNumber(const QString &text, const QString &replacement, Range range,
                                   qint64 charactersLimit, const QString &maxValue)
{
    // An edit that only deletes passes without further checks.
    if (replacement.isEmpty())
        return true;

    // The edit replaces the edited range: a selection counts, and a point being replaced does
    // not block a new one.
    const qsizetype location = qBound<qsizetype>(0, range.location, text.size());
    // Clamped against what is left behind location, so the range cannot reach past the end of the
    // text.
    const qsizetype length = qBound<qsizetype>(0, range.length, text.size() - location);
    // With "12.5" and ".5" selected, kept is "12", so typing "." is allowed and gives "12.".
    const QString kept = text.left(location) + text.mid(location + length);
    if (kept.contains(u'.') && replacement == u".")
        return false;

    const QString newText = text.left(location) + replacement + text.mid(location + length);

    const qsizetype firstDot = newText.indexOf(u'.');
    if (firstDot >= 0) {
        const qsizetype secondDot = newText.indexOf(u'.', firstDot + 1);
        const qsizetype end = secondDot >= 0 ? secondDot : newText.size();
        // At most two decimals: in "1.234" the point is at 1 and the size is 5, so 5 - 1 - 1 = 3
        // is refused.
        if (end - firstDot - 1 > 2)
            return false;
    }

    // -1 stands for no limit on the length.
    const bool limited = charactersLimit != -1;
    if (limited && newText.size() > charactersLimit)
        return false;

    if (newText.size() >= 2) {
        // A point at the end needs room for a digit behind it: with a limit of 5, "123." is
        // accepted and "1234." refused.
        if (newText.endsWith(u'.'))
            return !(limited && newText.size() == charactersLimit);
        // Refuses "05" but lets "0" and "0.5" through.
        if (newText.at(0) == u'0' && newText.at(1) != u'.')
            return false;
    }

    // "*" switches the maximum off. A value equal to the maximum passes, and an empty maximum
    // reads as 0, which refuses anything above zero.
    if (maxValue != u"*" && leadingDouble(newText) > leadingDouble(maxValue))
        return false;
    // Catches what the steps above let by, such as letters, a sign or a lone point.
    return validateNumber(newText);
}

// ---- Decimal numbers

QString QNString::decimalNumberWithDouble(double value)
{
    return fixed2(value);
}

QString QNString::deleteUnnecessaryZero(const QString &string)
{
    const qsizetype dot = string.indexOf(u'.');
    if (dot < 0)
        return string; // a whole number keeps its zeros
    qsizetype end = string.size();
    while (end > dot + 1 && string.at(end - 1) == u'0')
        --end;
    // Only zeros stood behind the point, so the point goes as well: "12.00" becomes "12", while
    // "12.50" stops at "12.5".
    if (end == dot + 1)
        end = dot;
    return string.left(end);
}

QString QNString::formatAmountWithoutZero(double value)
{
    return deleteUnnecessaryZero(fixed2(value));
}

QString QNString::disCount(double value)
{
    // Divides before rounding to two decimals: 85 gives "8.5" and 80 gives "8".
    return deleteUnnecessaryZero(fixed2(value / 10));
}

// ---- Money texts

QString QNString::removeMoney(const QString &string)
{
    if (string.isEmpty())
        return QString(QLatin1String(""));
    // Only the full-width sign is recognised, only at the front, and one is removed.
    if (string.at(0) == kCurrencySign)
        return string.mid(1);
    return string;
}

// The number is read leniently: "12.5abc" gives 12.50 behind the prefix, and text without a number
// gives 0.00. No attributes are set.
QNString::AttributedString QNString::stringWithstring(const QString &numberText,
                                                      const QString &firstString)
{
    // Read as double: a float would lose cents on amounts above a few hundred thousand.
    const double value = numberText.isEmpty() ? 0.0 : leadingDouble(numberText);
    return AttributedString{firstString + fixed2(value), {}};
}

QNString::AttributedString QNString::stringWithMoeny(const QString &numberText)
{
    return stringWithstring(numberText, QString(kCurrencySign));
}

QNString::AttributedString QNString::stringWithCount(const QString &numberText)
{
    return stringWithstring(numberText, QStringLiteral("x"));
}

QNString::AttributedString QNString::priceString(const QVariant &string)
{
    AttributedString result;
    // The price is appended as received, without rounding or padding: "9.5" stays "9.5", and a
    // null value leaves the sign alone.
    result.string = kCurrencySign + stringChange(string);
    Attribute sign;
    sign.location = 0;
    sign.length = 1;
    sign.color = hex("61616A");
    result.attributes.append(sign);
    return result;
}

std::optional<QNString::AttributedString>
QNString::configMoneyWithString(const QString &string, const QColor &color, double integerFontSize,
                                double otherFontSize)
{
    if (string.isEmpty())
        return std::nullopt;
    AttributedString result;
    // Prevents a doubled sign. The ranges below take index 0 to be the sign, so a text that
    // already holds one should begin with it.
    result.string = string.contains(kCurrencySign) ? string : kCurrencySign + string;
    const qsizetype n = result.string.size();

    Attribute whole;
    whole.location = 0;
    whole.length = n;
    whole.color = color;
    result.attributes.append(whole);

    Attribute first;
    first.location = 0;
    first.length = 1;
    first.font = Font{otherFontSize, false};
    result.attributes.append(first);

    Attribute integer;
    integer.location = 1;
    // The string holds at least one character here, so this is never negative; for a lone sign it
    // is 0 and covers nothing.
    integer.length = n - 1;
    integer.font = Font{integerFontSize, true};
    result.attributes.append(integer);

    const qsizetype dot = result.string.indexOf(u'.');
    // Must be appended after the integer range, which it overlaps. In "￥12.50" the integer font
    // covers 1 to 5 and this one 3 to 5, so fontAt gives the decimals the other size.
    if (dot >= 0) {
        Attribute decimals;
        decimals.location = dot;
        decimals.length = n - dot;
        decimals.font = Font{otherFontSize, false};
        result.attributes.append(decimals);
    }
    return result;
}

// ---- Other attributed texts

std::optional<QNString::AttributedString> QNString::telephoneString(const QString &string)
{
    if (string.isEmpty())
        return std::nullopt;
    Attribute all;
    all.location = 0;
    all.length = string.size();
    all.underline = true;
    all.font = Font{14, false};
    all.color = hex("2589FF");
    return AttributedString{string, {all}};
}

QNString::AttributedString QNString::setAttributeWithText(const QString &text,
                                                          const QString &keyWord)
{
    AttributedString result{text, {}};
    // An empty keyword would be found at the same place again and again, with a step of 0, and the
    // loop below would not end.
    if (text.isEmpty() || keyWord.isEmpty())
        return result;
    const QColor color = hex("2589FF");
    qsizetype from = 0;
    while ((from = text.indexOf(keyWord, from, Qt::CaseInsensitive)) >= 0) {
        Attribute hit;
        hit.location = from;
        hit.length = keyWord.size();
        hit.color = color;
        result.attributes.append(hit);
        // Steps over the whole hit, so hits do not overlap: "aa" in "aaaa" is marked at 0 and 2.
        from += keyWord.size();
    }
    return result;
}

// ---- Spacing and masking

QString QNString::trimAllSpace(const QString &string)
{
    QString result = string;
    // Removes the plain space only; tabs and other white space stay.
    result.remove(u' ');
    return result;
}

QString QNString::whiteSpceText(const QString &string)
{
    QString result;
    for (qsizetype i = 0; i < string.size(); ++i) {
        // The space goes before a group, not after it, so "12345678" becomes "1234 5678" with none
        // at the end. Spaces already in the text count as characters.
        if (i > 0 && i % 4 == 0)
            result += u' ';
        result += string.at(i);
    }
    return result;
}

QString QNString::telWhiteSpceText(const QString &string)
{
    if (string.size() <= 3)
        return string;
    QString result;
    for (qsizetype i = 0; i < string.size(); ++i) {
        // Three characters, then groups of four: "13812345678" gets spaces before indexes 3 and 7
        // and becomes "138 1234 5678".
        if (i == 3 || (i > 3 && (i - 3) % 4 == 0))
            result += u' ';
        result += string.at(i);
    }
    return result;
}

QString QNString::whiteSpceTextWithFormat(const QString &format, const QString &string)
{
    QString result = trimAllSpace(string);
    qsizetype total = 0;
    for (qsizetype k = 0; k < format.size(); ++k) {
        // Each digit of the format is a group length, and k counts the spaces already put in.
        // "344" on eleven digits inserts at 3, then at 7 + 1 = 8; the third position, 11 + 2 = 13,
        // is the end and gets none. The format should hold digits only, since any character
        // advances k.
        total += qMax(0, format.at(k).digitValue());
        if (total + k < result.size())
            result.insert(total + k, u' ');
    }
    return result;
}

QString QNString::keyStringHidden(const QString &string)
{
    if (string.isEmpty())
        return QString(QLatin1String(""));
    const QString stars = QStringLiteral("**");
    // With two characters, showing both ends would show the whole text, so only the first stays:
    // "ab" gives "a**", "abcd" gives "a**d". The number of stars does not tell the length.
    if (string.size() <= 2)
        return string.left(1) + stars;
    return string.left(1) + stars + string.right(1);
}

QString QNString::getReverseString(const QString &string)
{
    // By code point, so characters outside the BMP stay whole.
    QString result;
    result.reserve(string.size());
    for (qsizetype i = string.size(); i > 0;) {
        --i;
        // Walking backwards meets the low half of a pair first; both halves are added in their
        // original order and the index skips the second. A lone half is copied as it is.
        if (i > 0 && string.at(i).isLowSurrogate() && string.at(i - 1).isHighSurrogate()) {
            result += string.at(i - 1);
            result += string.at(i);
            --i;
        } else {
            result += string.at(i);
        }
    }
    return result;
}

QString QNString::addChange(const QString &string)
{
    QString result = string;
    result.replace(u'+', kFullWidthPlus);
    // Case matters here: "%2B" is replaced, "%2b" is not.
    result.replace(QStringLiteral("%2B"), QString(kFullWidthPlus));
    return result;
}

// ---- Times

QString QNString::defaultFormatTime(const QString &string)
{
    // Cuts by length without parsing: of "2024-01-02 03:04:05.678" the first 19 characters remain,
    // down to the second.
    return string.size() > 19 ? string.left(19) : string;
}

QString QNString::defaultDayFormatTime(const QString &string)
{
    // The first ten characters are the date in a text such as "2024-01-02 03:04:05".
    return string.size() > 10 ? string.left(10) : string;
}

qint64 QNString::intervalScal(double timeStamp)
{
    qint64 whole = 0;
    if (std::isfinite(timeStamp)) {
        // Converting a double outside the 64-bit range is undefined, so the value is held just
        // inside it first. NaN and infinity skip this and count as 0.
        constexpr double kLimit = 9.2e18;
        whole = qint64(qBound(-kLimit, timeStamp, kLimit));
    }
    // Tells the unit by length: 1700000000 has 10 characters and is taken as seconds,
    // 1700000000000 has 13 and is divided by 1000. A millisecond stamp of ten digits or fewer is
    // therefore read as seconds.
    return QString::number(whole).size() >= 11 ? 1000 : 1;
}

QString QNString::dateWithTimeInterval(qint64 timeStamp, const QString &dateFormatter)
{
    const QString pattern = isEmpty(dateFormatter) ? QStringLiteral("yyyy.MM.dd HH:mm:ss")
                                                   : dateFormatter;
    // Whole-number division, so the milliseconds are dropped.
    const qint64 seconds = timeStamp / intervalScal(double(timeStamp));
    const QDateTime date = QDateTime::fromSecsSinceEpoch(seconds);

    QNStringDateFormatter &formatter = sharedDateFormatter();
    // The null test covers the first call. Both fields must change together, or a later hit would
    // pair a pattern with the format of another.
    if (formatter.qtFormat.isNull() || formatter.pattern != pattern) {
        formatter.pattern = pattern;
        formatter.qtFormat = QNDateInternal::qtDateFormat(pattern);
    }
    return QLocale().toString(date, formatter.qtFormat);
}

QString QNString::dateWithTimeIntervalString(const QVariant &timeStamp, const QString &dateFormatter)
{
    // Without this, an absent stamp would read as 0 and show a date at the epoch.
    if (isEmpty(timeStamp))
        return QString(QLatin1String(""));
    return dateWithTimeInterval(leadingInt64(timeStamp.toString()), dateFormatter);
}

QString QNString::chineseWithArab(int weekday)
{
    static const char16_t *const names[] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};
    // Days count from Sunday as 1 to Saturday as 7; anything else gives an empty text instead of
    // reading outside the table.
    if (weekday < 1 || weekday > 7)
        return QString(QLatin1String(""));
    return QString::fromUtf16(names[weekday - 1]);
}

QString QNString::formatTwoDecimals(double value)
{
    return fixed2(value);
}

double QNString::leadingDoubleValue(const QString &text)
{
    return leadingDouble(text);
}

namespace {
// A stamp as a local date: the unit by intervalScal, fractions of a millisecond dropped.
QDateTime stringDateOfStamp(double timeStamp)
{
    if (!std::isfinite(timeStamp))
        timeStamp = 0;
    const double seconds = timeStamp / double(QNString::intervalScal(timeStamp));
    constexpr double kLimit = 9.2e15; // keeps the milliseconds inside 64 bits
    // floor goes to the earlier millisecond before the epoch too, where a plain cast would round
    // towards zero.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(qBound(-kLimit, seconds * 1000, kLimit))));
}
} // namespace

QString QNString::ymdWithTimeInterval(double timeStamp)
{
    const QDateTime date = stringDateOfStamp(timeStamp);
    const QDate day = date.date();
    // QDate counts Monday 1 .. Sunday 7; the weekday characters count Sunday 1 .. Saturday 7.
    const int weekday = day.dayOfWeek() % 7 + 1;
    // For Sunday 7 January 2024, dayOfWeek is 7, so weekday is 7 % 7 + 1 = 1 and the text is
    // "2024.01.07 星期日".
    return QStringLiteral("%1.%2.%3 星期%4")
        .arg(day.year())
        .arg(formatPrefixString(day.month()), formatPrefixString(day.day()), chineseWithArab(weekday));
}

QString QNString::hmsWithTimeInterval(double timeStamp)
{
    const QTime time = stringDateOfStamp(timeStamp).time();
    return QStringLiteral("%1:%2:%3")
        .arg(formatPrefixString(time.hour()), formatPrefixString(time.minute()), formatPrefixString(time.second()));
}

std::optional<QNString::DateComponents> QNString::componentsWithTimeInterval(double timeStamp)
{
    // A stamp of 0 means no time was given, not the epoch; spaceWithTimeInterval turns this into
    // an empty text.
    if (timeStamp == 0)
        return std::nullopt;
    const QDateTime date = stringDateOfStamp(timeStamp);
    return DateComponents{date.date().year(), date.date().month(), date.date().day(), date.time().hour(),
                          date.time().minute()};
}

QString QNString::spaceWithTimeInterval(double target, double reference)
{
    const std::optional<DateComponents> to = componentsWithTimeInterval(target);
    const std::optional<DateComponents> from = componentsWithTimeInterval(reference);
    if (!to || !from)
        return QString(QLatin1String(""));
    const QString hour = formatPrefixString(to->hour);
    const QString minute = formatPrefixString(to->minute);
    const QString month = formatPrefixString(to->month);
    const QString day = formatPrefixString(to->day);
    if (to->year != from->year)
        return QStringLiteral("%1/%2/%3 %4:%5").arg(formatPrefixString(to->year), month, day, hour, minute);
    // Day numbers can be subtracted only within one month, so from 31 January the next day shows
    // as "02/01" with its time.
    if (to->month == from->month) {
        // Compares calendar days, not hours: ten past midnight is already tomorrow when seen from
        // 23:50. Past days give a negative difference and take the month and day form.
        switch (to->day - from->day) {
        case 0:
            return QStringLiteral("今天 %1:%2").arg(hour, minute);
        case 1:
            return QStringLiteral("明天 %1:%2").arg(hour, minute);
        case 2:
            return QStringLiteral("后天 %1:%2").arg(hour, minute);
        default:
            break;
        }
    }
    return QStringLiteral("%1/%2 %3:%4").arg(month, day, hour, minute);
}

QString QNString::formatPrefixString(qint64 value)
{
    // Pads to two digits and never cuts: 5 gives "05", 12 gives "12" and a year stays whole. Meant
    // for values from zero up.
    return value > 9 ? QString::number(value) : QStringLiteral("0") + QString::number(value);
}
