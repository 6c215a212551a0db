#pragma once
// A stand-in page registered for a test under a page's name takes the keys the real page
// declares without copying its Args: each key that names a property of the stand-in's own class
// (not of QWidget), or of the object its "viewModel" property holds (under "viewModel."), is
// written there, converted as QNHandOffMap converts. The stand-in declares, public,
//     Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params)
//     { return QNTestHandOff::byProperties(this, params); }
// Tests only: the app's pages read their keys through their own fromVariantMap.

#include <QMetaProperty>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

namespace QNTestHandOff {
inline QMetaProperty ownProperty(const QObject *object, const QString &name)
{
    const QMetaObject *meta = object->metaObject();
    const QMetaObject *base = object->isWidgetType() ? &QWidget::staticMetaObject : &QObject::staticMetaObject;
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < base->propertyCount())
        return {};
    return meta->property(index);
}

inline bool write(QObject *owner, const QString &name, QVariant value)
{
    const QMetaProperty target = ownProperty(owner, name);
    if (!target.isValid() || !target.isWritable())
        return false;
    if (value.metaType() != target.metaType() && target.metaType().id() != QMetaType::QVariant
        && !value.convert(target.metaType()))
        return false;
    return target.write(owner, value);
}

inline QStringList byProperties(QObject *page, const QVariantMap &params)
{
    QStringList taken;
    // Plain keys first: one may install the view model a "viewModel." key then fills.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
            const QString &key = it.key();
            const bool dotted = key.startsWith(QLatin1String("viewModel."));
            if (dotted != (pass == 1) || (!dotted && key.contains(QLatin1Char('.'))))
                continue;
            QObject *owner = page;
            QString name = key;
            if (dotted) {
                const QMetaProperty holder = ownProperty(page, QStringLiteral("viewModel"));
                owner = holder.isValid() ? holder.read(page).value<QObject *>() : nullptr;
                name = key.mid(int(qstrlen("viewModel.")));
                if (!owner || name.contains(QLatin1Char('.')))
                    continue;
            }
            if (write(owner, name, it.value()))
                taken.append(key);
        }
    }
    return taken;
}
} // namespace QNTestHandOff
