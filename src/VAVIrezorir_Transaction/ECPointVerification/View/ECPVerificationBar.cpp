/*
 * Assembles a one-button bar, sized from the page's width at the moment of the call, and attaches
 * it to the page.
 */
#include "ECPVerificationBar.h"

#include "ECPVerificationStyle.h"
#include "QNGeneralButtonsView.h"

#include <QWidget>

namespace ECPVerificationInternal {

QNGeneralButtonsView *addVerificationBar(QWidget *page, const QString &objectName, std::function<void()> tapped)
{
    namespace S = ECPVerificationStyle;
    QNGeneralButtonsModel button = QNGeneralButtonsModel::model(QStringLiteral("核销"), QString(), QNGeneralButtonTypeFilled);
    button.font = S::systemFont(S::kFooterFontSize);
    QNGeneralButtonsView *bar =
        QNGeneralButtonsView::buttonsViewWithFrame(QRect(0, 0, page->width(), S::kFooterBarHeight), 0, {button});
    bar->setObjectName(objectName);
    bar->addSuperView(page);
    // The block owns the moved callback and ignores the index, as there is one button. `tapped`
    // must not be empty: calling an empty std::function throws.
    bar->setActionBlock([tapped = std::move(tapped)](qint64, const QNGeneralButtonsModel &) { tapped(); });
    return bar;
}

} // namespace ECPVerificationInternal
