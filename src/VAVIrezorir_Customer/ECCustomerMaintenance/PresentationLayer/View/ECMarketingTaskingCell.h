#pragma once
// A marketing task in progress (101 high): title (the searched text's first occurrence in blue),
// "还剩 N 单位" with N in bold red, "任务：…", the period and a bar of the share done. A target of 0
// shows an empty bar. Server texts are escaped before they are set as markup. GUI thread.

#include "ECMarketingTaskModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;
class QProgressBar;

class ECMarketingTaskingCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 101;
    // The bar's steps: its value is the share done in thousandths.
    static constexpr int kProgressSteps = 1000;

    explicit ECMarketingTaskingCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    QString searchKey;

    QLabel *taskTitleLabel() const { return m_taskTitleLabel; }
    QLabel *surplusLabel() const { return m_surplusLabel; }
    QLabel *taskContentLabel() const { return m_taskContentLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QProgressBar *progressView() const { return m_progressView; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_taskTitleLabel = nullptr;
    QLabel *m_surplusLabel = nullptr;
    QLabel *m_taskContentLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QProgressBar *m_progressView = nullptr;
};
