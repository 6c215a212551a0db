#pragma once
// Base of the app's tab bars: one navigation stack per tab above a row of tab buttons. On
// loading it starts the mini-app container with the chosen account and registers the
// container's extension interfaces, then lets a subclass add its tabs (addAllChildVcs) and
// styles the bar (defaultSetting). The row hides while the selected stack's top page asks to
// hide the bottom bar. GUI thread; owns its stacks.

#include <QList>
#include <QWidget>

class QNButton;
class QNNavigationViewController;
class QStackedWidget;

class QNTabBarViewController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTabBarHeight = 49;
    static constexpr int kTabTitlePixelSize = 11;
    static constexpr int kFirstTabTag = 100;
    static constexpr double kTabImageTitleSpacing = 2;

    explicit QNTabBarViewController(QWidget *parent = nullptr);
    ~QNTabBarViewController() override;

    // Runs the loading steps once; also run when the tab bar is first shown.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_loaded; }

    // Wraps `page` (titled `title`) in a new navigation stack and adds it as the last tab.
    void addOneChildVc(QWidget *page, const QString &title, const QString &imageName, const QString &selectedImageName);

    Q_INVOKABLE QWidget *selectedViewController() const;
    QList<QNNavigationViewController *> viewControllers() const { return m_stacks; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    QList<QNButton *> tabBarButtons() const { return m_buttons; }
    QWidget *tabBar() const { return m_tabBar; }

    // The line along the top of the tab bar.
    QColor shadowColor() const { return m_shadowColor; }

signals:
    void selectedIndexChanged(int index);

protected:
    virtual void registerMiniApp();
    virtual void addAllChildVcs();
    virtual void defaultSetting();
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateTabBarVisibility();
    QStackedWidget *m_pages = nullptr;
    QWidget *m_tabBar = nullptr;
    QList<QNNavigationViewController *> m_stacks;
    QList<QNButton *> m_buttons;
    QColor m_shadowColor;
    int m_selected = -1;
    bool m_loaded = false;
};
