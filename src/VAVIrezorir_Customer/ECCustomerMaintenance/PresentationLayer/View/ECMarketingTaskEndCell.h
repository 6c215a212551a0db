#pragma once
// A completed marketing task (74 high) inside the completed section's card: title, "任务：…" and
// the period; the last row rounds the card's bottom corners and hides its separator. GUI thread.

#include "ECMarketingTaskModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECMarketingTaskEndCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 74;

    explicit ECMarketingTaskEndCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    QString searchKey;
    bool isNeedCircleCorner() const { return m_isNeedCircleCorner; }
    void setIsNeedCircleCorner(bool need);

    QWidget *containerView() const { return m_containerView; }
    QLabel *taskTitleLabel() const { return m_taskTitleLabel; }
    QLabel *taskContentLabel() const { return m_taskContentLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QWidget *separatedLine() const { return m_separatedLine; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyCorners();

    QWidget *m_containerView = nullptr;
    QLabel *m_taskTitleLabel = nullptr;
    QLabel *m_taskContentLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QWidget *m_separatedLine = nullptr;
    bool m_isNeedCircleCorner = false;
};
