#pragma once
// A mini program's key-value store as file bytes: one dictionary written as a binary property
// list ("bplist00"), whole and atomically. Whole numbers, reals and booleans stay apart, so a
// value reads back in the type it was stored in. Stateless; any thread.

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <optional>

class PZStorageUtil
{
public:
    // Nothing when the dictionary holds what the format cannot (a null, anywhere inside).
    static std::optional<QByteArray> dataWithDictionary(const QVariantMap &dictionary);
    // The size of dataWithDictionary's bytes, worked out without making them; nothing when
    // it would give nothing.
    static std::optional<qint64> sizeWithDictionary(const QVariantMap &dictionary);
    // The same for the dictionary of one entry {key: value}.
    static std::optional<qint64> sizeWithEntry(const QString &key, const QVariant &value);
    // Writes through a side file moved over the old one: a failed write leaves the old store.
    static bool saveDictionary(const QVariantMap &dictionary, const QString &path);
    // The same for bytes of dataWithDictionary.
    static bool saveData(const QByteArray &bytes, const QString &path);
    // No file: an empty dictionary; a file that is not a property-list dictionary: nothing.
    static std::optional<QVariantMap> dictionaryWithFilePath(const QString &path);

    // The property-list reader behind dictionaryWithFilePath, for any bytes.
    static std::optional<QVariant> objectWithData(const QByteArray &bytes);
};
