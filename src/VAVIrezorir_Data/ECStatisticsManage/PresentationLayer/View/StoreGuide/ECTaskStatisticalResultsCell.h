#pragma once
// A row of the guides' task ranking, or its heading row: the rank (medals for "01" to "03", the
// rank text on every row), the guide's name, the completed tasks and the completion rate as a
// whole percentage. GUI thread; owned by its table.

#include "ECGuideRoundCornersCell.h"

class QLabel;
class QNButton;
class QNTableView;

class ECTaskStatisticalResultsCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECTaskStatisticalResultsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                          QWidget *parent = nullptr);

    // cellType 1 the heading row, any other a guide row.
    static ECTaskStatisticalResultsCell *taskCellFromTableView(QNTableView *tableView, quint64 cellType);
    static QString medalOf(const QString &sort);
    // "%.f%%": the rate rounded to a whole number.
    static QString rateText(double finishRate);

    void setContentModel(const QNBaseModelPtr &model);

    bool isHeaderRow() const { return m_header; }
    QNButton *guideIcon() const { return m_icon; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *completeLabel() const { return m_complete; }
    QLabel *completionLabel() const { return m_completion; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp(bool header);

    bool m_header = false;
    QNButton *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_complete = nullptr;
    QLabel *m_completion = nullptr;
};
