#pragma once
// What the key/value cells share: theme colours by id and the long-press copy menu of the
// value label. Internal to the key/value cells; GUI thread.

#include <QColor>
#include <QString>

#include <functional>

class QEvent;
class QPixmap;
class QWidget;

namespace QNKeyValueCellSupport {
QColor color(const QString &themeId);
QString colorString(const QString &themeId);
// Turns the shared long-press copy menu of `label` on with `text`, or off.
void setCopyMenu(QWidget *label, bool on, const QString &text = QString());
void setTextColor(QWidget *label, const QColor &color);
// The grey chevron of the fold rows, pointing down, turned by `rotation` degrees.
inline constexpr int kArrowSize = 16;
QPixmap foldArrowPixmap(int rotation);
// Whether `event` is a left-button release inside `label` (a tap on the value).
bool isTapRelease(const QWidget *label, const QEvent *event);
// A cell's event filter for its value label: a tap on `label` while the cell handles taps
// runs `onTap` and is consumed (true).
bool filterValueTap(const QObject *watched, const QEvent *event, const QWidget *label, bool tapAttached,
                    const std::function<void()> &onTap);
// What a tap on a row's value does: a "tel" row tells the delegate (text type 1) or, when the
// cell has none (`tell` empty), dials the value; a "click" row tells the delegate (text type 2).
void dispatchValueTap(const QString &value, bool isTel, bool isClick, const std::function<void(int textType)> &tell);
} // namespace QNKeyValueCellSupport
