#include "PZLayoutClass.h"

#include <QWidget>

#include <QHash>

namespace {
// holder -> its layout; guarded both ways so neither side can leave a dangling pointer.
QHash<const QObject *, QPointer<QObject>> &layoutSlots()
{
    static QHash<const QObject *, QPointer<QObject>> table;
    return table;
}
} // namespace

PZLayoutClass::PZLayoutClass(QObject *parent)
    : QObject(parent)
{
}

bool PZLayoutClass::isViewController(const QObject *object)
{
    if (!qobject_cast<const QWidget *>(object))
        return false;
    for (const QMetaObject *m = object->metaObject(); m; m = m->superClass()) {
        if (QByteArray(m->className()).endsWith("Controller"))
            return true;
    }
    return false;
}

PZLayoutClass *PZLayoutClass::layoutWithOwner(QObject *owner, const QMetaObject &cls)
{
    QObject *made = cls.newInstance(Q_ARG(QObject *, nullptr));
    auto *layout = qobject_cast<PZLayoutClass *>(made);
    if (!layout) {
        delete made;
        layout = new PZLayoutClass;
    }
    layout->setOwner(owner);
    const bool isView = qobject_cast<QWidget *>(owner) && !isViewController(owner);
    layout->setType(isView ? 1 : 0);
    return layout;
}

void PZLayoutClass::setLayout(QObject *holder, QObject *layout)
{
    if (!holder)
        return;
    if (QObject *old = PZLayoutClass::layout(holder); old && old != layout && old->parent() == holder)
        old->deleteLater();
    if (layout && !layout->parent())
        layout->setParent(holder); // held strongly: it dies with its holder
    if (!layoutSlots().contains(holder))
        QObject::connect(holder, &QObject::destroyed, [holder] { layoutSlots().remove(holder); });
    layoutSlots().insert(holder, layout);
}

QObject *PZLayoutClass::layout(const QObject *holder)
{
    return holder ? layoutSlots().value(holder).data() : nullptr;
}

#include "moc_PZLayoutClass.cpp"
