#pragma once
// The store's commission plan as a sheet over the whole window on a dimmed ground: the plan's
// title and, per kind of commission, a section header and its table, 40 points a row. show()
// puts it up and loads the plan once; its close button takes it away. Each opening is a new
// sheet. GUI thread; a child of the window while shown, deleted when closed.

#include "ECStatisticsShopGuidePlanModels.h"
#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>
#include <QVariantAnimation>

#include <memory>

class ECExcelView;
class ECStatisticsShopPerformanceCommissionPlanViewModel;
class QLabel;
class QNButton;
class QScrollArea;
class ECStatisticsShopCommissionPlanController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit ECStatisticsShopCommissionPlanController(QWidget *parent = nullptr);
    ~ECStatisticsShopCommissionPlanController() override;

    // Where each kind's header and table go in the container and its height: headers 40 high,
    // 10 before each table, 40 a table row, 34 more on a notched device.
    struct Placement
    {
        QList<int> headerY;
        QList<int> tableY;
        QList<int> tableHeight;
        int height = 0;
    };
    static Placement placementOf(const QList<int> &rowCounts, bool notched);

    bool isShow() const { return m_isShow; }
    void show();
    void btnAction();

    ECStatisticsShopPerformanceCommissionPlanViewModel *viewModel() const { return m_viewModel.get(); }
    QLabel *titlelabel() const { return m_title; }
    QWidget *excelBGView() const { return m_excels; }
    QNButton *closeButton() const { return m_close; }
    QList<ECExcelView *> excelViews() const { return m_tables; }
    // The ground's dimming (0.6 while open) and the panel's rise (0 lowered, 1 risen).
    double dimAlpha() const { return m_dimAlpha; }
    double rise() const { return m_rise; }
    QWidget *panel() const { return m_panel; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadData();
    void addExcels();
    void placePanel();
    void showAnimate();

    std::unique_ptr<ECStatisticsShopPerformanceCommissionPlanViewModel> m_viewModel;
    bool m_isShow = false;
    bool m_loaded = false;
    QWidget *m_panel = nullptr;
    QLabel *m_title = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_excels = nullptr;
    QNButton *m_close = nullptr;
    QList<ECExcelView *> m_tables;
    // Dimmed as soon as it is put up, the content still below the screen.
    double m_dimAlpha = 0.6;
    double m_rise = 0;
    QPointer<QVariantAnimation> m_slide;
};
