/*
 * Lets the user choose a fiscal year and a season or month within it, using one class for two
 * sheets. With inFiltrate() false it is the period sheet, listing the chosen year's cycles under a
 * header that names the year; with it true it is the year picker, which the period sheet creates
 * when that header is tapped. Both hold the same model object, so a choice is written straight
 * into it and the other sheet needs just a reload. The picker reports back through
 * guideFiltrateTypeBlcok.
 */
#include "ECStaticShopGuideFiltrateTypeController.h"

#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeHeader.h"
#include "QNBaseTableViewCell.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIView_Extension.h"

#include <QPointer>

namespace {
constexpr double kSgfHeaderHeight = 50;
constexpr double kSgfNoHeaderHeight = 0.01;

// A grid's height as the model measured it, or measured now for a model made by hand.
double sgfGridHeight(double cellHeight, qsizetype count)
{
    // A negative height means not measured yet, while 0 counts as measured: -1 with 5 entries
    // gives gridHeight(5), but 0 stays 0.
    return cellHeight >= 0 ? cellHeight : ECStatisticsStaticGuideFiltrateModel::gridHeight(count);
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
    // The model is kept even while the view is not loaded; showSheet reloads the table later, so
    // nothing is lost by skipping the reload here.
    m_guideFiltrateModel = model;
    if (isViewLoaded())
        tableView()->reloadData();
}

void ECStaticShopGuideFiltrateTypeController::reloaGuideFillterData()
{
    // The picker changes the shared model in place, so there is no new model to set, just rows and
    // header to read again.
    if (isViewLoaded())
        tableView()->reloadData();
}

void ECStaticShopGuideFiltrateTypeController::showSheet()
{
    // The reload comes after show and, unlike the setter's, does not check that the view is
    // loaded. It picks up choices made in the shared model since the sheet was last seen.
    show();
    tableView()->reloadData();
}

void ECStaticShopGuideFiltrateTypeController::closeShow()
{
    if (!isShow())
        return;
    // The year picker goes back to the period sheet whatever is chosen; the period sheet waits
    // for a season or month while the answer had a default to start from.
    if (!inFiltrate() && m_guideFiltrateModel) {
        // For example, after a switch to another year its cycle is null: with hasDefault set,
        // closing shows the message and the sheet stays open; without it, or with no year chosen,
        // the sheet closes.
        const ECStatisticsStaticGuideFiltrateYearModelPtr &year = m_guideFiltrateModel->selectYearModel;
        if (year && !year->selectCycleModel && m_guideFiltrateModel->hasDefault) {
            QNSVP::showSVPWithType(2, missingCycleMessage(), 2, true, nullptr);
            return;
        }
    }
    ECStaticFiltrateTypeController::closeShow();
}

void ECStaticShopGuideFiltrateTypeController::collectionFiltrate()
{
    if (guideFiltrateTypeBlcok) {
        // The block is copied before the call, so a receiver that replaces or clears the member
        // does not destroy the function while it runs.
        const GuideFiltrateTypeBlock block = guideFiltrateTypeBlcok;
        block(true, m_guideFiltrateModel);
    }
}

int ECStaticShopGuideFiltrateTypeController::numberOfSectionsInTableView(QNTableView *)
{
    // Without a model the table has no section, so neither a header nor a row is shown.
    return m_guideFiltrateModel ? 1 : 0;
}

double ECStaticShopGuideFiltrateTypeController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    if (!m_guideFiltrateModel)
        return 0;
    // The row is one grid holding all chips, so its height comes from the number of years here and
    // from the chosen year's cycles below. Without a chosen year the row has no height.
    if (inFiltrate())
        return sgfGridHeight(m_guideFiltrateModel->cellHeight, m_guideFiltrateModel->fiscalYearList.size());
    const ECStatisticsStaticGuideFiltrateYearModelPtr &year = m_guideFiltrateModel->selectYearModel;
    return year ? sgfGridHeight(year->cellHeight, year->cycleDetailVoList.size()) : 0;
}

double ECStaticShopGuideFiltrateTypeController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return inFiltrate() ? kSgfNoHeaderHeight : kSgfHeaderHeight;
}

QWidget *ECStaticShopGuideFiltrateTypeController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (inFiltrate())
        return UIView_Extension::tableViewNoneSpaceView();
    // The delegate is what makes the year changeable: a tap on this header arrives in
    // statisticsFiltrateTypeHeader, which opens the picker.
    auto *header = new ECStatisticsFiltrateTypeHeader;
    header->setSection(section);
    header->setTitle(QStringLiteral("数据时段"));
    const ECStatisticsStaticGuideFiltrateYearModelPtr year = m_guideFiltrateModel ? m_guideFiltrateModel->selectYearModel : nullptr;
    header->setDetail(year ? year->fiscalYear : QString());
    header->setShowDetail(true);
    header->setDelegate(this);
    return header;
}

QNTableViewCell *ECStaticShopGuideFiltrateTypeController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                        const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsFiltrateTypeCell>(table);
    cell->setIndexPath(indexPath);
    cell->setDelegate(this);
    // The callbacks below capture this local handle, not the member, so a grid already filled goes
    // on reading the model it was built from after setGuideFiltrateModel puts in another.
    const ECStatisticsStaticGuideFiltrateModelPtr model = m_guideFiltrateModel;
    if (!model)
        return cell;
    QPointer<ECStaticShopGuideFiltrateTypeController> self(this);
    if (inFiltrate()) {
        ECStatisticsFiltrateTypeCell::ChipSource years;
        years.count = [model] { return int(model->fiscalYearList.size()); };
        years.caption = [model](int i) { return model->fiscalYearList.at(i)->fiscalYear; };
        years.canChoose = [model](int i) { return model->fiscalYearList.at(i)->isCanClick; };
        years.isChosen = [model](int i) {
            return ECStatisticsStaticGuideFiltrateYearModel::same(model->fiscalYearList.at(i), model->selectYearModel);
        };
        // The tapped year is stored first, because itemGuideFiltrateClick clears the cycle of
        // whichever year is selected when it runs.
        years.choose = [model, self, cell, indexPath](int i) {
            model->selectYearModel = model->fiscalYearList.at(i);
            if (self)
                self->itemGuideFiltrateClick(cell, model, indexPath);
        };
        cell->dataFill(model, years);
        return cell;
    }
    // The year may be null. The count is then 0, and the callbacks that take an index rely on
    // that, since they use the year without checking it.
    const ECStatisticsStaticGuideFiltrateYearModelPtr year = model->selectYearModel;
    ECStatisticsFiltrateTypeCell::ChipSource cycles;
    cycles.count = [year] { return year ? int(year->cycleDetailVoList.size()) : 0; };
    cycles.caption = [year](int i) { return year->cycleDetailVoList.at(i)->cycleName; };
    cycles.canChoose = [year](int i) { return year->cycleDetailVoList.at(i)->isCanClick; };
    cycles.isChosen = [year](int i) {
        return ECStatisticsStaticGuideFiltrateCycleModel::same(year->cycleDetailVoList.at(i), year->selectCycleModel);
    };
    // The grid redraws itself; the table stays as it is.
    cycles.choose = [year](int i) { year->selectCycleModel = year->cycleDetailVoList.at(i); };
    cell->dataFill(year, cycles);
    return cell;
}

void ECStaticShopGuideFiltrateTypeController::itemGuideFiltrateClick(ECStatisticsFiltrateTypeCell *,
                                                                     const ECStatisticsStaticGuideFiltrateModelPtr &,
                                                                     const QNIndexPath &)
{
    // The period sheet has nothing to do here; its own chips store the cycle directly and leave
    // the sheet open.
    if (!inFiltrate() || !m_guideFiltrateModel)
        return;
    // Another year starts without a season or month: the user picks one on the period sheet.
    if (m_guideFiltrateModel->selectYearModel)
        m_guideFiltrateModel->selectYearModel->selectCycleModel = nullptr;
    // Closed after the tap has been handled, not under the cell that reports it.
    QPointer<ECStaticShopGuideFiltrateTypeController> self(this);
    // The cycle has just been cleared, yet the picker can still close: closeShow asks for a season
    // or month just when inFiltrate() is false.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->closeShow();
        },
        Qt::QueuedConnection);
}

void ECStaticShopGuideFiltrateTypeController::statisticsFiltrateTypeHeader(ECStatisticsFiltrateTypeHeader *, qint64)
{
    // The picker is an instance of this same class, so this stops it from opening a further picker
    // of its own.
    if (inFiltrate())
        return;
    if (!m_filtrateController) {
        auto *picker = new ECStaticShopGuideFiltrateTypeController(this);
        // These settings come before the first showSheet, since the rows, the header and closeShow
        // all depend on inFiltrate().
        picker->setInFiltrate(true);
        picker->setIsNotShowBottomView(true);
        picker->hide();
        QPointer<ECStaticShopGuideFiltrateTypeController> self(this);
        // The picker keeps this block for as long as it lives, so it holds a guarded pointer and
        // does nothing once the period sheet is gone.
        picker->guideFiltrateTypeBlcok = [self](bool confirmed, const ECStatisticsStaticGuideFiltrateModelPtr &) {
            if (self && confirmed)
                self->reloaGuideFillterData();
        };
        m_filtrateController = picker;
    }
    // Passed on at each opening, because the picker is kept and the period sheet may have been
    // given another model since.
    m_filtrateController->setGuideFiltrateModel(m_guideFiltrateModel);
    m_filtrateController->showSheet();
}

#include "moc_ECStaticShopGuideFiltrateTypeController.cpp"
