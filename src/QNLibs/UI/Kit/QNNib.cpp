/*
 * Runs widget builders by name from one shared table, which registration fills and loading reads.
 */
#include "QNNib.h"

#include <QHash>
#include <QWidget>

namespace {
QHash<QString, QNNib::Builder> &nibs()
{
    static QHash<QString, QNNib::Builder> table;
    return table;
}
} // namespace

void QNNib::registerNib(const QString &name, Builder builder)
{
    // An empty builder is ignored, keeping any earlier one; a repeated name replaces it.
    if (builder)
        nibs().insert(name, std::move(builder));
}

void QNNib::unregisterNib(const QString &name) { nibs().remove(name); }

bool QNNib::contains(const QString &name) { return nibs().contains(name); }

QList<QWidget *> QNNib::loadNibNamed(const QString &name, QObject *owner)
{
    // A copy, so the builder may change the table while running.
    const Builder builder = nibs().value(name);
    return builder ? builder(owner) : QList<QWidget *>{};
}
