#pragma once
// Base of the controllers that draw the top part of an e-commerce workbench. The workbench page
// embeds one as a child, sizes its header area from headerHeight, asks it to load through
// doingLoadMessage() each time it comes on screen, and hears of later height changes through
// reloadHeaderHeight. Lives as long as the page that holds it; GUI thread.

#include "QNBaseViewController.h"

#include <functional>

class ECWorkBenchBaseHeaderController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit ECWorkBenchBaseHeaderController(QWidget *parent = nullptr);

    double headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(double height) { m_headerHeight = height; }
    std::function<void(double)> reloadHeaderHeight() const { return m_reloadHeaderHeight; }
    void setReloadHeaderHeight(std::function<void(double)> block) { m_reloadHeaderHeight = std::move(block); }

    // Loads or refreshes the header's data; every header overrides it. The base only logs.
    virtual void doingLoadMessage();

protected:
    // For headers whose height follows their data: a height other than headerHeight is stored
    // and reported to the page; the same height reports nothing.
    void updateHeaderHeight(double height);

private:
    double m_headerHeight = 0;
    std::function<void(double)> m_reloadHeaderHeight;
};
