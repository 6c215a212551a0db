#pragma once
// One task of the task list: a white card with the task type and status text, the business,
// start time and starter, and for tasks that ended with failed sends the button "失败明细",
// which calls showFailTaskListBtnClickBlock. Filled from an ECTaskRecordSubModel, whose row
// height it writes back. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECTaskRecordCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTaskRecordCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                              QWidget *parent = nullptr);

    std::function<void()> showFailTaskListBtnClickBlock;

    QWidget *contentBG() const { return m_contentBG; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *statusTitle() const { return m_statusTitle; }
    QLabel *bizTypeTitle() const { return m_bizTypeTitle; }
    QLabel *bizTypeContent() const { return m_bizTypeContent; }
    QLabel *createTimeTitle() const { return m_createTimeTitle; }
    QLabel *createTimeContent() const { return m_createTimeContent; }
    QLabel *accountNameTitle() const { return m_accountNameTitle; }
    QLabel *accountNameContent() const { return m_accountNameContent; }
    QWidget *topLineView() const { return m_topLineView; }
    QWidget *centerLineView() const { return m_centerLineView; }
    QPushButton *failListBtn() const { return m_failListBtn; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QWidget *m_contentBG = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_statusTitle = nullptr;
    QWidget *m_topLineView = nullptr;
    QLabel *m_bizTypeTitle = nullptr;
    QLabel *m_bizTypeContent = nullptr;
    QLabel *m_createTimeTitle = nullptr;
    QLabel *m_createTimeContent = nullptr;
    QLabel *m_accountNameTitle = nullptr;
    QLabel *m_accountNameContent = nullptr;
    QWidget *m_centerLineView = nullptr;
    QPushButton *m_failListBtn = nullptr;
};
