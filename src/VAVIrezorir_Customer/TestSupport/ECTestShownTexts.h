#pragma once
// What a user reads in a widget tree: the visible text of each markup label and the text of each
// visible plain label, for tests of empty states and rows. GUI thread.

#include <QStringList>

class QWidget;

namespace ECTestShownTexts {
// The shown texts under `root`, in child order; labels with no text are left out.
[[nodiscard]] QStringList of(QWidget *root);
} // namespace ECTestShownTexts
