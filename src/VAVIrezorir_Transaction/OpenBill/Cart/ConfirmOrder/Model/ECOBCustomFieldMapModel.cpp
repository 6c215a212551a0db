/*
 * Derives a custom field's input kind, keyboard and option texts while the mapper sets its
 * properties, and picks the field list for a delivery type. The component gives a first kind,
 * which the validation may then narrow.
 */
#include "ECOBCustomFieldMapModel.h"

#include "QNString.h"

void ECOBCustomFieldDeliveryModel::setComponentType(const QString &type)
{
    m_componentType = type;
    // Names must match exactly, including case; an unknown one leaves the kind as it was, KindText
    // on a new record.
    static const QList<std::pair<QString, int>> kinds = {
        {QStringLiteral("text"), KindText},
        {QStringLiteral("image"), KindImage},
        {QStringLiteral("select"), KindSelect},
        {QStringLiteral("timepicker"), KindTime},
        {QStringLiteral("datepicker"), KindDate},
        {QStringLiteral("datetimepicker"), KindDateTime},
        {QStringLiteral("tickOption"), KindTick},
    };
    for (const auto &[name, kind] : kinds) {
        if (type == name) {
            customFieldType = kind;
            return;
        }
    }
}

QString ECOBCustomFieldDeliveryModel::value() const
{
    // Tests for null, not empty: a tick box given "" keeps "", while one never given a value reads
    // "0".
    if (m_value.isNull() && customFieldType == KindTick)
        return QStringLiteral("0");
    return m_value;
}

void ECOBCustomFieldDeliveryModel::setOptionList(const QList<ECOBCustomFieldDeliveryOptionModel> &options)
{
    m_optionList = options;
    // Cleared first so that setting the options again does not leave old texts in front of the new
    // ones.
    optionTextList.clear();
    for (const auto &option : options)
        optionTextList.append(option.value);
}

void ECOBCustomFieldDeliveryModel::setValidationList(const QVariantList &validations)
{
    m_validationList = validations;
    if (validations.isEmpty())
        return;
    // The first entry alone decides. With component "text" and validType "phone" the kind goes
    // from KindText to KindPhone and the keyboard to 4; setting the component afterwards would
    // bring back KindText.
    const QVariant validType = validations.constFirst().toMap().value(QStringLiteral("validType"));
    if (QNString::isNullString(validType))
        return;
    const QString type = validType.toString();
    if (type == u"phone") {
        customFieldType = KindPhone;
        keyboardType = 4;
    } else if (type == u"idCard") {
        customFieldType = KindIdCard;
        keyboardType = 6;
    } else if (type == u"email") {
        customFieldType = KindEmail;
        keyboardType = 7;
    } else if (type == u"number") {
        customFieldType = KindNumber;
        keyboardType = 5;
    }
}

std::optional<QList<ECOBCustomFieldDeliveryModel>> ECOBCustomFieldMapModel::fieldsOfDeliveryType(qint64 deliveryType) const
{
    switch (deliveryType) {
    case 1:
        return custom_field_merchantdelivery;
    case 2:
        return custom_field_citydelivery;
    case 3:
        return custom_field_selfpickup;
    default:
        // None means an unknown delivery type, whereas an empty list means a known type without
        // custom fields.
        return std::nullopt;
    }
}

#include "moc_ECOBCustomFieldMapModel.cpp"
