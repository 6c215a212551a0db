#pragma once
// The base page. Sets the background every page starts from, tells the page hooks
// (QNPageLifecycle) its steps, forwards loading and toast calls
// to the UI components and, when destroyed, cancels every request still registered under its
// request name, so no completion runs for a page that is gone. GUI thread; owned by whoever
// shows it (normally the navigation stack).

#include <QPointer>
#include <QWidget>

#include <functional>

class QNBaseViewController : public QWidget
{
    Q_OBJECT
public:
    explicit QNBaseViewController(QWidget *parent = nullptr);
    ~QNBaseViewController() override;

    // The name the page's requests are registered and cancelled under.
    QString requestVCName() const;

    // Runs viewDidLoad() once; also called when the page is first shown.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_viewLoaded; }

    void showLoading();
    void showLoadingWithMessage(const QString &message);
    void hideLoading();
    bool isLoadingShown() const;
    void makeToastWithMessage(const QString &message);
    void makeToastWithMessage(const QString &message, int seconds);


protected:
    // Subclasses override and call the base first.
    virtual void viewDidLoad();
    // Both tell the page hooks (QNPageLifecycle) the page appeared or disappeared.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_viewLoaded = false;
};
