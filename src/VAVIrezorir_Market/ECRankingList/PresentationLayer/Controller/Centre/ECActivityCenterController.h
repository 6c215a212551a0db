#pragma once
// The activity centre "排行有礼": four tabs of activity cards — all activities, those in
// preheat, the running and the ended ones — each a paged list that loads when first shown. The
// tab coming on screen is told to refresh its banner. Opened by class name with no parameters.
// Owns its tab pages, made once with the page. GUI thread.

#include "QNBasePageController.h"

#include <QList>

class ECActivityListViewController;

class ECActivityCenterController : public QNBasePageController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECActivityCenterController(QWidget *parent = nullptr);
    ~ECActivityCenterController() override;

    ECActivityListViewController *listAt(int index) const;

    // The tab about to come on screen.
    void pageControllerWillEnterViewController(QWidget *page);

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    QList<ECActivityListViewController *> m_lists;
};
