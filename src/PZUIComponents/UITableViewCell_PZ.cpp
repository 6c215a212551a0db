/*
 * Cuts a class name after its last "::" and appends the suffix, so "ui::list::RowCell" gives
 * "RowCell_ReuseIdentifier".
 */
#include "UITableViewCell_PZ.h"

QString UITableViewCell_PZ::reuseIdentifier(const QMetaObject &metaObject)
{
    QString name = QString::fromLatin1(metaObject.className());
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    if (scope >= 0)
        name = name.mid(scope + 2);
    return name + QStringLiteral("_ReuseIdentifier");
}
