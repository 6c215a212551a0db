/*
 * Builds a bar-over-list page for its subclasses and keeps its geometry. A subclass calls
 * loadSearchPage() and then showResults(); after that each resize goes through layoutPage(), and
 * each search from the bar goes to the subclass's searchFor().
 */
#include "ECInventorySearchPage.h"

#include "ECInventoryLookupStyle.h"

namespace {
namespace ILS = ECInventoryLookupStyle;
} // namespace

ECInventorySearchPage::ECInventorySearchPage(QWidget *parent) : QNBaseViewController(parent) {}

ECInventorySearchPage::~ECInventorySearchPage() = default;

void ECInventorySearchPage::loadSearchPage(const QString &barName, const QString &placeholder,
                                           const QString &listViewName)
{
    ILS::setBackground(this, ILS::hex(ILS::kCardHex));
    m_searchBar = new ECSearchBarView(this);
    m_searchBar->setObjectName(barName);
    m_searchBar->setPlaceholder(placeholder);
    m_searchBar->setEmptyCanSearch(false);
    QPointer<ECInventorySearchPage> self(this);
    m_searchBar->searchActionCallback = [self](const QString &text) {
        if (self)
            self->searchFor(text);
    };
    m_searchBar->show();
    m_listView = new QWidget(this);
    m_listView->setObjectName(listViewName);
    m_listView->show();
}

void ECInventorySearchPage::showResults(QWidget *results)
{
    m_results = results;
    results->setParent(m_listView);
    // setParent() hides a widget, so it has to be shown again.
    results->show();
    layoutPage();
}

void ECInventorySearchPage::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECInventorySearchPage::layoutPage()
{
    // A resize can arrive before loadSearchPage() has made the two widgets.
    if (!m_searchBar || !m_listView)
        return;
    m_searchBar->setGeometry(ILS::kBarMargin, ILS::kBarMargin, qMax(0, width() - 2 * ILS::kBarMargin), ILS::kBarHeight);
    // The bar has a margin above and below it, and the list takes the height that is left, never
    // less than 0.
    const int top = ILS::kBarHeight + 2 * ILS::kBarMargin;
    m_listView->setGeometry(0, top, width(), qMax(0, height() - top));
    if (m_results)
        m_results->setGeometry(m_listView->rect());
}

#include "moc_ECInventorySearchPage.cpp"
