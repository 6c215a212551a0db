#pragma once
// Interface files without Interface Builder: a "nib" is a builder registered under a name
// (by convention the class name of the view it belongs to) that creates its top-level widgets
// for an owner, connecting them to the owner as outlets would. Modules register their nibs
// from their register...Module() function. GUI thread.

#include <QList>
#include <QString>
#include <functional>

class QObject;
class QWidget;

class QNNib
{
public:
    using Builder = std::function<QList<QWidget *>(QObject *owner)>;

    static void registerNib(const QString &name, Builder builder);
    static void unregisterNib(const QString &name);
    static bool contains(const QString &name);
    // The top-level widgets in order (the caller owns them); empty for an unknown name.
    static QList<QWidget *> loadNibNamed(const QString &name, QObject *owner);
};
