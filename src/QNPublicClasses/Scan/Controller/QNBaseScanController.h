#pragma once
// The base of every code-scanning page: a transparent top bar with a white back button, a
// centred white title and a right button that callers can take over through callbacks; it can
// hand the scanned text to a caller that only wants the text, and it leaves the navigation
// stack once it is off screen, so going back never returns to the camera. GUI thread.

#include "QNScanPage.h"

#include <QPointer>
#include <QVariantMap>
#include <functional>

class QLabel;
class QPushButton;

class QNBaseScanController : public QNScanPage
{
    Q_OBJECT
public:
    explicit QNBaseScanController(QWidget *parent = nullptr);
    ~QNBaseScanController() override;

    QPushButton *rightNavcBarBtn = nullptr;
    QLabel *labTitle = nullptr;
    // When set, receives {"code": text} for the scanned code and the page closes.
    std::function<void(const QVariantMap &)> pzminiCompletionHandler;
    // When set, replaces the default back action.
    std::function<void(QNBaseScanController *)> backBtnDidClickedEvent;
    std::function<void(QNBaseScanController *)> rightBtnDidClickedEvent;

    void setTitle(const QString &title);
    QString title() const { return windowTitle(); }

    void backEvent();
    virtual void rightNavcBarButtonDidClickedEvent();

protected:
    void viewDidLoad() override;
    virtual void addSubViews();
    void scanResultWithText(const QString &text) override;
    void showEvent(QShowEvent *event) override;
    // Takes this page out of its navigation stack; pages that must stay reachable override.
    virtual void removeSelfFromeNavigationController();

private:
    void popSelf();

    QPointer<class QNNavigationViewController> m_watchedNavigation;
};
