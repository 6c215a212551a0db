/*
 * Derives how a form field is typed, checked and listed from its key, kind and options, and
 * converts its rule to and from a generic map. The setters overwrite just the derived fields their
 * argument decides, so the result depends on the order of the calls.
 */
#include "ECOpenMemeberCardFieldsModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

// A key that is not listed changes no derived field. "phone" sets both keyboard and check, while
// "idCard" sets the check alone and leaves the keyboard as it was.
void ECOpenMemeberCardFieldsModel::setKey(const QString &key)
{
    m_key = key;
    if (key == QLatin1String("phone")) {
        keyboardType = KeyboardNumberPad;
        verifyType = VerifyMobile;
    } else if (key == QLatin1String("idCard")) {
        verifyType = VerifyIdCard;
    } else if (key == QLatin1String("mail")) {
        keyboardType = KeyboardEmail;
        verifyType = VerifyMail;
    } else if (key == QLatin1String("address")) {
        keyType = KeyRegion;
    } else if (key == QLatin1String("number")) {
        keyboardType = KeyboardNumberPad;
    }
}

void ECOpenMemeberCardFieldsModel::setOptionType(const QString &optionType)
{
    m_optionType = optionType;
    if (optionType == QLatin1String("text")) {
        // An address keeps its region input whichever of key and kind came first.
        if (keyType != KeyRegion)
            keyType = KeyText;
    } else if (optionType == QLatin1String("checkbox") || optionType == QLatin1String("select")) {
        // Only the "text" kind spares a region input: key "address" followed by kind "select" ends
        // as a choice.
        keyType = KeyChoice;
    } else if (optionType == QLatin1String("image")) {
        keyType = KeyImage;
    } else if (optionType == QLatin1String("date")) {
        keyType = KeyDate;
    } else if (optionType == QLatin1String("number")) {
        keyType = KeyText;
        keyboardType = KeyboardDecimalPad;
    }
}

void ECOpenMemeberCardFieldsModel::setOptionList(const QVariantList &optionList)
{
    m_optionList = optionList;
    optionDescList.clear();
    for (const QVariant &option : optionList) {
        const QVariantMap map = option.metaType() == QMetaType::fromType<QJsonObject>()
                                    ? option.toJsonObject().toVariantMap()
                                    : option.toMap();
        // Options titled A, none, B give the two titles A and B, so positions in optionDescList
        // match those in optionList only while each option has a title.
        if (map.contains(QStringLiteral("title")))
            optionDescList.append(QNModelMapper::textOf(map.value(QStringLiteral("title"))));
    }
}

QVariant ECOpenMemeberCardFieldsModel::fieldRuleValue() const
{
    if (!m_fieldRule)
        return {};
    return QNModelMapper::toJson(*m_fieldRule).toVariantMap();
}

void ECOpenMemeberCardFieldsModel::setFieldRuleValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<ECOpenMemeberCardFieldsRule>()) {
        m_fieldRule = value.value<ECOpenMemeberCardFieldsRule>();
        return;
    }
    const QVariantMap map = value.metaType() == QMetaType::fromType<QJsonObject>() ? value.toJsonObject().toVariantMap()
                                                                                 : value.toMap();
    // Null and an empty object both arrive here as an empty map and clear the rule.
    if (map.isEmpty())
        m_fieldRule.reset();
    else
        m_fieldRule = QNModelMapper::map<ECOpenMemeberCardFieldsRule>(map);
}

ECOpenMemeberCardFieldsModel ECOpenMemeberCardFieldsModel::copy() const
{
    ECOpenMemeberCardFieldsModel copy;
    copy.cellHeight = cellHeight;
    copy.ID = ID;
    copy.type = type;
    copy.name = name;
    copy.value = value;
    copy.required = required;
    copy.canModify = canModify;
    copy.placeholder = placeholder;
    copy.maxLen = maxLen;
    copy.setKey(m_key);
    copy.setOptionType(m_optionType);
    copy.setOptionList(m_optionList);
    if (m_fieldRule)
        copy.m_fieldRule = m_fieldRule->copy();
    // Assigned after the setters, which would otherwise overwrite them: a keyType or keyboardType
    // changed directly on this record differs from what the key and kind derive.
    copy.optionDescList = optionDescList;
    copy.keyType = keyType;
    copy.verifyType = verifyType;
    copy.cellTitleWidth = cellTitleWidth;
    copy.keyboardType = keyboardType;
    return copy;
}

#include "moc_ECOpenMemeberCardFieldsModel.cpp"
