/*
 * Converts an address to and from JSON so that a null text stays absent and an empty one stays
 * set. Both directions run QNModelMapper first and then correct its result by walking the declared
 * properties, so a new QString member takes part only once it has its Q_PROPERTY line. The default
 * flag is read from its text separately.
 */
#include "QNShippingAddressModel.h"

#include "QNModelMapper.h"

#include <QMetaProperty>

QNShippingAddressModel QNShippingAddressModel::fromJson(const QJsonObject &json)
{
    QNShippingAddressModel model = QNModelMapper::map<QNShippingAddressModel>(json);
    // A member sent as "" is set (and goes back as ""), unlike a missing or null one.
    const QMetaObject &mo = staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty property = mo.property(i);
        if (property.metaType().id() != QMetaType::QString)
            continue;
        const QJsonValue value = json.value(QLatin1String(property.name()));
        if (value.isUndefined() || value.isNull())
            continue;
        // Holds for a member such as "postalCode": "" that is still null after mapping; fields
        // that already have text are left alone.
        if (property.readOnGadget(&model).toString().isNull() && value.isString()) {
            // A MEMBER property skips a write equal to what it holds, and null equals empty:
            // step through another value so the empty text is really stored.
            property.writeOnGadget(&model, QStringLiteral(" "));
            property.writeOnGadget(&model, QString(QLatin1String("")));
        }
    }
    return model;
}

QList<QNShippingAddressModel> QNShippingAddressModel::listFromJson(const QJsonArray &array)
{
    QList<QNShippingAddressModel> list;
    for (const QJsonValue &item : array) {
        // Elements that are not objects are dropped, so the list can be shorter than the array and
        // its indexes may differ.
        if (item.isObject())
            list << fromJson(item.toObject());
    }
    return list;
}

QJsonObject QNShippingAddressModel::toJson() const
{
    QJsonObject json = QNModelMapper::toJson(*this);
    const QMetaObject &mo = staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty property = mo.property(i);
        // Tests for null, not for empty: a cleared field still goes out as "", which lets
        // mergeReply() carry it through unchanged.
        if (property.metaType().id() == QMetaType::QString && property.readOnGadget(this).toString().isNull())
            json.remove(QLatin1String(property.name()));
    }
    return json;
}

bool QNShippingAddressModel::textTruthValue(const QString &text)
{
    // Only the first character after the skipped part decides. " +01" skips the blank, the sign
    // and the zero and is true at '1'; "000" runs out and is false; "0.5" stops at '.' and is
    // false; "true" is true at 't'.
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t' || text.at(i) == u'\n' || text.at(i) == u'\r'))
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text.at(i);
    return (c >= u'1' && c <= u'9') || c == u'Y' || c == u'y' || c == u'T' || c == u't';
}

bool QNShippingAddressModel::isDefaultAddress() const
{
    return textTruthValue(isDefault);
}

#include "moc_QNShippingAddressModel.cpp"
