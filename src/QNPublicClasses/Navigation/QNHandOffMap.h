#pragma once
// Reads a page's typed hand-off (`Page::Args`) from the parameters of a mediator, router or push
// entry, the only openers that still name pages by text. A page's `fromVariantMap` asks for
// the keys it declares, each into a typed field: a key that is absent or whose value does not
// convert to the field's type (numbers given as text and text given as numbers convert, as
// server models do) leaves the field's default, and keys nobody asks for are ignored. The keys
// that were taken are kept, for the log and for tests. No widgets; any thread.

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <type_traits>
#include <utility>

class QNHandOffMap
{
public:
    explicit QNHandOffMap(const QVariantMap &params) : m_params(params) {}

    // Sets `field` from `key` when present and of a convertible type; answers whether it did.
    template<class T>
    bool take(const char *key, T &field)
    {
        const QString name = QString::fromLatin1(key);
        const auto found = m_params.constFind(name);
        if (found == m_params.constEnd())
            return false;
        QVariant value = *found;
        if constexpr (std::is_same_v<T, QVariant>) {
            field = value;
        } else {
            const QMetaType type = QMetaType::fromType<T>();
            // JSON null and an empty value mean "absent", not a default-constructed value.
            if (!value.isValid() || value.metaType().id() == QMetaType::Nullptr)
                return false;
            if (value.metaType() != type && !value.convert(type))
                return false;
            field = value.value<T>();
        }
        m_taken.append(name);
        return true;
    }

    // An optional field: left empty (the page keeps its own default) unless the key converts.
    template<class T>
    bool take(const char *key, std::optional<T> &field)
    {
        T value{};
        if (!take(key, value))
            return false;
        field = std::move(value);
        return true;
    }

    // The keys that were taken, in the order they were asked for.
    QStringList taken() const { return m_taken; }

private:
    const QVariantMap &m_params;
    QStringList m_taken;
};
