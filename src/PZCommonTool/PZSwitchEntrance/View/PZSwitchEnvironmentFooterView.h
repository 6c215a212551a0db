#pragma once
// Below the environment list: the sub-environment label field and the "取消" / "确定" buttons.
// GUI thread; owned by its table.

#include <QWidget>

class QLineEdit;
class QPushButton;

class PZSwitchEnvironmentFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit PZSwitchEnvironmentFooterView(QWidget *parent = nullptr);

    QLineEdit *subEnvTF() const { return m_subEnvTF; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QPushButton *confirmBtn() const { return m_confirmBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUI();
    void layoutViews();

    QLineEdit *m_subEnvTF = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_confirmBtn = nullptr;
};
