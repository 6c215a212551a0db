#pragma once
// The goods module's face to the mediator (target name "VAVIrezorir_Goods"). Keeps no state.
// GUI thread.

#include <QObject>
#include <QVariantMap>

class Target_VAVIrezorir_Goods : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_VAVIrezorir_Goods() = default;
};
