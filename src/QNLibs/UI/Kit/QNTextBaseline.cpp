/*
 * Measures the label's line and the field's line with QTextLayout, then moves the field's text by
 * its margins, at once and again on each textChanged.
 */
#include "QNTextBaseline.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextLayout>

#include <cmath>

namespace {
constexpr char kAlignedProperty[] = "qnBaselineAligned";

// The returned line points into `layout`, so the caller's layout must outlive it. An empty text is
// measured as a space.
QTextLine tbLine(QTextLayout &layout, const QString &text, const QFont &font)
{
    layout.setText(text.isEmpty() ? QStringLiteral(" ") : text);
    layout.setFont(font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

void tbAlign(QLineEdit *field, const QLabel *label)
{
    QTextLayout titleLayout;
    QTextLayout valueLayout;
    const QTextLine title = tbLine(titleLayout, label->text(), label->font());
    const QString shown = field->text().isEmpty() ? field->placeholderText() : field->text();
    const QTextLine value = tbLine(valueLayout, shown, field->font());
    // The label's baseline below the row centre, less the field's.
    const double shift = (title.ascent() - title.height() / 2) - (QFontMetricsF(field->font()).ascent() - value.height() / 2);
    // A margin on one side moves centred text by half of it, hence the 2: a shift of 1.5 gives a
    // top margin of 3, one of -2 a bottom margin of 4.
    const int margin = int(std::lround(2 * shift));
    const QMargins old = field->textMargins();
    field->setTextMargins(old.left(), std::max(0, margin), old.right(), std::max(0, -margin));
}
} // namespace

namespace QNTextBaseline {

void keepAligned(QLineEdit *field, const QLabel *label)
{
    if (!field || !label)
        return;
    tbAlign(field, label);
    // A repeated call aligns anew but adds no second connection.
    if (field->property(kAlignedProperty).toBool())
        return;
    field->setProperty(kAlignedProperty, true);
    QPointer<const QLabel> title(label);
    QObject::connect(field, &QLineEdit::textChanged, field, [field, title] {
        if (title)
            tbAlign(field, title);
    });
}

} // namespace QNTextBaseline
