#pragma once
// One revisit task row (85 high): the title (the first occurrence of the searched text picked out
// in blue), "任务时间：…" and an arrow for a task with customers or a hint for one without. Server
// texts are escaped before they are set as markup. GUI thread; reused by its table.

#include "ECCustomerRevisitModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECCustomerRevisitCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 85;

    explicit ECCustomerRevisitCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    QString searchKey;

    QLabel *revisitTitleLabel() const { return m_revisitTitleLabel; }
    QLabel *taskLabel() const { return m_taskLabel; }
    QLabel *emptyTipLabel() const { return m_emptyTipLabel; }
    QLabel *rightArrowIcon() const { return m_rightArrowIcon; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_revisitTitleLabel = nullptr;
    QLabel *m_taskLabel = nullptr;
    QLabel *m_emptyTipLabel = nullptr;
    QLabel *m_rightArrowIcon = nullptr;
};
