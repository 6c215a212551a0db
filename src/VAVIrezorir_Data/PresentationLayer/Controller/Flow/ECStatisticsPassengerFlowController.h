#pragma once
// The passenger-flow page, a tab page of the store data hub: the store's customer-flow
// indicators for the hub's selection as tiles of the indicator pager, and the trend curve of the
// chosen indicator in a wave chart. The header's button opens the server's explanation texts.
// The chosen tile's position is kept across reloads (clamped into a shorter list); a chart
// answer for another indicator than the one chosen last is dropped. GUI thread; the hub owns it.

#include "ECBaseStatisticsController.h"
#include "ECStatisticsItemsPageView.h"
#include "ECStatisticsPassengerFlowViewModel.h"
#include "QNCurveAttributeModel.h"
#include "PZIphoneAdaptation.h"

#include <QPointer>

#include <memory>

class ECStatisticsDesMonostratumController;
class QLabel;
class QNButton;
class QNWave;
class QScrollArea;

class ECStatisticsPassengerFlowController : public ECBaseStatisticsController,
                                            public ECStatisticsItemsPageViewDelegate
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsPassengerFlowController(QWidget *parent = nullptr);
    ~ECStatisticsPassengerFlowController() override;

    PZLayoutConstraint *scrollowContentHeightCon() { return &m_scrollowContentHeightCon; }
    double scrollowContentHeight() const { return m_scrollowContentHeight; }
    PZLayoutConstraint *flowIndexHeiCon() { return &m_flowIndexHeiCon; }
    // Null until the first indicators arrive.
    ECStatisticsItemsPageView *itemePageView() const { return m_itemePageView; }
    QWidget *flowIndexView() const { return m_flowIndexView; }
    ECStatisticsPassengerFlowViewModel *viewModel();
    QWidget *headerView() const { return m_headerView; }
    QNButton *headerPromptBtn() const { return m_headerPromptBtn; }
    QLabel *linesTitlelabel() const { return m_linesTitlelabel; }
    QWidget *linesBGView() const { return m_linesBGView; }
    QNWave *waveLine() const { return m_waveLine; }
    ECStatisticsDesMonostratumController *desMonostratumController();
    qsizetype selectedTabIndex() const { return m_selectedTabIndex; }
    QScrollArea *scrollView() const { return m_scrollView; }

    void loadRequestData() override;
    void pageInterVC() override;
    void statisticsBusinessPageView(const ECStatisticsPassengerFlowModelPtr &model) override;
    void promptBtnClick(QNButton *button);
    QNCurveAttributeModelPtr getLineCurveAttributeModel();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void addWaveLinView();
    void initFlowIndexUI();
    void loadChartData(const ECStatisticsPassengerFlowModelPtr &model);
    void upWaveLinesData();
    void relayout();
    void showFailure(const QString &message);

    PZLayoutConstraint m_scrollowContentHeightCon{double(0)};
    double m_scrollowContentHeight = 0;
    PZLayoutConstraint m_flowIndexHeiCon{double(0)};
    QPointer<ECStatisticsItemsPageView> m_itemePageView;
    QWidget *m_flowIndexView = nullptr;
    std::unique_ptr<ECStatisticsPassengerFlowViewModel> m_viewModel;
    QWidget *m_headerView = nullptr;
    QLabel *m_headerTitleLabel = nullptr;
    QNButton *m_headerPromptBtn = nullptr;
    QLabel *m_linesTitlelabel = nullptr;
    QWidget *m_linesBGView = nullptr;
    QNWave *m_waveLine = nullptr;
    QPointer<ECStatisticsDesMonostratumController> m_desMonostratumController;
    qsizetype m_selectedTabIndex = 0;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_content = nullptr;
};
