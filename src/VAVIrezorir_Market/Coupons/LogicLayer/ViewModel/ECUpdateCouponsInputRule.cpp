#include "ECUpdateCouponsInputRule.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
const QRegularExpression &ucfCouponAmountPattern()
{
    static const QRegularExpression re(QStringLiteral("^([1-9]\\d*|0)(\\.\\d{0,2})?$"));
    return re;
}
const QRegularExpression &ucfCouponCountPattern()
{
    static const QRegularExpression re(QStringLiteral("^([1-9]\\d*|0)$"));
    return re;
}
const QRegularExpression &ucfCouponPositivePattern()
{
    static const QRegularExpression re(QStringLiteral("^([1-9]\\d*)$"));
    return re;
}
} // namespace

QString ECUpdateCouponsInputRule::applied(const QString &text, qsizetype location, qsizetype length,
                                          const QString &replacement, bool *ok)
{
    const bool inside = location >= 0 && length >= 0 && location <= text.size() && length <= text.size() - location;
    if (ok)
        *ok = inside;
    if (!inside)
        return text;
    QString result = text;
    result.replace(location, length, replacement);
    return result;
}

bool ECUpdateCouponsInputRule::acceptsText(Field field, const QString &text)
{
    switch (field) {
    case Field::Threshold:
    case Field::Amount: {
        if (!ucfCouponAmountPattern().match(text).hasMatch())
            return false;
        // "12." is a number being typed: its value is that of "12".
        QString digits = text;
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
        bool ok = false;
        const double value = QLocale::c().toDouble(digits, &ok);
        return ok && value <= 10000000.0;
    }
    case Field::Stock:
    case Field::Limit:
    case Field::StartDays:
    case Field::ValidDays: {
        const bool zeroAllowed = field == Field::Stock || field == Field::StartDays;
        const QRegularExpression &pattern = zeroAllowed ? ucfCouponCountPattern() : ucfCouponPositivePattern();
        if (!pattern.match(text).hasMatch())
            return false;
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        const qlonglong maximum = field == Field::StartDays ? 1000 : field == Field::ValidDays ? 2000 : 100000000;
        return ok && value <= maximum;
    }
    }
    return false;
}

bool ECUpdateCouponsInputRule::acceptsChange(Field field, const QString &text, qsizetype location, qsizetype length,
                                             const QString &replacement)
{
    bool inside = false;
    const QString after = applied(text, location, length, replacement, &inside);
    if (!inside)
        return false;
    if (replacement.isEmpty())
        return true;
    return acceptsText(field, after);
}

qsizetype ECUpdateCouponsInputRule::cutAt(const QString &text, qsizetype limit)
{
    if (limit <= 0)
        return 0;
    if (limit >= text.size())
        return text.size();
    // Cutting between a high and a low surrogate would leave half a character.
    if (text.at(limit - 1).isHighSurrogate() && text.at(limit).isLowSurrogate())
        return limit - 1;
    return limit;
}

QString ECUpdateCouponsInputRule::nameAfterChange(const QString &text, qsizetype location, qsizetype length,
                                                  const QString &replacement, qsizetype *caret, qsizetype maxLength)
{
    bool inside = false;
    applied(text, location, length, replacement, &inside);
    if (caret)
        *caret = inside ? location : text.size();
    if (!inside)
        return text;
    const qsizetype room = qMax<qsizetype>(0, maxLength - (text.size() - length));
    const qsizetype keep = cutAt(replacement, room);
    if (keep == 0 && !replacement.isEmpty())
        return text;
    QString result = text;
    result.replace(location, length, replacement.left(keep));
    if (caret)
        *caret = location + keep;
    return result;
}
