#pragma once
// A page the tests register under another page's class name, so that a page opened by name
// shows up as this probe, keeping the parameters it was handed. GUI thread; owned by the
// navigation that pushed it.

#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class ECTestHandOffProbe : public QWidget
{
    Q_OBJECT
public:
    Q_INVOKABLE ECTestHandOffProbe() = default;

    // What the opener handed over, as it was last handed.
    QVariantMap handed;

    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
};
