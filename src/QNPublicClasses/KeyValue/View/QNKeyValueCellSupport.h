#pragma once
// What the key/value cells share: theme colours by id and the long-press copy menu of the
// value label. Internal to the key/value cells; GUI thread.

#include <QColor>
#include <QString>

class QWidget;

namespace QNKeyValueCellSupport {
QColor color(const QString &themeId);
QString colorString(const QString &themeId);
// Turns the shared long-press copy menu of `label` on with `text`, or off.
void setCopyMenu(QWidget *label, bool on, const QString &text = QString());
} // namespace QNKeyValueCellSupport
