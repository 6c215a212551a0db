#pragma once
// A row of the task statistics card: two figures side by side, each a caption over its value.
// GUI thread; owned by its table.

#include "ECGuideRoundCornersCell.h"

#include <QVariantMap>

class QLabel;

class ECStatisticalTaskCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticalTaskCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    // {"leftTitle", "leftValue", "rightTitle", "rightValue"}.
    void setTaskCellData(const QVariantMap &row);

    QLabel *leftTitleLabel() const { return m_leftTitle; }
    QLabel *leftSubTitleLabel() const { return m_leftValue; }
    QLabel *rightTitleLabel() const { return m_rightTitle; }
    QLabel *rightSubTitleLabel() const { return m_rightValue; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_leftTitle = nullptr;
    QLabel *m_leftValue = nullptr;
    QLabel *m_rightTitle = nullptr;
    QLabel *m_rightValue = nullptr;
};
