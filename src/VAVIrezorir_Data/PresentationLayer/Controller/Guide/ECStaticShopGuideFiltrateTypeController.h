#pragma once
// The fiscal-period sheet of the guide performance pages, and its year picker. The period sheet
// (inFiltrate false) has one section: the header "数据时段" with the chosen year as its detail,
// whose tap opens the year picker, and one row with the chosen year's seasons or months. The year
// picker is a second sheet of this class (inFiltrate true, no bottom bar) over the first, with
// one row of all the years; choosing one clears that year's cycle and returns to the period
// sheet. Both change the owner's period model in place. Every close of the period sheet calls
// guideFiltrateTypeBlcok with (true, the model), except while the chosen year has no chosen
// cycle and the answer had a default: then the sheet says "请选择季/月" and stays open. GUI
// thread; kept by its owner between openings, the year picker kept by the period sheet.

#include "ECStaticFiltrateTypeController.h"
#include "ECStatisticsFiltrateTypeHeader.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"

#include <QPointer>

#include <functional>

class ECStaticShopGuideFiltrateTypeController : public ECStaticFiltrateTypeController,
                                                public ECStatisticsFiltrateTypeHeaderDelegate
{
    Q_OBJECT
public:
    using GuideFiltrateTypeBlock = std::function<void(bool confirmed, const ECStatisticsStaticGuideFiltrateModelPtr &model)>;

    explicit ECStaticShopGuideFiltrateTypeController(QWidget *parent = nullptr);

    const ECStatisticsStaticGuideFiltrateModelPtr &guideFiltrateModel() const { return m_guideFiltrateModel; }
    // Before show.
    void setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model);
    GuideFiltrateTypeBlock guideFiltrateTypeBlcok;

    // The year picker, made on the first tap of the header's detail (null before).
    ECStaticShopGuideFiltrateTypeController *filtrateController() const { return m_filtrateController; }

    void showSheet();
    void closeShow() override;
    void collectionFiltrate() override;
    void reloaGuideFillterData();

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void itemGuideFiltrateClick(ECStatisticsFiltrateTypeCell *cell, const ECStatisticsStaticGuideFiltrateModelPtr &selectItemModel,
                                const QNIndexPath &indexPath) override;
    void statisticsFiltrateTypeHeader(ECStatisticsFiltrateTypeHeader *header, qint64 section) override;

    static QString missingCycleMessage();

private:
    ECStatisticsStaticGuideFiltrateModelPtr m_guideFiltrateModel;
    QPointer<ECStaticShopGuideFiltrateTypeController> m_filtrateController;
};
