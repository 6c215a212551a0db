#pragma once
// How one kind of a guide's commission was calculated: the amount and the cycle, the figures
// it rests on in two columns, the commission rule and the server's table (rows after the first
// highlight on a tap). Loads once when opened. GUI thread; owned by its navigation stack.

#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QString>

#include <memory>

class ECExcelView;
class ECStatisticsShopCalculateDetailViewModel;
class QLabel;
class QScrollArea;

class ECStatisticsShopCalculateDetailController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        qint64 commissionType = 0;
        QString guideWid;
        ECStatisticsStaticGuideFiltrateModelPtr guiderFiltrateModel;
        ECStoreContext store;
    };
    static ECStatisticsShopCalculateDetailController *open(QWidget *from, const Args &args);
    void setArgs(const Args &args) { m_args = args; }

    Q_INVOKABLE explicit ECStatisticsShopCalculateDetailController(QWidget *parent = nullptr);
    ~ECStatisticsShopCalculateDetailController() override;

    // Where figure i of the two-column grid sits, and the block's height for `count` figures.
    static QPoint figurePosition(int index, int screenWidth);
    static int figuresHeight(int count);

    ECStatisticsShopCalculateDetailViewModel *viewModel() const { return m_viewModel.get(); }
    QLabel *commissionLabel() const { return m_commission; }
    QLabel *timeLabel() const { return m_time; }
    QLabel *cutWayLabel() const { return m_cutWay; }
    QLabel *calculateWayLabel() const { return m_calculateWay; }
    QLabel *drawalAmountLabel() const { return m_amount; }
    QWidget *targetPerformanceBGView() const { return m_figures; }
    int rulesHeight() const { return m_rulesHeight; }
    ECExcelView *excelView() const { return m_excel; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadData();
    void upUI();
    void layoutParts();

    Args m_args;
    std::unique_ptr<ECStatisticsShopCalculateDetailViewModel> m_viewModel;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_header = nullptr;
    QLabel *m_commission = nullptr;
    QLabel *m_time = nullptr;
    QWidget *m_figures = nullptr;
    int m_figuresHeight = 0;
    QWidget *m_rules = nullptr;
    QLabel *m_cutWay = nullptr;
    QLabel *m_calculateWayKey = nullptr;
    QLabel *m_calculateWay = nullptr;
    QLabel *m_amountKey = nullptr;
    QLabel *m_amount = nullptr;
    int m_rulesHeight = 135;
    ECExcelView *m_excel = nullptr;
    int m_excelHeight = 0;
};
