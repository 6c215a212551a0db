#pragma once
// The trade analysis page, a tab page of the store data hub: the conversion funnel for the
// hub's selection (visitors, customers who ordered and who paid, the three rates between them),
// the trade indicators as tiles of the indicator pager, and the trend curve of the chosen
// indicator in a wave chart. Each section header's button opens that section's explanation
// texts. The chosen tile's position is kept across reloads (clamped into a shorter list); a
// chart answer for another indicator than the one chosen last is dropped. GUI thread; the hub
// owns it.

#include "ECBaseStatisticsController.h"
#include "ECStatisticsBusinessViewModel.h"
#include "ECStatisticsItemsPageView.h"
#include "PZIphoneAdaptation.h"
#include "QNCurveAttributeModel.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class ECStatisticsDesMonostratumController;
class ECStatisticsSectionHeader;
class QLabel;
class QNButton;
class QNWave;
class QScrollArea;

class ECStatisticsBusinessController : public ECBaseStatisticsController, public ECStatisticsItemsPageViewDelegate
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsBusinessController(QWidget *parent = nullptr);
    ~ECStatisticsBusinessController() override;

    PZLayoutConstraint *scrollowContentHeiCon() { return &m_scrollowContentHeiCon; }
    QWidget *ligatureBGView() const { return m_ligatureBGView; }
    QLabel *ligature_RightImageView() const { return m_ligature_RightImageView; }
    // Null until the first indicators arrive.
    ECStatisticsItemsPageView *itemePageView() const { return m_itemePageView; }
    double scrollowContentHeight() const { return m_scrollowContentHeight; }
    QLabel *visitorNOLabel() const { return m_visitorNOLabel; }
    QLabel *OrderNOLabel() const { return m_OrderNOLabel; }
    QLabel *payNOLabel() const { return m_payNOLabel; }
    QLabel *orderRateLabel() const { return m_orderRateLabel; }
    QLabel *orderPayRateLabel() const { return m_orderPayRateLabel; }
    ECStatisticsSectionHeader *payRateHeader() const { return m_payRateHeader; }
    QLabel *payRateLabel() const { return m_payRateLabel; }
    ECStatisticsSectionHeader *flowIndexHeader() const { return m_flowIndexHeader; }
    QWidget *flowIndexView() const { return m_flowIndexView; }
    PZLayoutConstraint *flowIndexViewHeightCon() { return &m_flowIndexViewHeightCon; }
    QLabel *linesTitlelabel() const { return m_linesTitlelabel; }
    QWidget *linesBGView() const { return m_linesBGView; }
    QWidget *lineSuperView() const { return m_lineSuperView; }
    QNWave *waveLine() const { return m_waveLine; }
    ECStatisticsBusinessViewModel *viewModel();
    bool tradeTransformLoading() const { return m_tradeTransformLoading; }
    bool tradeAnalyzeIndexLoading() const { return m_tradeAnalyzeIndexLoading; }
    ECStatisticsDesMonostratumController *desMonostratumController();
    qsizetype selectedTabIndex() const { return m_selectedTabIndex; }
    QScrollArea *scrollView() const { return m_scrollView; }

    void loadRequestData() override;
    void pageInterVC() override;
    void statisticsBusinessPageView(const ECStatisticsPassengerFlowModelPtr &model) override;
    void desBtnAction(QNButton *button, const QStringList &descriptionDes);
    QNCurveAttributeModelPtr getLineCurveAttributeModel();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void initUI();
    void initTradeTransformUI();
    void initFlowIndexUI();
    void addWaveLinView();
    void queryTradeTransformData();
    void queryTradeAnalyzeIndex();
    void loadChartData(const ECStatisticsPassengerFlowModelPtr &model);
    void upWaveLinesData();
    void hiddenRequestLoading();
    void relayout();
    void showFailure(const QString &message);

    PZLayoutConstraint m_scrollowContentHeiCon{double(0)};
    QWidget *m_ligatureBGView = nullptr;
    QLabel *m_ligature_RightImageView = nullptr;
    QPointer<ECStatisticsItemsPageView> m_itemePageView;
    double m_scrollowContentHeight = 0;
    QLabel *m_visitorNOLabel = nullptr;
    QLabel *m_OrderNOLabel = nullptr;
    QLabel *m_payNOLabel = nullptr;
    QLabel *m_orderRateLabel = nullptr;
    QLabel *m_orderPayRateLabel = nullptr;
    ECStatisticsSectionHeader *m_payRateHeader = nullptr;
    QLabel *m_payRateLabel = nullptr;
    ECStatisticsSectionHeader *m_flowIndexHeader = nullptr;
    QWidget *m_flowIndexView = nullptr;
    PZLayoutConstraint m_flowIndexViewHeightCon{double(0)};
    QLabel *m_linesTitlelabel = nullptr;
    QWidget *m_linesBGView = nullptr;
    QWidget *m_lineSuperView = nullptr;
    QNWave *m_waveLine = nullptr;
    std::unique_ptr<ECStatisticsBusinessViewModel> m_viewModel;
    bool m_tradeTransformLoading = false;
    bool m_tradeAnalyzeIndexLoading = false;
    QPointer<ECStatisticsDesMonostratumController> m_desMonostratumController;
    qsizetype m_selectedTabIndex = 0;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_content = nullptr;
    QList<QLabel *> m_funnelCaptions;
};
