#pragma once
// One visit in the behaviour records tab, 160 high: the time title with its "详情" button, then
// channel and store, entry and exit page, sharing guide and promoter in two columns, and the way
// the customer came in. Server texts are shown as plain text. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECCustomerDetailBehaviorRecordCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerDetailBehaviorRecordCell(CellStyle style = CellStyle::Default,
                                                const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *timeTitleLabel() const { return m_timeTitleLabel; }
    QPushButton *detailBtn() const { return m_detailBtn; }
    QLabel *sourceLabel() const { return m_sourceLabel; }
    QLabel *storeLabel() const { return m_storeLabel; }
    QLabel *enterLabel() const { return m_enterLabel; }
    QLabel *leaveLabel() const { return m_leaveLabel; }
    QLabel *guideLabel() const { return m_guideLabel; }
    QLabel *jianyouLabel() const { return m_jianyouLabel; }
    QLabel *enterTypeLabel() const { return m_enterTypeLabel; }

    // Called on every tap of "详情".
    std::function<void()> didClickDetailBlock;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLabels();

    QLabel *m_timeTitleLabel = nullptr;
    QPushButton *m_detailBtn = nullptr;
    QLabel *m_sourceLabel = nullptr;
    QLabel *m_storeLabel = nullptr;
    QLabel *m_enterLabel = nullptr;
    QLabel *m_leaveLabel = nullptr;
    QLabel *m_guideLabel = nullptr;
    QLabel *m_jianyouLabel = nullptr;
    QLabel *m_enterTypeLabel = nullptr;
};
