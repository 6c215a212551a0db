#pragma once
// The trend chart panel: several statistics series over time in one curve chart, on a sheet
// rising from the bottom over the darkened window, with one toggle per series under the chart
// that turns it on or off and redraws at once. Amount and rate series may be on together: the
// rates are then scaled onto the amount axis and shown as percentages. Openers keep one panel
// and open it with setLines, show, then setSectionTitle; the on/off state is written into the
// openers' lines (isDefault). Put straight onto the key window; when hidden it goes back to the
// widget that created it. GUI thread.

#include "ECStatisticsLineModel.h"
#include "ECStatisticsSectionHeader.h"
#include "QNBaseViewController.h"
#include "QNCurveAttributeModel.h"
#include "QNWave.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QVariantAnimation;

class ECStatisticsTendencyChartView : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit ECStatisticsTendencyChartView(QWidget *parent = nullptr);
    ~ECStatisticsTendencyChartView() override;

    // Outlets of the panel's layout (made when the view loads).
    double bottomCon() const { return m_bottomCon; }
    QWidget *waveBGView() const { return m_waveBGView; }
    double btnsHeightCon() const { return m_btnsHeightCon; }
    ECStatisticsSectionHeader *sectionHeader() const { return m_sectionHeader; }
    QWidget *btnsBGView() const { return m_btnsBGView; }
    QWidget *chartBGView() const { return m_chartBGView; }

    // The chart on screen; replaced at every redraw.
    QNWave *waveLine() const { return m_waveLine; }
    QNCurveAttributeModelPtr curveAttributeModel();
    bool isShow() const { return m_isShow; }
    bool isChangeArray() const { return m_isChangeArray; }
    // One toggle description per line: "title", "color", "isSelect".
    const QList<QVariantMap> &btnDataArray() const { return m_btnDataArray; }
    const QList<ECStatisticsLineModelPtr> &useLines() const { return m_useLines; }
    QString sectionTitle() const { return m_sectionTitle; }
    const QList<ECStatisticsLineModelPtr> &lines() const { return m_lines; }

    // The same line objects in the same order count as the same array (nothing is rebuilt at
    // the next show); the first call always brings a new one.
    void setLines(const QList<ECStatisticsLineModelPtr> &lines);
    void getUserLines();
    // After show: the header exists once the view is loaded.
    void setSectionTitle(const QString &title);

    // Ignored while shown.
    void show();
    void showAnimate();
    // The darkened space's action: closes the panel while it is shown.
    void tapActionSpaceAction();
    void addBtns();
    void addWaleView();
    QNCurveAttributeModelPtr getLineCurveAttributeModel();
    void btnViewAction(int tag, bool isSelect);
    double useHeight() const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void initData();
    void layoutPanel();
    void applyProgress(double progress);

    double m_bottomCon = 0;
    double m_btnsHeightCon = 0;
    QPointer<QWidget> m_chartBGView;
    QPointer<QWidget> m_waveBGView;
    QPointer<QWidget> m_btnsBGView;
    QPointer<ECStatisticsSectionHeader> m_sectionHeader;
    QPointer<QNWave> m_waveLine;
    QNCurveAttributeModelPtr m_curveAttributeModel;
    bool m_isShow = false;
    bool m_isChangeArray = false;
    bool m_hasLines = false;
    QList<QVariantMap> m_btnDataArray;
    QList<ECStatisticsLineModelPtr> m_useLines;
    QString m_sectionTitle;
    QList<ECStatisticsLineModelPtr> m_lines;
    QPointer<QVariantAnimation> m_slide;
    double m_progress = 0;
    double m_backgroundAlpha = 0;
    bool m_spacePressed = false;
};
