#pragma once
// The guide's performance data board: a grid of figures (68 high rows, up to four columns for
// four or fewer items, three otherwise) that open the reward account or the store data hub.
// The owner gives it its height. GUI thread; owned by the workbench's table header.

#include "ECGuideWorkBenchDataPerformanceModel.h"

#include <QList>
#include <QWidget>

class ECDataBoardCell;

class ECDataBoardView : public QWidget
{
    Q_OBJECT
public:
    explicit ECDataBoardView(QWidget *parent = nullptr);

    const QList<ECGuideWorkBenchDataPerformanceInfoModel> &dataPerformanceList() const { return m_dataPerformanceList; }
    // Rebuilds the grid; an empty list leaves the figures already shown.
    void setDataPerformanceList(const QList<ECGuideWorkBenchDataPerformanceInfoModel> &list);
    // The commission figure opens the reward account when the tips allow it; a figure of
    // data type 1 opens the store data hub; others nothing.
    void dataBoardCellAction(const ECGuideWorkBenchDataPerformanceInfoModel &item);

    QList<ECDataBoardCell *> cells() const;
    double fontSize() const { return m_fontSize; }
    double cellWidth() const { return m_cellWidth; }
    int columnCount() const { return m_columnCount; }

private:
    QList<ECGuideWorkBenchDataPerformanceInfoModel> m_dataPerformanceList;
    double m_fontSize = 0;
    double m_cellWidth = 0;
    int m_columnCount = 0;
};
