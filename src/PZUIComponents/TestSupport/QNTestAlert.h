#pragma once
// The tests' look at the components' alerts (PZAlertController): the one a user waits for, its
// buttons by their titles and the texts it shows. GUI thread.

#include <QString>
#include <QStringList>

class PZAlertController;
class QAbstractButton;
class QWidget;

namespace QNTestAlert {
// The latest presented alert once its card has come in and can be reached, as a user waits for
// it; null when none comes within half a minute (a card that never settles is recorded as a
// failure).
[[nodiscard]] PZAlertController *waitForAlert();
// A visible button under `root` whose title (a PZButton's title, any other button's text) reads
// `text`; null when there is none.
QAbstractButton *button(QWidget *root, const QString &text);
// What `root` shows as text: its visible non-empty labels, then its visible text views.
QStringList visibleTexts(QWidget *root);
} // namespace QNTestAlert
