#pragma once
// "修改昵称": one field with the stored nickname, a counter against the limit of 12 and "保存",
// which sends the new nickname and stores it only once the server took it, then goes back.
// GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

class PZButton;
class PZLabel;
class QLineEdit;

class AMUpdateUserNickNameVC : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMUpdateUserNickNameVC(QWidget *parent = nullptr);
    ~AMUpdateUserNickNameVC() override;

    QLineEdit *nameTextField() const { return m_nameTextField; }
    PZLabel *nameLengthLabel() const { return m_nameLengthLabel; }
    PZButton *saveBtn() const { return m_saveBtn; }
    PZButton *clearButton() const { return m_clearButton; }

    void textFieldDidChange();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void save();
    void layoutViews();

    QLineEdit *m_nameTextField = nullptr;
    PZLabel *m_nameLengthLabel = nullptr;
    PZButton *m_saveBtn = nullptr;
    PZButton *m_clearButton = nullptr;
    QString m_storedNickName;
};
