#pragma once
// The overview's trend row: a scrolling row of indicator tabs with an underline under the chosen
// one, a scrolling legend (one entry per line) and the wave chart of the chosen tab's trend on a
// soft gradient. It reports the tab that is chosen (also when tabs arrive, and on a tap on the
// chosen one), so the page loads that tab's trend and hands the lines back. The page keeps one
// per period. GUI thread; owned by the table once handed over.

#include "ECStatisticsDataOverTabsModel.h"
#include "ECStatisticsLinesModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class ECStatisticsDataOverIndicatorsChartLineType;
class QNCurveAttributeModel;
class QNWave;
class QPushButton;
class QScrollArea;

class ECStatisticsDataOverIndicatorsChartCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverIndicatorsChartCell(CellStyle style = CellStyle::Default,
                                                     const QString &reuseIdentifier = QString(),
                                                     QWidget *parent = nullptr);
    static ECStatisticsDataOverIndicatorsChartCell *xibView(const QString &reuseIdentifier = QString())
    {
        return new ECStatisticsDataOverIndicatorsChartCell(CellStyle::Default, reuseIdentifier);
    }

    QWidget *indicatorsBGView() const { return m_indicatorsBGView; }
    QWidget *linesChatBGView() const { return m_linesChatBGView; }
    QScrollArea *indicScrollowView() const { return m_indicScrollowView; }
    QScrollArea *scrollow() const { return m_scrollow; }
    QWidget *moveLineView() const { return m_moveLineView; }
    QPushButton *currentBtn() const { return m_currentBtn; }
    QNWave *waveLines() const { return m_waveLines; }
    // The tab buttons and the legend entries, in order.
    QList<QPushButton *> tabButtons() const;
    QList<ECStatisticsDataOverIndicatorsChartLineType *> legendItems() const;

    ECStatisticsDataOverTabsModelPtr tabsModel() const { return m_tabsModel; }
    // Rebuilds the tab row; the chosen tab is marked and reported as if tapped.
    void setTabsModel(const ECStatisticsDataOverTabsModelPtr &tabsModel);
    // Told the index of the tab that is chosen.
    void setBtnActionblock(std::function<void(qint64 index)> block) { m_btnActionblock = std::move(block); }
    // The user picked a tab (again, for the chosen one).
    void btnAction(QPushButton *button);

    ECStatisticsLinesModelPtr linesModel() const { return m_linesModel; }
    // Rebuilds the legend and the chart from the lines.
    void setLinesModel(const ECStatisticsLinesModelPtr &linesModel);
    // Shows or hides the legend (its entries stay).
    void setShowLineName(bool show);

    // The chart input of the lines: no average line, each line in its own colour ("2589FF"
    // without one), the x labels of the first line that has any.
    static std::shared_ptr<QNCurveAttributeModel> curveAttributeModelForLines(const ECStatisticsLinesModelPtr &lines);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void awakeFromNib();
    void layoutBands();
    void markButton(QPushButton *button, bool selected);

    QWidget *m_indicatorsBGView = nullptr;
    QWidget *m_linesChatBGView = nullptr;
    QScrollArea *m_indicScrollowView = nullptr;
    QScrollArea *m_scrollow = nullptr;
    QWidget *m_tabsContent = nullptr;
    QWidget *m_moveLineView = nullptr;
    QNWave *m_waveLines = nullptr;
    QPointer<QPushButton> m_currentBtn;
    QList<QPointer<QPushButton>> m_tabButtons;
    ECStatisticsDataOverTabsModelPtr m_tabsModel;
    ECStatisticsLinesModelPtr m_linesModel;
    std::function<void(qint64 index)> m_btnActionblock;
};
