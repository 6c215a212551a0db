#pragma once
// The title and sort menu both leader rankings carry: the title view with its arrow, the menu
// of the server's options dropping down under the bar, the choice written into the view model
// and the subtitle that names it. Owned by its page; GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ECGroupBuyRankViewModel;
class ECNavTitleView;
#include "QNFilterViewController.h"
class QWidget;

class ECGroupBuyRankMenu : public QObject
{
    Q_OBJECT
public:
    // `refresh` starts the page's pull-to-refresh after a choice.
    ECGroupBuyRankMenu(QWidget *page, const QString &title, ECGroupBuyRankViewModel *viewModel,
                       std::function<void()> refresh);
    ~ECGroupBuyRankMenu() override;

    ECNavTitleView *titleView() const { return m_titleView; }
    QNFilterViewController *filterController() const { return m_filter; }
    void showMenu();
    // The subtitle after a refresh: the chosen option's title, when one is chosen.
    void updateSubtitle();

private:
    QWidget *m_page;
    ECGroupBuyRankViewModel *m_viewModel;
    std::function<void()> m_refresh;
    ECNavTitleView *m_titleView = nullptr;
    QPointer<QNFilterViewController> m_filter;
};
