#pragma once
// The fiscal-period sheet of the guide performance tab: the statistics filter sheet with two
// sections, the fiscal years and the seasons and months of the chosen year. Choosing another
// year shows its cycles; closing hands guideFiltrateTypeBlcok whether the period changed and
// the model (changed in place). While a year is chosen but none of its seasons or months, the
// sheet says "请选择季/月" and stays open. GUI thread; kept by the hub between openings.

#include "ECStaticFiltrateTypeController.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"

#include <functional>

class ECStaticShopGuideFiltrateTypeController : public ECStaticFiltrateTypeController
{
    Q_OBJECT
public:
    using GuideFiltrateTypeBlock = std::function<void(bool changed, const ECStatisticsStaticGuideFiltrateModelPtr &model)>;

    explicit ECStaticShopGuideFiltrateTypeController(QWidget *parent = nullptr);

    const ECStatisticsStaticGuideFiltrateModelPtr &guideFiltrateModel() const { return m_guideFiltrateModel; }
    // Before show.
    void setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model);
    GuideFiltrateTypeBlock guideFiltrateTypeBlcok;

    // Shows the sheet and notes the period it opened with.
    void showSheet();
    void closeShow() override;
    void collectionFiltrate() override;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void itemGuideFiltrateClick(ECStatisticsFiltrateTypeCell *cell, const ECStatisticsStaticGuideFiltrateModelPtr &selectItemModel,
                                const QNIndexPath &indexPath) override;

    static QString missingCycleMessage();

private:
    ECStatisticsStaticGuideFiltrateModelPtr m_guideFiltrateModel;
    ECStatisticsStaticGuideFiltrateYearModelPtr m_openedYear;
    ECStatisticsStaticGuideFiltrateCycleModelPtr m_openedCycle;
};
