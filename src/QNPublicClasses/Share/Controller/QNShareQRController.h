#pragma once
// The base of the full-screen pages that show a poster or QR code to share or save: a header
// with two tabs ("小程序" for the mini-program code, "公众号" for the official-account code) or
// a single title, a content area the derived page fills, and the share item grid at the
// bottom. Derived pages replace changeNavTab to load the current tab's poster. The navigation
// bar stays hidden: the header carries its own back control. GUI thread; owned by the
// navigation stack.

#include "QNBaseViewController.h"
#include "QNShareItemModel.h"

#include <QList>

class QLabel;
class QNShareBgView;
class QPushButton;

class QNShareQRController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit QNShareQRController(QWidget *parent = nullptr);

    float shareHeight = 0;
    // 0 none chosen yet, 1 mini program, 2 official account.
    int shareNavTabType = 0;

    QWidget *contentView() const { return m_contentView; }
    QNShareBgView *shareBGView() const { return m_shareBGView; }
    QWidget *headerView() const { return m_headerView; }
    double headerViewConstraint() const { return m_headerViewConstraint; }
    double shareBGViewHeighCon() const { return m_shareBGViewHeighCon; }
    QWidget *titleView() const { return m_titleView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *miniProgramsView() const { return m_miniProgramsView; }
    QPushButton *miniProgramsButton() const { return m_miniProgramsButton; }
    QWidget *miniProgramsLineView() const { return m_miniProgramsLineView; }
    QWidget *officicalAccountView() const { return m_officicalAccountView; }
    QPushButton *officicalAccountButton() const { return m_officicalAccountButton; }
    QWidget *officicalAccountLineView() const { return m_officicalAccountLineView; }
    QPushButton *backButton() const { return m_backButton; }

    // Puts the derived page's view into the content area, pinned to its edges.
    void loadContentView(QWidget *view);
    // Two tabs when both codes exist (tab 1 unless one is chosen), else the single title.
    void showTypeWithValidWACode(bool validWACode, bool validQrCode);
    // Shows both tabs (hidden for 0) and selects tab 1 or 2.
    void showType(int type);
    // The single title of the current tab.
    void showTitlelabel();
    void actions(QPushButton *button);
    void selectedButton(QPushButton *selected, QPushButton *unSelected);
    // A tab became current: empty here, replaced by derived pages.
    virtual void changeNavTab(int type);
    virtual void backAction();

    // As many per row as there are items, at most 5.
    void setShareItemViewUI(const QList<QNShareItemModel> &items);
    void setShareItemViewUI(const QList<QNShareItemModel> &items, int lineCount);
    QList<QNShareItemModel> filterShareItemsList(const QList<QNShareItemModel> &items) const;
    int lineCount(const QList<QNShareItemModel> &items, int lineCount) const;
    bool isWeixinInstalled() const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void setUp();
    void setUpButton();

private:
    void layoutPage();

    QWidget *m_headerView = nullptr;
    QPushButton *m_backButton = nullptr;
    QWidget *m_titleView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_miniProgramsView = nullptr;
    QPushButton *m_miniProgramsButton = nullptr;
    QWidget *m_miniProgramsLineView = nullptr;
    QWidget *m_officicalAccountView = nullptr;
    QPushButton *m_officicalAccountButton = nullptr;
    QWidget *m_officicalAccountLineView = nullptr;
    QWidget *m_contentView = nullptr;
    QNShareBgView *m_shareBGView = nullptr;
    double m_headerViewConstraint = 0;
    double m_shareBGViewHeighCon = 0;
};
