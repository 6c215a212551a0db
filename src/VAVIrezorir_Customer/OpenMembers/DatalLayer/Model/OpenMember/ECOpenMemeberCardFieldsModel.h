#pragma once
// One field of a card template with its current value, as the add-data form shows and sends it.
// Setting the key, the kind or the options derives the input form (keyType), the format check
// (verifyType), the keyboard and the option titles; the mapper writes through the same setters,
// in declaration order (key before kind, so a "number" key of kind "number" gets the decimal
// pad), and the derived fields are declared after them so a record read back from its own JSON
// form equals the record written. The rule is absent (its JSON form null) when the server sent
// none. Value type: a copy is a deep copy. Any thread.

#include "ECOpenMemeberCardFieldsRule.h"
#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

struct ECOpenMemeberCardFieldsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 ID MEMBER ID)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString key READ key WRITE setKey)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(bool required MEMBER required)
    Q_PROPERTY(bool canModify MEMBER canModify)
    Q_PROPERTY(QString placeholder MEMBER placeholder)
    Q_PROPERTY(QString optionType READ optionType WRITE setOptionType)
    Q_PROPERTY(QVariantList optionList READ optionList WRITE setOptionList)
    Q_PROPERTY(qint64 maxLen MEMBER maxLen)
    Q_PROPERTY(QVariant fieldRule READ fieldRuleValue WRITE setFieldRuleValue)
    Q_PROPERTY(QStringList optionDescList MEMBER optionDescList)
    Q_PROPERTY(qint64 keyType MEMBER keyType)
    Q_PROPERTY(qint64 verifyType MEMBER verifyType)
    Q_PROPERTY(double cellTitleWidth MEMBER cellTitleWidth)
    Q_PROPERTY(qint64 keyboardType MEMBER keyboardType)

public:
    enum KeyType : qint64 { KeyText = 0, KeyChoice = 1, KeyImage = 2, KeyRegion = 3, KeyDate = 4 };
    enum VerifyType : qint64 { VerifyNone = 0, VerifyMobile = 1, VerifyIdCard = 2, VerifyMail = 3 };
    enum KeyboardType : qint64 { KeyboardDefault = 0, KeyboardNumberPad = 4, KeyboardEmail = 7, KeyboardDecimalPad = 8 };

    qint64 ID = 0;
    qint64 type = 0;
    QString name;
    // Typed text, a date as "yyyy-MM-dd", chosen option titles joined by ",", a region's full
    // name or an image's URL.
    QString value;
    bool required = false;
    bool canModify = false;
    QString placeholder;
    // Most choices handed to the option picker.
    qint64 maxLen = 0;
    // Derived: the titles of optionList in order (an option without "title" is left out).
    QStringList optionDescList;
    qint64 keyType = KeyText;
    qint64 verifyType = VerifyNone;
    // Width of the label column; 0 until the row measures it.
    double cellTitleWidth = 0;
    qint64 keyboardType = KeyboardDefault;

    const QString &key() const { return m_key; }
    void setKey(const QString &key);
    const QString &optionType() const { return m_optionType; }
    void setOptionType(const QString &optionType);
    const QVariantList &optionList() const { return m_optionList; }
    void setOptionList(const QVariantList &optionList);

    const std::optional<ECOpenMemeberCardFieldsRule> &fieldRule() const { return m_fieldRule; }
    void setFieldRule(const std::optional<ECOpenMemeberCardFieldsRule> &rule) { m_fieldRule = rule; }
    QVariant fieldRuleValue() const;
    void setFieldRuleValue(const QVariant &value);

    // A new record equal to this one: key, kind and options set through their setters, then
    // the derived fields taken from this record.
    ECOpenMemeberCardFieldsModel copy() const;

    bool operator==(const ECOpenMemeberCardFieldsModel &) const = default;

private:
    QString m_key;
    QString m_optionType;
    QVariantList m_optionList;
    std::optional<ECOpenMemeberCardFieldsRule> m_fieldRule;
};

Q_DECLARE_METATYPE(ECOpenMemeberCardFieldsModel)
