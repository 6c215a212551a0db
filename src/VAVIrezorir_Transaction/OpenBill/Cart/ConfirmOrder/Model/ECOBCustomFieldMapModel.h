#pragma once
// The custom order fields of a counter-billing confirm order, one list per delivery type, and
// one field with its input kind derived from the server's component and validation.
// Values; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

struct ECOBCustomFieldDeliveryOptionModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;
    QString value;

    bool operator==(const ECOBCustomFieldDeliveryOptionModel &) const = default;
};

struct ECOBCustomFieldDeliveryModel : QNBaseModel
{
    Q_GADGET
    // The component before the validation, so a known validation decides the kind last.
    Q_PROPERTY(QString componentType READ componentType WRITE setComponentType)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString value READ value WRITE setValue)
    Q_PROPERTY(qint64 sort MEMBER sort)
    Q_PROPERTY(QList<ECOBCustomFieldDeliveryOptionModel> optionList READ optionList WRITE setOptionList)
    Q_PROPERTY(QVariantList validationList READ validationList WRITE setValidationList)
    Q_PROPERTY(bool required MEMBER required)
    Q_PROPERTY(QVariantMap customOptionBaseInfo MEMBER customOptionBaseInfo)

public:
    // Input kinds.
    enum Kind : int {
        KindText = 0,
        KindPhone = 1,
        KindIdCard = 2,
        KindNumber = 3,
        KindEmail = 4,
        KindImage = 5,
        KindTime = 6,
        KindDate = 7,
        KindDateTime = 8,
        KindSelect = 9,
        KindTick = 10,
    };

    QString key;
    QString name;
    qint64 sort = 0; // position in its list, 0-based
    bool required = false;
    QVariantMap customOptionBaseInfo;
    // Derived by the setters.
    int customFieldType = KindText;
    int keyboardType = 0; // 4 number pad, 5 phone pad, 6 name-and-phone pad, 7 e-mail; 0 default
    QStringList optionTextList;
    // Set on the device.
    QString selectedTime;
    double cellTitleWidth = 0;
    QVariantList selectedCustomFields;

    QString componentType() const { return m_componentType; }
    void setComponentType(const QString &type);
    // The stored text; "0" for an unset tick box.
    QString value() const;
    void setValue(const QString &value) { m_value = value; }
    const QList<ECOBCustomFieldDeliveryOptionModel> &optionList() const { return m_optionList; }
    void setOptionList(const QList<ECOBCustomFieldDeliveryOptionModel> &options);
    const QVariantList &validationList() const { return m_validationList; }
    void setValidationList(const QVariantList &validations);

    bool operator==(const ECOBCustomFieldDeliveryModel &) const = default;

private:
    QString m_componentType;
    QString m_value;
    QList<ECOBCustomFieldDeliveryOptionModel> m_optionList;
    QVariantList m_validationList;
};

struct ECOBCustomFieldMapModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECOBCustomFieldDeliveryModel> custom_field_merchantdelivery MEMBER custom_field_merchantdelivery)
    Q_PROPERTY(QList<ECOBCustomFieldDeliveryModel> custom_field_citydelivery MEMBER custom_field_citydelivery)
    Q_PROPERTY(QList<ECOBCustomFieldDeliveryModel> custom_field_selfpickup MEMBER custom_field_selfpickup)

public:
    QList<ECOBCustomFieldDeliveryModel> custom_field_merchantdelivery; // type 1
    QList<ECOBCustomFieldDeliveryModel> custom_field_citydelivery;     // type 2
    QList<ECOBCustomFieldDeliveryModel> custom_field_selfpickup;       // type 3

    // The list of a delivery type; none for a type other than 1, 2 or 3.
    std::optional<QList<ECOBCustomFieldDeliveryModel>> fieldsOfDeliveryType(qint64 deliveryType) const;

    bool operator==(const ECOBCustomFieldMapModel &) const = default;
};

Q_DECLARE_METATYPE(ECOBCustomFieldDeliveryOptionModel)
Q_DECLARE_METATYPE(ECOBCustomFieldDeliveryModel)
Q_DECLARE_METATYPE(ECOBCustomFieldMapModel)
