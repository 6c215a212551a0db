#pragma once
// Turns pages of records into the sections of a sectioned list, keyed by one field of the
// records, and continues the last section already loaded when the next page starts with the
// same key. Groups are runs of consecutive records with equal keys (the server sorts by key).
//
// Records and sections are QVariants holding a gadget (Q_GADGET model), a QObject pointer or
// a QVariantMap; fields are read and written by property name (or map key). Keys compare as
// text; a record without the field has the key "". Stateless; any thread.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct QNFieldGroup
{
    QString titleKey; // the key text
    QVariantList dataKey; // the group's records, in arrival order
    friend bool operator==(const QNFieldGroup &, const QNFieldGroup &) = default;
};

class QNArrayFieldGrouping
{
public:
    struct NewAdd
    {
        bool isNewAdd = true; // false when the first new record continues the last group
        QList<QNFieldGroup> newAddArray; // the new records grouped on their own
    };

    // The records appended to exitList (changed in place; a new list when none is given) and
    // that list returned. modelName is not used.
    static QList<QNFieldGroup> modelList(const QVariantList &records, const QString &modelName,
                                         const QString &propertyName, QList<QNFieldGroup> *exitList = nullptr);
    // Server-made sections merged: when the first new section's key equals the last existing
    // one's, its rows (listPropertyName) are appended to that section and it is removed from
    // newSections (the caller's list changes); the rest are appended. Returns the existing list.
    static QVariantList sortListModelList(QVariantList &newSections, const QString &propertyName,
                                          const QString &listPropertyName, QVariantList *exitList = nullptr);
    // Whether the new records start a new group, and the new records grouped on their own; the
    // existing list is not changed.
    static NewAdd modelListNewAdd(const QVariantList &records, const QString &modelName, const QString &propertyName,
                                  const QList<QNFieldGroup> &exitList);

    // A field of a record or section (invalid when it has none).
    static QVariant fieldValue(const QVariant &object, const QString &name);
    // Writes a field; false when the object has no such writable field.
    static bool setFieldValue(QVariant &object, const QString &name, const QVariant &value);
};
