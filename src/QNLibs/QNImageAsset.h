#pragma once
// Images of the application bundle by name, as pages and components name them: the embedded
// ":/images/<name>@2x.png" (drawn at device-pixel ratio 2), "<name>.png" or "<name>".
// Stateless; any thread.

#include <QImage>
#include <QString>

class QNImageAsset
{
public:
    // A null image when the bundle has no such picture.
    static QImage imageNamed(const QString &name);
};
