#include "ECEmbeddedLogisticsForm.h"

#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECRetryExpressOrderViewModel.h"
#include "ECShipPageSetUp.h"
#include "QNAlertView.h"
#include "QNBaseGeneralTableController.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"

#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

ECOrderLogisticsController *ECEmbeddedLogisticsForm::create(
    QNBaseGeneralTableController *page, bool showTopSpace,
    const std::function<void(ECOrderLogisticsController *form)> &prepare)
{
    auto *form = new ECOrderLogisticsController;
    form->setShoTopSpace(showTopSpace);
    form->isFillData = true;
    if (prepare)
        prepare(form);
    // Last: a height change before the page holds the form would reload a table that asks for it.
    ECShipPageSetUp::followFormHeight(form, page, [page](double) { page->tableView()->reloadData(); });
    return form;
}

QNTableViewCell *ECEmbeddedLogisticsForm::cell(QNTableView *table, const QString &identifier,
                                               ECOrderLogisticsController *form, int width)
{
    QNTableViewCell *cell = table->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, identifier);
    // The form's view fills the cell edge to edge (the cell is as wide as the table's rows, less
    // the scroll indicator's strip when the page scrolls); it moves with the cell the table
    // hands out.
    QWidget *content = cell->contentView();
    auto *fill = qobject_cast<QVBoxLayout *>(content->layout());
    if (!fill) {
        fill = new QVBoxLayout(content);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->setSpacing(0);
    }
    if (form->parentWidget() != content) {
        form->setParent(content);
        fill->addWidget(form);
    }
    form->resize(content->width() > 0 ? content->width() : width, int(std::lround(form->viewModel()->viewHeitht)));
    form->show();
    return cell;
}

void ECEmbeddedLogisticsForm::fillRetry(ECRetryExpressOrderViewModel *retry, const ECOrderLogisticsViewModel *form)
{
    retry->isNeedLogistics = form->logisticsSignType() == 0;
    retry->expressesModel = form->expressesModel().value_or(ECExpressesModel());
    retry->shippAddressModel = form->shippAddressModel;
    retry->serviceModel = form->serviceModel().value_or(ECExpressServiceModel());
    retry->deliveryNo = form->sacnNo;
}

void ECEmbeddedLogisticsForm::askRetry(QWidget *page, std::function<void()> confirmed)
{
    QPointer<QWidget> self(page);
    QNAlertView::ask(
        [self, confirmed](int index) {
            if (self && index != 0 && confirmed)
                confirmed();
        },
        QString(), QStringLiteral("确认重新发单？"), QStringLiteral("取消"), {QStringLiteral("重新发单")});
}
