#pragma once
// Class registry: class name -> factory. The runtime lookup by name that the mediator and
// push-by-class-name use. Modules register their classes explicitly from their
// register...Module() function (static libraries drop unreferenced static initialisers).
// Process-wide; safe to use from any thread. Registering a name again replaces it. Without a
// factory, a class with a Q_INVOKABLE default constructor is created through its meta-object.

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QNClassRegistry
{
public:
    using Factory = std::function<QObject *()>;

    static QNClassRegistry &instance();

    void registerClass(const QString &name, const QMetaObject *meta, Factory factory);
    template<class T>
    void registerClass()
    {
        registerClass(QString::fromLatin1(T::staticMetaObject.className()), &T::staticMetaObject,
                      [] { return static_cast<QObject *>(new T()); });
    }
    // T under another name: a test's stand-in for another module's target class.
    template<class T>
    void registerClass(const QString &name)
    {
        registerClass(name, &T::staticMetaObject, [] { return static_cast<QObject *>(new T()); });
    }
    bool contains(const QString &name) const;
    // A new instance (caller owns it), or nullptr for an unknown name.
    QObject *create(const QString &name) const;
    const QMetaObject *metaObject(const QString &name) const;
    QStringList classNames() const;
    void unregisterClass(const QString &name);

private:
    struct Record
    {
        const QMetaObject *meta = nullptr;
        Factory factory;
    };
    QNClassRegistry() = default;
    mutable QMutex m_mutex;
    QHash<QString, Record> m_classes;
};
