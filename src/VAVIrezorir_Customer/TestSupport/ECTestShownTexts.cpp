/*
 * Collects label texts from a widget tree for comparison in tests.
 */
#include "ECTestShownTexts.h"

#include "QNMarkupLabel.h"

#include <QLabel>
#include <QWidget>

namespace ECTestShownTexts {
QStringList of(QWidget *root)
{
    QStringList texts;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        // isVisible is also false for a label whose ancestor is hidden, so texts on hidden pages
        // stay out.
        if (!label->isVisible())
            continue;
        if (auto *markup = qobject_cast<QNMarkupLabel *>(label))
            texts << markup->shownText();
        else if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}
} // namespace ECTestShownTexts
