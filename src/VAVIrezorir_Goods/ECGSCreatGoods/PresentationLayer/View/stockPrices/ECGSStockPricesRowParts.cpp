/*
 * Supplies the building steps and the edit check for input rows, as free functions that hold no
 * state. A row calls setUpRow() on itself, creates its title and input inside its content view,
 * and then routes the input's edits through acceptsEdit().
 */
#include "ECGSStockPricesRowParts.h"

#include "ECEditGateTextField.h"
#include "ECGSStockPricesStyle.h"
#include "QNBaseTableViewCell.h"
#include "QNSVP.h"

#include <QLabel>

namespace ECGSStockPricesRowParts {
void setUpRow(QNBaseTableViewCell *cell)
{
    // The white background appears only with auto-fill on, since the palette alone paints nothing
    // here.
    cell->setAutoFillBackground(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, Qt::white);
    cell->setPalette(palette);
    cell->setShowsSeparator(false);
}

QLabel *titleLabel(QWidget *content, const QString &text)
{
    // Parented to `content`, which deletes it; the returned pointer is not the caller's to free.
    auto *label = new QLabel(text, content);
    label->setObjectName(QStringLiteral("cellTitleLabel"));
    label->setFont(ECGSStockPricesStyle::systemFont(ECGSStockPricesStyle::kTitleFontSize));
    ECGSStockPricesStyle::setTextColor(label, ECGSStockPricesStyle::theme(ECGSStockPricesStyle::kTitleColorId));
    return label;
}

ECEditGateTextField *inputField(QWidget *content, Qt::InputMethodHints hints)
{
    auto *field = new ECEditGateTextField(content);
    field->setObjectName(QStringLiteral("cellTextField"));
    field->setFrame(false);
    field->setFont(ECGSStockPricesStyle::systemFont(ECGSStockPricesStyle::kPlaceholderFontSize));
    field->setInputMethodHints(hints);
    ECGSStockPricesStyle::setPlaceholderColor(field, ECGSStockPricesStyle::hex(ECGSStockPricesStyle::kPlaceholderColor));
    return field;
}

bool acceptsEdit(ECGSStockPricesInputFilter::Field field, const QString &text, qsizetype location, qsizetype length,
                 const QString &replacement)
{
    const auto verdict = ECGSStockPricesInputFilter::judge(field, text, location, length, replacement);
    // The toast and the verdict are independent results: a refusal without a toast text stays
    // silent, and the verdict is returned either way.
    if (!verdict.limitToast.isEmpty())
        QNSVP::showSVPWithType(1, verdict.limitToast, 2, true, nullptr);
    return verdict.accepted;
}
} // namespace ECGSStockPricesRowParts
