#pragma once
// The share sheet: a panel of share targets that slides up from the bottom over a dimmed page
// and slides away on a tap outside the controls or on "取消". A base page: derived pages build
// their item lists, set the panel's shareSelectItemback and close the sheet with
// showAnimate(false). The chat and moments targets (share types 0 and 1) are left out when the
// messaging app is missing. GUI thread; show() presents the page in a stack of its own, which
// owns it and goes away once the sheet has slid out.

#include "QNBaseViewController.h"
#include "QNShareItemModel.h"

#include <QList>
#include <QPointer>

class QNNavigationViewController;
class QNShareBgView;
class QLabel;
class QPushButton;
class QVariantAnimation;

class QNShareController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit QNShareController(QWidget *parent = nullptr);

    bool isShowCornerRadiaus = false;
    float shareHeight = 0;

    QNShareBgView *shareBGView() const { return m_shareBGView; }
    QWidget *contentView() const { return m_contentView; }
    QWidget *topView() const { return m_topView; }
    QWidget *bottomView() const { return m_bottomView; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    // The top area's title (show type 1).
    QLabel *titleLabel() const { return m_titleLabel; }
    // The sheet's constraints: its height, and its bottom edge above the page's (negative:
    // below the screen); the top and bottom areas' heights and the bottom area's lift.
    double contentViewHeight() const { return m_contentViewHeight; }
    double contentViewBottom() const { return m_contentViewBottom; }
    double topViewHeight() const { return m_topViewHeight; }
    double bottomViewHeight() const { return m_bottomViewHeight; }
    double bottomViewBottom() const { return m_bottomViewBottom; }

    // As many per row as there are items, at most 5.
    void setShareItemViewUI(const QList<QNShareItemModel> &items, int showType);
    void setShareItemViewUI(const QList<QNShareItemModel> &items, int lineCount, int showType);
    // 1 shows the top and bottom areas; any other value hides them.
    void setShowType(int showType);
    // Presents the page over the window's root page, without animation.
    virtual void show();
    // true slides the sheet in; false slides it out and then closes the page.
    void showAnimate(bool show);
    // Closes the page now, without sliding the sheet out (a sheet that has nothing to show).
    void dismissAtOnce();
    void changeContentViewBottomConstant(bool show);
    QList<QNShareItemModel> filterShareItemsList(const QList<QNShareItemModel> &items) const;
    int lineCount(const QList<QNShareItemModel> &items, int lineCount) const;
    bool isWeixinInstalled() const;
    // Corner bits of setCornerRadius.
    enum RectCorner : int { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };
    // Rounds the given corners (RectCorner bits) of `view` by masking it to its rounded bounds.
    static void setCornerRadius(double radius, int corners, QWidget *view);
    void cancelBtnAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    virtual void viewWillLayoutSubviews();

private:
    void dismissPage();

    QNShareBgView *m_shareBGView = nullptr;
    QWidget *m_contentView = nullptr;
    QWidget *m_topView = nullptr;
    QWidget *m_bottomView = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_titleLabel = nullptr;
    double m_contentViewHeight = 0;
    double m_contentViewBottom = 0;
    double m_topViewHeight = 0;
    double m_bottomViewHeight = 0;
    double m_bottomViewBottom = 0;
    QPointer<QVariantAnimation> m_animation;
    QPointer<QNNavigationViewController> m_navigation;
};
