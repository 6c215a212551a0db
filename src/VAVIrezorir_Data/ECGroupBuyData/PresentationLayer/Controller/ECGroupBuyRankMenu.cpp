/*
 * Joins a page's title view to a drop-down of sort options. A tap on the title runs showMenu,
 * whose menu reports a choice back through a callback that changes the subtitle, the view model
 * and then the page. The view model is held as a plain pointer and must outlive its use here.
 */
#include "ECGroupBuyRankMenu.h"

#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyRankViewModel.h"
#include "ECNavTitleView.h"
#include "QNFilterViewController.h"
#include "QNNavigationViewController.h"

ECGroupBuyRankMenu::ECGroupBuyRankMenu(QWidget *page, const QString &title, ECGroupBuyRankViewModel *viewModel,
                                       std::function<void()> refresh)
    : QObject(page), m_page(page), m_viewModel(viewModel), m_refresh(std::move(refresh))
{
    m_titleView = ECNavTitleView::titleView();
    m_titleView->setTitle(title);
    m_titleView->setSubTitle(QString());
    m_titleView->setIsShowArrow(true);
    QPointer<ECGroupBuyRankMenu> self(this);
    m_titleView->onClickAction = [self](bool) {
        if (self)
            self->showMenu();
    };
    QNNavigationViewController::setTitleView(page, m_titleView);
}

ECGroupBuyRankMenu::~ECGroupBuyRankMenu()
{
    // The menu lives in the window's overlay, not under the page.
    if (m_filter)
        m_filter->deleteLater();
}

void ECGroupBuyRankMenu::showMenu()
{
    // Titles and starting index are read when the menu is built; later taps show the same menu
    // while it exists.
    if (!m_filter) {
        QVariantList titles;
        for (const QString &name : m_viewModel->titleList())
            titles.append(name);
        QPointer<ECGroupBuyRankMenu> self(this);
        QNEdgeInsets insets;
        // 44 + 20 = 64, status bar and bar together.
        insets.top = ECGroupBuyDataStyle::kNavTop + 20;
        m_filter = QNFilterViewController::filterViewControllerWithSlideDirection(
            0, 0, true, insets, titles, m_viewModel->sortIndex,
            [self](qint64 index, const QString &chosen) {
                if (!self)
                    return;
                self->m_titleView->setSubTitle(chosen);
                self->m_titleView->reset();
                // Stored before the refresh runs, so a load started there finds the new index.
                self->m_viewModel->sortIndex = index;
                if (self->m_refresh)
                    self->m_refresh();
            },
            [self] {
                // Only the title view is put back; subtitle and index stay.
                if (self)
                    self->m_titleView->reset();
            });
    }
    m_filter->show();
}

void ECGroupBuyRankMenu::updateSubtitle()
{
    // With no chosen option the present subtitle is left alone.
    if (const ECGroupBuyGoodsSortModelPtr option = m_viewModel->chosenOption())
        m_titleView->setSubTitle(option->name);
}

#include "moc_ECGroupBuyRankMenu.cpp"
