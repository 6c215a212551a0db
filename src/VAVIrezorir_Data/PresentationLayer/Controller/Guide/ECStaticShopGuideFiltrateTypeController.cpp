#include "ECStaticShopGuideFiltrateTypeController.h"

#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeHeader.h"
#include "QNBaseTableViewCell.h"
#include "QNSVP.h"
#include "QNTableView.h"

#include <QPointer>

namespace {
// Rows of three chips, 45 points each, as the statistics groups measure theirs.
double shopGuideFiltrateRowsHeight(qsizetype count)
{
    const qsizetype rows = count / 3 + (count % 3 ? 1 : 0);
    return double(rows) * 45;
}
} // namespace

ECStaticShopGuideFiltrateTypeController::ECStaticShopGuideFiltrateTypeController(QWidget *parent)
    : ECStaticFiltrateTypeController(parent)
{
}

QString ECStaticShopGuideFiltrateTypeController::missingCycleMessage()
{
    return QStringLiteral("请选择季/月");
}

void ECStaticShopGuideFiltrateTypeController::setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    m_guideFiltrateModel = model;
    if (isViewLoaded())
        tableView()->reloadData();
}

void ECStaticShopGuideFiltrateTypeController::showSheet()
{
    m_openedYear = m_guideFiltrateModel ? m_guideFiltrateModel->selectYearModel : nullptr;
    m_openedCycle = m_openedYear ? m_openedYear->selectCycleModel : nullptr;
    show();
    tableView()->reloadData();
}

void ECStaticShopGuideFiltrateTypeController::closeShow()
{
    if (!isShow())
        return;
    const ECStatisticsStaticGuideFiltrateYearModelPtr year = m_guideFiltrateModel ? m_guideFiltrateModel->selectYearModel : nullptr;
    if (year && !year->selectCycleModel) {
        QNSVP::showSVPWithType(1, missingCycleMessage(), 2, true, nullptr);
        return;
    }
    ECStaticFiltrateTypeController::closeShow();
}

void ECStaticShopGuideFiltrateTypeController::collectionFiltrate()
{
    const ECStatisticsStaticGuideFiltrateYearModelPtr year = m_guideFiltrateModel ? m_guideFiltrateModel->selectYearModel : nullptr;
    const bool changed = year != m_openedYear || (year ? year->selectCycleModel : nullptr) != m_openedCycle;
    if (guideFiltrateTypeBlcok) {
        const GuideFiltrateTypeBlock block = guideFiltrateTypeBlcok;
        block(changed, m_guideFiltrateModel);
    }
}

int ECStaticShopGuideFiltrateTypeController::numberOfSectionsInTableView(QNTableView *)
{
    if (!m_guideFiltrateModel)
        return 0;
    return m_guideFiltrateModel->selectYearModel ? 2 : 1;
}

double ECStaticShopGuideFiltrateTypeController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (!m_guideFiltrateModel)
        return 0;
    if (indexPath.section == 0)
        return shopGuideFiltrateRowsHeight(m_guideFiltrateModel->fiscalYearList.size());
    const ECStatisticsStaticGuideFiltrateYearModelPtr &year = m_guideFiltrateModel->selectYearModel;
    return year ? shopGuideFiltrateRowsHeight(year->cycleDetailVoList.size()) : 0;
}

QWidget *ECStaticShopGuideFiltrateTypeController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new ECStatisticsFiltrateTypeHeader;
    header->setSection(section);
    header->setTitle(section == 0 ? QStringLiteral("财年") : QStringLiteral("季度/月份"));
    header->setShowDetail(false);
    return header;
}

QNTableViewCell *ECStaticShopGuideFiltrateTypeController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                        const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsFiltrateTypeCell>(table);
    cell->setIndexPath(indexPath);
    cell->setDelegate(this);
    const ECStatisticsStaticGuideFiltrateModelPtr model = m_guideFiltrateModel;
    if (!model)
        return cell;
    QPointer<ECStaticShopGuideFiltrateTypeController> self(this);
    if (indexPath.section == 0) {
        ECStatisticsFiltrateTypeCell::ChipSource years;
        years.count = [model] { return int(model->fiscalYearList.size()); };
        years.caption = [model](int i) { return model->fiscalYearList.at(i)->fiscalYear; };
        years.canChoose = [model](int i) { return model->fiscalYearList.at(i)->isCanClick; };
        years.isChosen = [model](int i) { return model->fiscalYearList.at(i) == model->selectYearModel; };
        years.choose = [model, self, cell, indexPath](int i) {
            model->selectYearModel = model->fiscalYearList.at(i);
            if (self)
                self->itemGuideFiltrateClick(cell, model, indexPath);
        };
        cell->dataFill(model, years);
        return cell;
    }
    const ECStatisticsStaticGuideFiltrateYearModelPtr year = model->selectYearModel;
    ECStatisticsFiltrateTypeCell::ChipSource cycles;
    cycles.count = [year] { return year ? int(year->cycleDetailVoList.size()) : 0; };
    cycles.caption = [year](int i) { return year->cycleDetailVoList.at(i)->cycleName; };
    cycles.canChoose = [year](int i) { return year->cycleDetailVoList.at(i)->isCanClick; };
    cycles.isChosen = [year](int i) { return year->cycleDetailVoList.at(i) == year->selectCycleModel; };
    cycles.choose = [year, self, cell, indexPath, model](int i) {
        year->selectCycleModel = year->cycleDetailVoList.at(i);
        if (self)
            self->itemGuideFiltrateClick(cell, model, indexPath);
    };
    cell->dataFill(year, cycles);
    return cell;
}

void ECStaticShopGuideFiltrateTypeController::itemGuideFiltrateClick(ECStatisticsFiltrateTypeCell *,
                                                                     const ECStatisticsStaticGuideFiltrateModelPtr &,
                                                                     const QNIndexPath &)
{
    // The chips redraw, and another year shows its own cycles; the table is rebuilt after the
    // tap has been handled, not under the cell that reports it.
    QPointer<ECStaticShopGuideFiltrateTypeController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->tableView()->reloadData();
        },
        Qt::QueuedConnection);
}

#include "moc_ECStaticShopGuideFiltrateTypeController.cpp"
