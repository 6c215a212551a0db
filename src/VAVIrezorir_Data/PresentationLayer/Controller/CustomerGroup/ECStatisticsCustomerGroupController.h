#pragma once
// The customer group page, a tab of the store data hub: for the hub's selection it shows the
// customer scale (total, fans and members bar), the new-customer trend with its legend, the
// average ticket trend with its average line, and the recharge or payment distribution as a pie
// with its legend, chosen by two pill buttons ("支付" after every answer). Four explanation
// buttons (tags 100-103) open the answer's explanation texts. One request fills everything;
// only the latest request's answer is applied. GUI thread; owned by the hub's paging base.

#include "ECBaseStatisticsController.h"
#include "ECStatisticsLineModel.h"
#include "QNCurveAttributeModel.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class ECStatisticCustomerGroupPastView;
class ECStatisticCustomerGroupScalView;
class ECStatisticsCustomerGroupPillButton;
class ECStatisticsCustomerGroupViewModel;
class ECStatisticsDesMonostratumController;
class ECStatisticsSectionHeader;
class QLabel;
class QNPDChartView;
class QNWave;
class QScrollArea;

class ECStatisticsCustomerGroupController : public ECBaseStatisticsController
{
    Q_OBJECT
public:
    static constexpr int kDesTagScale = 100;       // accumulativeCustomer
    static constexpr int kDesTagAttribute = 101;   // consumptionAttribute
    static constexpr int kDesTagLevel = 102;       // consumptionLevel
    static constexpr int kDesTagNewCustomer = 103; // customerDesc

    Q_INVOKABLE explicit ECStatisticsCustomerGroupController(QWidget *parent = nullptr);
    ~ECStatisticsCustomerGroupController() override;

    void loadRequestData() override;
    void pageInterVC() override;

    // Opens the explanation texts of the button's tag below the button.
    void desActions(QWidget *button, int tag);
    // Shows the distribution of the tapped button.
    void pastryTitleBtnAction(ECStatisticsCustomerGroupPillButton *button);

    void upUI();
    void upScalData();
    void addVaveTitleSubViews();
    void upNewCustomData();
    void upConsumeData();
    void upPastryTitleSubViews();
    // 0 the recharge distribution, otherwise the payment one.
    void upPastryDate(int value);
    static QNCurveAttributeModelPtr getLineCurveAttributeModel(const QList<ECStatisticsLineModelPtr> &lines,
                                                               const QNCurveAttributeModelPtr &curveAttributeModel);
    QWidget *atitleSubView(const QString &name, const QString &image, double x, double width);

    ECStatisticsCustomerGroupViewModel *viewModel();
    ECStatisticsDesMonostratumController *desMonostratumController();

    // The page's views (for its owner and tests).
    QScrollArea *touchScrollView() const { return m_touchScrollView; }
    QWidget *scrollContent() const { return m_content; }
    ECStatisticCustomerGroupScalView *scalView() const { return m_scalView; }
    QLabel *totalCustomerLabel() const { return m_totalCustomerLabel; }
    QWidget *scalBGView() const { return m_scalBGView; }
    QScrollArea *waveLineTitleBGView() const { return m_waveLineTitleBGView; }
    QWidget *waveLineTitleContent() const { return m_waveLineTitleContent; }
    QWidget *waveLineBGView() const { return m_waveLineBGView; }
    QNWave *waveLines() const { return m_waveLines; }
    QWidget *waveAverageBGView() const { return m_waveAverageBGView; }
    QNWave *waveAverage() const { return m_waveAverage; }
    QLabel *avageTitleLabel() const { return m_avageTitleLabel; }
    QLabel *avageTitleValueLabel() const { return m_avageTitleValueLabel; }
    QWidget *pastryBGView() const { return m_pastryBGView; }
    QWidget *pastryTitlesBGView() const { return m_pastryTitlesBGView; }
    QNPDChartView *pipeView() const { return m_pipeView; }
    QWidget *pasttyMeBGView() const { return m_pasttyMeBGView; }
    ECStatisticCustomerGroupPastView *pasttyMeView() const { return m_pasttyMeView; }
    // The section headers carrying the explanation buttons, by tag.
    ECStatisticsSectionHeader *desHeader(int tag) const;
    // The distribution buttons in their order ("充值", "支付").
    QList<ECStatisticsCustomerGroupPillButton *> pastryButtons() const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    void addScalView();
    void addPastView();
    void addPDView();
    void addWaveLinsView();
    void addWaveAverageView();
    QNWave *addWave(QWidget *holder);
    void setPillLook(ECStatisticsCustomerGroupPillButton *button, bool selected, bool bold);

    std::unique_ptr<ECStatisticsCustomerGroupViewModel> m_viewModel;
    QPointer<ECStatisticsDesMonostratumController> m_desMonostratumController;

    QScrollArea *m_touchScrollView = nullptr;
    QWidget *m_content = nullptr;
    ECStatisticCustomerGroupScalView *m_scalView = nullptr;
    QLabel *m_totalCustomerLabel = nullptr;
    QWidget *m_scalBGView = nullptr;
    QScrollArea *m_waveLineTitleBGView = nullptr;
    QWidget *m_waveLineTitleContent = nullptr;
    QWidget *m_waveLineBGView = nullptr;
    QNWave *m_waveLines = nullptr;
    QWidget *m_waveAverageBGView = nullptr;
    QNWave *m_waveAverage = nullptr;
    QLabel *m_avageTitleLabel = nullptr;
    QLabel *m_avageTitleValueLabel = nullptr;
    QWidget *m_pastryBGView = nullptr;
    QWidget *m_pastryTitlesBGView = nullptr;
    QNPDChartView *m_pipeView = nullptr;
    QWidget *m_pasttyMeBGView = nullptr;
    ECStatisticCustomerGroupPastView *m_pasttyMeView = nullptr;
    QList<ECStatisticsSectionHeader *> m_headers;
};
