#pragma once
// The appointment filter panel: slides in from the right over the whole window and narrows every
// tab of the appointment home page to one booking time range (buttons tagged with the range ids
// the server takes: 1 上午, 2 下午, 3 晚上) and one appointment item (a paged name list). Confirm
// reports a choice that differs from the applied one through filtrateTypeBlcok; reset clears the
// choice and reports 0 and 0 when a filter was applied; a tap outside the panel or a swipe to the
// right closes it without applying anything. Unconfirmed choices stay shown in the panel.
//
// Made once per home page, which owns it; it joins the key window while shown. GUI thread.

#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>

#include <functional>

class ECApptFiltrateListVC;
class QPushButton;
class QVariantAnimation;

class ECApptListFiltrateVC : public QNBaseViewController
{
    Q_OBJECT
public:
    enum BottomTag { ResetTag = 0, ConfirmTag = 1 };

    Q_INVOKABLE explicit ECApptListFiltrateVC(QWidget *parent = nullptr);
    ~ECApptListFiltrateVC() override;

    bool isShow = false;
    std::function<void(qint64 rangeReserveTimeId, qint64 reserveId)> filtrateTypeBlcok;
    qint64 rangeReserveTimeId = 0; // applied
    qint64 reserveId = 0;          // applied

    QWidget *contentView() const { return m_contentView; }
    QWidget *tableContentView() const { return m_tableContentView; }
    const QList<QPushButton *> &buttonList() const { return m_buttonList; }
    QPushButton *selectButton() const { return m_selectButton; }
    QPushButton *resetButton() const { return m_resetButton; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QWidget *closeView() const { return m_closeView; }
    ECApptFiltrateListVC *listVC() const { return m_listVC; }
    int topViewTop() const { return m_topViewTop; }
    int bottomViewHeight() const { return m_bottomViewHeight; }
    double contentLeftSkewing() const { return m_contentLeft; }
    // The tag of a time-range or bottom button.
    static int tagOf(const QPushButton *button);

    void show();
    void closeShow();
    void buttonAction(QPushButton *button);
    void setButtonStyle(QPushButton *tapped);
    void bottomBtnAction(int tag);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAnimate(bool show);
    void layoutParts();
    double hiddenLeft() const;

    QWidget *m_closeView = nullptr;
    QWidget *m_contentView = nullptr;
    QWidget *m_tableContentView = nullptr;
    QWidget *m_bottomView = nullptr;
    QList<QPushButton *> m_buttonList;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPointer<QPushButton> m_selectButton;
    ECApptFiltrateListVC *m_listVC = nullptr;
    QVariantAnimation *m_animation = nullptr;
    QWidget *m_owner = nullptr;
    int m_topViewTop = 20;
    int m_bottomViewHeight = 50;
    double m_contentLeft = 0;
    double m_backdropAlpha = 0;
    QPoint m_pressAt;
    bool m_pressed = false;
};
