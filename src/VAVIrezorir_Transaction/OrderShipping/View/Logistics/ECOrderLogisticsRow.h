#pragma once
// Setup the logistics form's rows share: a white row and a title label in the row's font and
// main-text colour. GUI thread; the widgets made belong to the parent given.

class QColor;
class QLabel;
class QWidget;

namespace ECOrderLogisticsRow {
// Fills the row's content view with the form's white.
void paintWhite(QWidget *content);
// Sets the colour text is drawn in, inside a table's viewport and elsewhere.
void setTextColor(QWidget *widget, const QColor &color);
// A plain-text title label in the row font and main-text colour.
QLabel *newTitleLabel(QWidget *content);
} // namespace ECOrderLogisticsRow
