#pragma once
// What the price and stock input rows of the stock and prices page share: a white row without a
// separator, the title at the left, the frameless input and the judging of its edits. GUI
// thread.

#include "ECGSStockPricesInputFilter.h"

#include <QString>

class ECEditGateTextField;
class QLabel;
class QNBaseTableViewCell;
class QWidget;

namespace ECGSStockPricesRowParts {
void setUpRow(QNBaseTableViewCell *cell);
QLabel *titleLabel(QWidget *content, const QString &text = QString());
// The input of the row, in the placeholder font and colour, asking for `hints`' keyboard.
ECEditGateTextField *inputField(QWidget *content, Qt::InputMethodHints hints);
// Whether `field`'s input may take the edit; an edit over the field's maximum is toasted.
bool acceptsEdit(ECGSStockPricesInputFilter::Field field, const QString &text, qsizetype location, qsizetype length,
                 const QString &replacement);
} // namespace ECGSStockPricesRowParts
