#pragma once
// The header of a section of the printer device page: its title on the left and its action on
// the right ("已连接设备" / "打印测试" for the connected section, type 0; "可用的设备" /
// "搜索新设备" for the found printers, any other type). A tap on the action reports the type.
// Owned by the table that shows it; GUI thread.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECDeviceMgrHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECDeviceMgrHeaderView(QWidget *parent = nullptr);
    static ECDeviceMgrHeaderView *createFromNib();

    qint64 headerType() const { return m_headerType; }
    void setHeaderType(qint64 headerType);
    std::function<void(qint64)> didClickButtonBlock;

    QWidget *contentView() const { return m_contentView; }
    QLabel *actionName() const { return m_actionName; }
    QPushButton *actionButton() const { return m_actionButton; }

    void didClickButtonAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    qint64 m_headerType = 0;
    QWidget *m_contentView = nullptr;
    QLabel *m_actionName = nullptr;
    QPushButton *m_actionButton = nullptr;
};
