#pragma once
// The app's string toolbox: null-safe tests of server values, form validators, the keystroke
// filter of decimal fields, and the formatting of amounts, texts and time stamps.
// Stateless except for the cached date format; the date operations are for the main thread.

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

class QNString
{
public:
    // A text with attribute runs. Runs apply in order; a later run wins where they overlap.
    // Fonts are described (size, weight) rather than built, so this stays usable without a GUI.
    struct Font
    {
        Font(double size = 0, bool isBold = false, QString face = QString())
            : pointSize(size)
            , bold(isBold)
            , family(std::move(face))
        {
        }
        double pointSize = 0;
        bool bold = false;
        // A face the design names ("DINAlternate-Bold"); empty: the label's own face.
        QString family;
        friend bool operator==(const Font &, const Font &) = default;
    };
    struct Attribute
    {
        qsizetype location = 0;
        qsizetype length = 0;
        std::optional<QColor> color;
        std::optional<Font> font;
        bool underline = false;
    };
    struct AttributedString
    {
        QString string;
        QList<Attribute> attributes;
        // The effective attributes of one character.
        std::optional<QColor> colorAt(qsizetype index) const;
        std::optional<Font> fontAt(qsizetype index) const;
        bool underlineAt(qsizetype index) const;
    };

    // The edited range of a text field: location and length in UTF-16 units.
    struct Range
    {
        qsizetype location = 0;
        qsizetype length = 0;
    };

    // ---- Emptiness and null safety. Values are as they come from the server: a string, a null
    // (QVariant of nullptr / QJsonValue null) or absent (invalid QVariant).
    static bool isNullString(const QVariant &value);
    static bool isEmpty(const QVariant &value);
    static QString stringChange(const QVariant &value);
    static bool isBlankString(const QVariant &value);
    static bool containsSubString(const QString &text, const QString &subString);
    static QString intOrFLoat(const QString &string);

    // ---- Validators.
    static bool validateEmail(const QString &text);
    static bool validateMobileNumber(const QString &text);
    static bool validateIdentityCard(const QString &text);
    static bool validatejudgePassWordLegal(const QString &text);
    static bool validateNick(const QString &text);
    static bool validateChinese(const QString &text);
    static bool isOnlyEnglishAndNumber(const QString &text);
    static bool isNumbers(const QString &text);

    // ---- Number input.
    static bool isPureInt(const QString &text);
    static bool isPureFloat(const QString &text);
    static bool validateNumber(const QString &text);
    static double doubleVauleFromString(const QString &text);
    // Keystroke filter of a decimal field: may `replacement` replace `range` of `text`?
    // charactersLimit -1 means no limit; maxValue "*" means no maximum (a null one counts as 0).
    static bool validateRightNumber(const QString &text, const QString &replacement, Range range,
                                    qint64 charactersLimit, const QString &maxValue);

    // ---- Decimal numbers.
    static QString decimalNumberWithDouble(double value);
    static QString deleteUnnecessaryZero(const QString &string);
    static QString formatAmountWithoutZero(double value);
    static QString disCount(double value);

    // ---- Money texts.
    static QString removeMoney(const QString &string);
    static AttributedString stringWithstring(const QString &numberText, const QString &firstString);
    static AttributedString stringWithMoeny(const QString &numberText);
    static AttributedString stringWithCount(const QString &numberText);
    static AttributedString priceString(const QVariant &string);
    static std::optional<AttributedString> configMoneyWithString(const QString &string,
                                                                 const QColor &color,
                                                                 double integerFontSize,
                                                                 double otherFontSize);

    // ---- Other attributed texts.
    static std::optional<AttributedString> telephoneString(const QString &string);
    static AttributedString setAttributeWithText(const QString &text, const QString &keyWord);

    // ---- Spacing and masking.
    static QString trimAllSpace(const QString &string);
    static QString whiteSpceText(const QString &string);
    static QString telWhiteSpceText(const QString &string);
    static QString whiteSpceTextWithFormat(const QString &format, const QString &string);
    static QString keyStringHidden(const QString &string);
    static QString getReverseString(const QString &string);
    static QString addChange(const QString &string);

    // ---- Times. Stamps of 11 or more digits are milliseconds, shorter ones seconds.
    static QString defaultFormatTime(const QString &string);
    static QString defaultDayFormatTime(const QString &string);
    static qint64 intervalScal(double timeStamp);
    // Formats use the date-pattern letters of the server-side apps (yyyy.MM.dd HH:mm:ss ...);
    // local time zone and locale.
    static QString dateWithTimeInterval(qint64 timeStamp, const QString &dateFormatter);
    static QString dateWithTimeIntervalString(const QVariant &timeStamp, const QString &dateFormatter);
    static QString chineseWithArab(int weekday);

    // ---- Dates of time stamps (seconds or milliseconds as above), in the local time zone.
    struct DateComponents
    {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        friend bool operator==(const DateComponents &, const DateComponents &) = default;
    };
    // "2023.11.15 星期三".
    static QString ymdWithTimeInterval(double timeStamp);
    // "06:13:20".
    static QString hmsWithTimeInterval(double timeStamp);
    // Nothing for a stamp of exactly 0.
    static std::optional<DateComponents> componentsWithTimeInterval(double timeStamp);
    // The target relative to the reference: "今天 09:05", "明天 09:05", "后天 09:05", "12/01 09:05",
    // "2024/01/02 08:00"; "" when either stamp is 0.
    static QString spaceWithTimeInterval(double target, double reference);
    // At least two digits: 5 → "05", 12 → "12".
    static QString formatPrefixString(qint64 value);

    // ---- Shared number conversions.
    // "%.2f" as C prints it in the C locale whatever the user's locale ("0.12" for 0.125, never
    // "-0.00").
    static QString formatTwoDecimals(double value);
    // The number at the start of a text (leading white space skipped, the rest ignored), 0 when
    // there is none; "." is the decimal point.
    static double leadingDoubleValue(const QString &text);
};
