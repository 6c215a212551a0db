#pragma once
// The base of layout objects: a layout is made for an owner (a page or a view) and builds the
// owner's views in pz_createUI(). Any page or view can hold one layout object (kept as its
// child, so it lives as long as the owner). GUI thread.

#include <QObject>
#include <QPointer>

class PZLayoutClass : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit PZLayoutClass(QObject *parent = nullptr);

    // An instance of `cls` (PZLayoutClass or a subclass with a Q_INVOKABLE constructor taking a
    // parent) for the owner: type 0 for a page, 1 for another widget, 0 for anything else.
    static PZLayoutClass *layoutWithOwner(QObject *owner, const QMetaObject &cls = staticMetaObject);
    template<class T>
    static T *layoutWithOwner(QObject *owner)
    {
        return qobject_cast<T *>(layoutWithOwner(owner, T::staticMetaObject));
    }

    // Builds the owner's views; nothing here.
    virtual void pz_createUI() {}

    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner) { m_owner = owner; }
    unsigned type() const { return m_type; }
    void setType(unsigned type) { m_type = type; }

    // The layout slot of a page or view.
    static void setLayout(QObject *holder, QObject *layout);
    static QObject *layout(const QObject *holder);
    // Pages are widgets whose class (or a base) is named "...Controller".
    static bool isViewController(const QObject *object);

private:
    QPointer<QObject> m_owner;
    unsigned m_type = 0;
};
