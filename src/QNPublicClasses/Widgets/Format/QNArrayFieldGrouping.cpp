/*
 * Groups neighbouring records by the text of one field and joins freshly loaded groups to those
 * already there. Records may be maps, QObject pointers or gadgets; fieldValue and setFieldValue
 * hide the difference, and groupingKey turns the field into the text that is compared. modelList
 * and sortListModelList extend the caller's list in place when given one and return a copy of it,
 * while modelListNewAdd leaves the existing groups alone and only reports how the new ones relate
 * to them.
 */
#include "QNArrayFieldGrouping.h"

#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>

namespace {

// A variant with a QObject pointer holds the address, not the object, so reading it as a gadget
// would take the pointer's bytes for an object.
const QMetaObject *groupingGadgetMeta(const QVariant &object)
{
    const QMetaType type = object.metaType();
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return nullptr;
    return type.metaObject();
}

QString groupingKey(const QVariant &record, const QString &propertyName)
{
    return QNArrayFieldGrouping::fieldValue(record, propertyName).toString();
}

} // namespace

QVariant QNArrayFieldGrouping::fieldValue(const QVariant &object, const QString &name)
{
    if (object.typeId() == QMetaType::QVariantMap)
        return object.toMap().value(name);
    if (object.typeId() == QMetaType::QVariantHash)
        return object.toHash().value(name);
    if (object.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        const QObject *o = object.value<QObject *>();
        // A null pointer reads as an invalid value, the same as an unknown field.
        return o ? o->property(name.toUtf8().constData()) : QVariant();
    }
    if (const QMetaObject *mo = groupingGadgetMeta(object)) {
        const int index = mo->indexOfProperty(name.toUtf8().constData());
        if (index >= 0)
            return mo->property(index).readOnGadget(object.constData());
    }
    return QVariant();
}

bool QNArrayFieldGrouping::setFieldValue(QVariant &object, const QString &name, const QVariant &value)
{
    if (object.typeId() == QMetaType::QVariantMap) {
        // toMap gives a copy, so the changed map has to be stored back into the variant.
        QVariantMap map = object.toMap();
        map.insert(name, value);
        object = map;
        return true;
    }
    if (object.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        QObject *o = object.value<QObject *>();
        return o && o->setProperty(name.toUtf8().constData(), value);
    }
    if (const QMetaObject *mo = groupingGadgetMeta(object)) {
        const int index = mo->indexOfProperty(name.toUtf8().constData());
        if (index >= 0) {
            // Converted in a copy to the property's own type before writing; a value that does not
            // fit leaves the object unchanged.
            QVariant converted = value;
            const QMetaProperty property = mo->property(index);
            if (!converted.canConvert(property.metaType()) || !converted.convert(property.metaType()))
                return false;
            return property.writeOnGadget(object.data(), converted);
        }
    }
    return false;
}

// Compares each record only with the last group, so the order is kept and keys A, A, B, A give
// three groups. With exitList, the first new records can extend its last group.
QList<QNFieldGroup> QNArrayFieldGrouping::modelList(const QVariantList &records, const QString &modelName,
                                                    const QString &propertyName, QList<QNFieldGroup> *exitList)
{
    Q_UNUSED(modelName);
    QList<QNFieldGroup> local;
    // Bound to the caller's list or the local one, so one loop serves both cases.
    QList<QNFieldGroup> &groups = exitList ? *exitList : local;
    for (const QVariant &record : records) {
        const QString key = groupingKey(record, propertyName);
        if (!groups.isEmpty() && groups.last().titleKey == key)
            groups.last().dataKey.append(record);
        else
            groups.append(QNFieldGroup{key, QVariantList{record}});
    }
    return groups;
}

// Joins the first new section to the last existing one when their keys match. Existing Mon and new
// Mon, Tue give Mon with both sets of rows, then Tue; newSections loses its merged entry and keeps
// Tue.
QVariantList QNArrayFieldGrouping::sortListModelList(QVariantList &newSections, const QString &propertyName,
                                                     const QString &listPropertyName, QVariantList *exitList)
{
    QVariantList local;
    QVariantList &sections = exitList ? *exitList : local;
    if (newSections.isEmpty())
        return sections;
    if (!sections.isEmpty()
        && groupingKey(newSections.first(), propertyName) == groupingKey(sections.last(), propertyName)) {
        // A copy of the rows: the additions count only once setFieldValue has written them back.
        QVariant rows = fieldValue(sections.last(), listPropertyName);
        const QVariantList added = fieldValue(newSections.first(), listPropertyName).toList();
        if (!rows.isValid() || rows.typeId() == QMetaType::QVariantList) {
            // A section without rows yet reads as invalid, which toList turns into an empty list.
            rows = rows.toList() + added;
        } else {
            // A typed list of a gadget (QList<Row>): appended in its own type.
            QSequentialIterable target = rows.view<QSequentialIterable>();
            for (const QVariant &row : added)
                target.addValue(row);
        }
        // A section whose rows cannot be written keeps both sections rather than losing rows.
        if (setFieldValue(sections.last(), listPropertyName, rows))
            newSections.removeFirst();
    }
    // Adds whatever was not merged, which is everything when the keys differ or there were no
    // sections before.
    sections += newSections;
    return sections;
}

QNArrayFieldGrouping::NewAdd QNArrayFieldGrouping::modelListNewAdd(const QVariantList &records,
                                                                   const QString &modelName,
                                                                   const QString &propertyName,
                                                                   const QList<QNFieldGroup> &exitList)
{
    NewAdd result;
    const QString lastKey = exitList.isEmpty() ? QString() : exitList.last().titleKey;
    const QString firstKey = records.isEmpty() ? QString() : groupingKey(records.first(), propertyName);
    // False only when both keys are present and equal, that is when the first new record continues
    // the last existing group. An empty key on either side counts as new.
    result.isNewAdd = !(!firstKey.isEmpty() && !lastKey.isEmpty() && firstKey == lastKey);
    // Grouped into a list of its own, so a continuing first group still has to be joined to the
    // last one by the caller.
    result.newAddArray = modelList(records, modelName, propertyName, nullptr);
    return result;
}
