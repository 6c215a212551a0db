#pragma once
// The risks of cancelling an account, in two sections, and the way on: "已知晓并接受风险，
// 确定继续" answers only while the agreement box is ticked; "《注销协议》" opens the agreement
// as a web page. Carries the verified code and its message id on to the reasons page.
// GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <QList>
#include <QStringList>

class PZButton;
class PZLabel;
class QNMarkupLabel;
class QLabel;

// One risk line: a small dot ahead of the text.
class AMCancelAccountWarningTVCell : public QWidget
{
    Q_OBJECT
public:
    explicit AMCancelAccountWarningTVCell(QWidget *parent = nullptr);

    QLabel *dotImageView() const { return m_dotImageView; }
    QNMarkupLabel *label() const { return m_label; }
    void updateTitle(const QString &title);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_dotImageView = nullptr;
    QNMarkupLabel *m_label = nullptr;
};

class AMCancelAccountWarningVC : public QNBaseViewController
{
    Q_OBJECT
public:
    AMCancelAccountWarningVC(const QString &verifyCode, const QString &msgId, QWidget *parent = nullptr);
    ~AMCancelAccountWarningVC() override;

    QString verifyCode() const { return m_verifyCode; }
    QString msgId() const { return m_msgId; }
    // The risk texts by section.
    static QList<QStringList> dataArray();
    static QStringList sectionTitles();

    PZButton *iknowBtn() const { return m_iknowBtn; }
    PZButton *agreeBtn() const { return m_agreeBtn; }
    PZButton *agreementBtn() const { return m_agreementBtn; }
    QList<AMCancelAccountWarningTVCell *> cells() const { return m_cells; }

protected:
    void viewDidLoad() override;

private:
    void agreeTapped();
    void continueTapped();
    void openAgreement();

    QString m_verifyCode;
    QString m_msgId;
    PZButton *m_iknowBtn = nullptr;
    PZButton *m_agreeBtn = nullptr;
    PZButton *m_agreementBtn = nullptr;
    QList<AMCancelAccountWarningTVCell *> m_cells;
};
