#pragma once
// The coupon form's text page (use notice, description): one multi-line box with a counter and
// "完成", which hands the box's text to onClickDoneBlock and pops the page; back leaves without
// a result. An edit beyond maxLength is cut (see ECCouponsInputTextView) with the toast
// "输入不能超过%d字". Setters forward to the box at once (made on first use, before the page
// loads), so their order does not matter. GUI thread; owned by the navigation stack.

#include "QNBaseViewController.h"
#include "UIViewController_ECNavItems.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class ECCouponsInputTextView;

class ECCouponsInputViewController : public QNBaseViewController, public UIViewController_ECNavItems
{
    Q_OBJECT
public:
    explicit ECCouponsInputViewController(QWidget *parent = nullptr);
    ~ECCouponsInputViewController() override;

    ECCouponsInputTextView *textView();

    // The page title, also the box's title.
    QString title() const { return windowTitle(); }
    void setTitle(const QString &title);
    QString inputText();
    void setInputText(const QString &text);
    QString placeHolder() const { return m_placeHolder; }
    void setPlaceHolder(const QString &placeHolder);
    // None (or 0): no limit.
    std::optional<int> maxLength() const { return m_maxLength; }
    void setMaxLength(std::optional<int> maxLength);
    std::function<void(const QString &text)> onClickDoneBlock;

    // The "完成" item's button (null before the page loads).
    QAbstractButton *doneButton() const { return m_doneButton; }

    void onClickNavRightActionsWithIndex(std::uint64_t index, QAbstractButton *button) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBox();

    QPointer<ECCouponsInputTextView> m_textView;
    QPointer<QAbstractButton> m_doneButton;
    QString m_placeHolder;
    std::optional<int> m_maxLength;
    bool m_focusTaken = false;
};
