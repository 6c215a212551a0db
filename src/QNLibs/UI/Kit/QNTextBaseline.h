#pragma once
// A field's text on the line of its row's title. A field and a label centred on the same row
// centre their texts differently when the text is drawn from a fallback font (Chinese in a Latin
// family): the label centres the line the text takes, the field its font's own height, so the
// value stands a few pixels above its title. keepAligned() gives the field's text the margins
// that put its baseline on the label's, for what the field shows (its text, else its
// placeholder) and again whenever that changes. Both must be vertically centred on one row
// centre. GUI thread; the rule lives as long as the field.

class QLabel;
class QLineEdit;

namespace QNTextBaseline {
void keepAligned(QLineEdit *field, const QLabel *label);
} // namespace QNTextBaseline
