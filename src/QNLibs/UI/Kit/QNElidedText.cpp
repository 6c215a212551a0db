/*
 * Shows a label's text cut with an ellipsis to fit its width, keeping the full text in a dynamic
 * property from which each resize or font change elides afresh.
 */
#include "QNElidedText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace {
constexpr const char *kFullTextProperty = "qnFullText";

void elide(QLabel *label)
{
    const QString full = label->property(kFullTextProperty).toString();
    // The margin applies on both sides: a contents width of 100 with margin 4 leaves 92.
    const int width = label->contentsRect().width() - 2 * label->margin();
    // A label with no room yet keeps the full text until a resize.
    const QString shown = width <= 0 ? full : QFontMetrics(label->font()).elidedText(full, Qt::ElideRight, width);
    // Setting an unchanged text would only cause needless layout work.
    if (label->text() != shown)
        label->setText(shown);
}

// Elides the label's text again when its width or font changes.
class QNElideOnResize : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            elide(static_cast<QLabel *>(watched));
        return false;
    }
};
} // namespace

namespace QNElidedText {

void setText(QLabel *label, const QString &text)
{
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    // Must be stored before elide(), which reads it back.
    label->setProperty(kFullTextProperty, text);
    label->setToolTip(text);
    if (!label->findChild<QNElideOnResize *>(QString(), Qt::FindDirectChildrenOnly))
        label->installEventFilter(new QNElideOnResize(label));
    elide(label);
}

QString fullText(const QLabel *label)
{
    return label ? label->property(kFullTextProperty).toString() : QString();
}

} // namespace QNElidedText
