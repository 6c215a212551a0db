#pragma once
// The one lenient mapper from server JSON to models, and back for golden files.
//
// Models are Q_GADGET structs (usually deriving from QNBaseModel) or QObject subclasses whose
// fields are Q_PROPERTY(... MEMBER ...); inherited properties are mapped too. Per class:
//   Q_CLASSINFO("qn.key.orderNo", "order_no")           property orderNo reads "order_no"
//   Q_CLASSINFO("qn.key.orderNo", "order_no|orderNo")   alternatives: the first key present
//                                                       and not null wins; "a.b" walks into
//                                                       nested objects when no key "a.b" exists
//   Q_CLASSINFO("qn.element.items", "ECOrderItemModel") elements of a QVariantList property
//                                                       are mapped into that registered gadget
//                                                       (qRegisterMetaType<ECOrderItemModel>())
//   Q_CLASSINFO("qn.held", "heldFields")              absent fields stay absent: the mapper
//   Q_PROPERTY(quint64 heldFields MEMBER heldFields)    records in that property which fields a
//                                                       mapping found (not a field itself), and
//                                                       toJson() leaves out a field that can be
//                                                       absent (a text, decimal, list, record or
//                                                       raw JSON value of this class or one
//                                                       derived from it) which none found and
//                                                       which still holds its initial value;
//                                                       whole numbers, flags and the fields of
//                                                       the classes above are always written
//   Q_CLASSINFO("qn.mayBeAbsent", "flag other")         with "qn.held": whole numbers that can
//                                                       be absent too
// QList<T> properties need no annotation: the element type comes from the list's meta-type
// (Qt registers it with the property), whether T is a gadget, a number or a string. Gadgets
// used as nested or element types need operator== (see QNBaseModel.h).
//
// Conversions: numbers given as text and text given as numbers convert ("12.50" -> 12.5,
// 3 -> "3", true -> "1"); "true"/"yes"/non-zero numbers -> true, "false"/"no"/0 -> false;
// integers are exact over the whole 64-bit range, from JSON numbers as from text; fractions
// truncate toward zero into integer fields; a value out of a field's range is ignored.
// Missing and null fields keep the default, nested gadgets map from objects (keeping their own
// defaults), QVariant/QVariantMap/QVariantList/QJsonObject/QJsonArray/QJsonValue fields take
// the raw value. A value of the wrong kind (array for a string, object for a number, text that
// is no number for a number) leaves the default and never throws.
//
// Stateless and thread-safe.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaObject>
#include <QMetaType>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <type_traits>

class QNModelMapper
{
public:
    template<class T>
    static T map(const QJsonObject &json)
    {
        static_assert(!std::is_base_of_v<QObject, T>, "QObject models: use mapInto(QObject *, json)");
        T model{};
        mapInto(&model, T::staticMetaObject, json);
        return model;
    }

    template<class T>
    static T map(const QVariantMap &values)
    {
        return map<T>(QJsonObject::fromVariantMap(values));
    }

    // Elements that are not objects are skipped.
    template<class T>
    static QList<T> mapList(const QJsonArray &array)
    {
        QList<T> models;
        models.reserve(array.size());
        for (const QJsonValue &element : array) {
            if (element.isObject())
                models.append(map<T>(element.toObject()));
        }
        return models;
    }

    template<class T>
    static QList<T> mapList(const QVariantList &list)
    {
        return mapList<T>(QJsonArray::fromVariantList(list));
    }

    // Maps `json` onto the gadget at `gadget`, whose meta-object is `mo`; fields not in the
    // JSON keep their values. False only when nothing could be mapped (null pointer, or `mo`
    // describes a QObject: use the QObject overload).
    static bool mapInto(void *gadget, const QMetaObject &mo, const QJsonObject &json);
    static bool mapInto(void *gadget, const QMetaObject &mo, const QVariantMap &values);
    static bool mapInto(QObject *object, const QJsonObject &json);

    // The reverse: every readable property under its first key (absent ones left out in a class
    // with "qn.held"). 64-bit integers stay exact.
    template<class T>
        requires(!std::is_pointer_v<T>)
    static QJsonObject toJson(const T &model)
    {
        if constexpr (std::is_base_of_v<QObject, T>)
            return toJson(static_cast<const QObject *>(&model));
        else
            return toJson(&model, T::staticMetaObject);
    }
    static QJsonObject toJson(const void *gadget, const QMetaObject &mo);
    static QJsonObject toJson(const QObject *object);

    template<class T>
    static QJsonArray toJsonArray(const QList<T> &models)
    {
        QJsonArray array;
        for (const T &model : models)
            array.append(toJson(model));
        return array;
    }

    // One value converted the mapper's way into `type`. On success `out` holds a value of
    // that type (for a gadget, `out`'s current value with the object mapped onto it); on
    // failure (absent, null, wrong kind, out of range) `out` is left as it was.
    static bool convert(const QJsonValue &value, QMetaType type, QVariant &out);

    // The one text of a JSON value, wherever a value becomes text (fields, signatures, query
    // strings, ids). Text stays as it is; true/false become "1"/"0". A whole number inside the
    // 64-bit range prints all its digits ("1000000", never "1e+06" or "1000000.0"), whatever
    // form the server wrote it in; any other number prints in the shortest form that reads back
    // to the same double ("0.1", "12.5", "1e+30"), never rounded, always with a '.' whatever
    // the user's locale. Null, missing, objects and arrays give an empty (null) text.
    static QString textOf(const QJsonValue &value);
    // The same for a variant holding a JSON-like scalar (as QJsonValue::fromVariant reads it).
    static QString textOf(const QVariant &value);
};
