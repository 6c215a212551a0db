#pragma once
// The after-sale management page's navigation title: one button with the chosen after-sale type
// and an arrow. A tap drops the type list down under the navigation bar; a choice retitles the
// button ("售后订单" for the first type) and tells the delegate. The arrow points up while the
// list shows. GUI thread; a child of its page's navigation bar.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QNButton;
#include "QNFilterViewController.h"

// Receives the chosen type.
class ECFilterTitleViewProtocol
{
public:
    virtual ~ECFilterTitleViewProtocol() = default;
    virtual void didSelectedWithIndex(qint64 index, const QString &title) = 0;
};

class ECFilterTitleView : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kDownImage = "BarTitle_Public_Black_down";
    static constexpr const char *kUpImage = "BarTitle_Public_Black_up";

    explicit ECFilterTitleView(const QRect &frame, QWidget *parent = nullptr);
    ~ECFilterTitleView() override;

    // Made on first use with the view's frame of that moment.
    QNButton *titleButton();
    QStringList titleArray() const { return m_titleArray; }
    qint64 selectedIndex() const { return m_selectedIndex; }
    // The picture the button shows now.
    QString arrowImageName() const { return m_arrowImageName; }

    // Not owned; a delegate that goes away is simply no longer told.
    ECFilterTitleViewProtocol *delegate() const;
    void setDelegate(ECFilterTitleViewProtocol *delegate);

    void addTitleListArray(const QStringList &titles);
    void titleButtonClickAction(QObject *sender);
    void clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle);

    // The list's distance from the top: the status bar (or what a hidden one leaves) and the bar.
    static double filterTopInset();
    // The list while it shows.
    QNFilterViewController *filterView() const { return m_filterView; }

private:
    void setArrow(const char *imageName);

    QNButton *m_titleButton = nullptr;
    QStringList m_titleArray;
    qint64 m_selectedIndex = 0;
    QString m_arrowImageName;
    ECFilterTitleViewProtocol *m_delegate = nullptr;
    QPointer<QObject> m_delegateGuard;
    bool m_delegateIsObject = false;
    QPointer<QNFilterViewController> m_filterView;
};
