#pragma once
// The JSON form of collection records, the body of their requests: integer, flag and
// floating-point fields always (0 or false when unset, the inherited cellHeight too); text,
// list, free-form and nested record fields only when set, nested records and list elements in
// their own JSON form. A nested record still equal to a new one counts as unset. Decimal fields
// are held as exact text (null when unset) and named in the class info "qn.json.decimal"
// (comma-separated): they are written as JSON numbers. Stateless; any thread.

#include <QJsonObject>
#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <optional>

class ECSettlementJsonForm
{
public:
    template<class T>
    static QJsonObject toJson(const T &record)
    {
        return toJson(&record, T::staticMetaObject);
    }
    static QJsonObject toJson(const void *gadget, const QMetaObject &mo);

    // A whole number given as a number or as text; nothing for anything else.
    static std::optional<qint64> integerValue(const QVariant &value);
    // An exact decimal text ("12.50", "1e3") as a number; nothing when the text is none.
    static std::optional<double> decimalValue(const QString &text);
    // Whether a decimal text is exactly zero (absent and unreadable texts count as zero).
    static bool decimalIsZero(const QString &text);
    // The amount as "%.2f" writes it in the C locale, always with both decimals ("12.346" ->
    // "12.35", "12" -> "12.00", "0.125" -> "0.12", none -> "0.00").
    static QString twoDecimals(const QString &text);
};
