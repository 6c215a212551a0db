#include "ECMContentMaterialSearchViewController.h"

#include "ECExpandSearchBarView.h"
#include "ECMContentMaterialListStyle.h"
#include "ECMContentMaterialVC.h"
#include "QNString.h"
#include "QNPageOpen.h"

namespace {
namespace S = ECMContentMaterialListStyle;
} // namespace

ECMContentMaterialSearchViewController *ECMContentMaterialSearchViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECMContentMaterialSearchViewController>(from, args, animated);
}

ECMContentMaterialSearchViewController::ECMContentMaterialSearchViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECMContentMaterialSearchViewController::~ECMContentMaterialSearchViewController() = default;

void ECMContentMaterialSearchViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("内容素材"));

    m_searchBar = new ECExpandSearchBarView(this);
    m_searchBar->setPlaceholderString(QStringLiteral("请输入素材关键字"));
    QPointer<ECMContentMaterialSearchViewController> self(this);
    m_searchBar->didClickSearchButtonBlock = [self](const QString &text) {
        if (self)
            self->handleClickSearchWithKey(text);
    };

    // Not opened from a share page, so the list waits for the first search.
    m_listVc = new ECMContentMaterialVC(this);
    m_listVc->setStore(store);
    m_listVc->loadViewIfNeeded();
    m_searchBar->show();
    m_listVc->show();
    layoutContent();
}

void ECMContentMaterialSearchViewController::handleClickSearchWithKey(const QString &key)
{
    if (!m_listVc)
        return;
    if (QNString::isEmpty(key)) {
        m_listVc->removeAllRows();
        return;
    }
    // The keyword as typed, spaces and all.
    m_listVc->viewModel()->queryParameter = QVariantMap{{QStringLiteral("search"), key}};
    m_listVc->reloadTableView();
}

void ECMContentMaterialSearchViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutContent();
}

void ECMContentMaterialSearchViewController::layoutContent()
{
    if (!m_searchBar || !m_listVc)
        return;
    const int w = width();
    m_searchBar->setGeometry(0, 0, w, S::kSearchBarHeight);
    m_listVc->setGeometry(0, S::kSearchBarHeight, w, qMax(0, height() - S::kSearchBarHeight));
}

#include "moc_ECMContentMaterialSearchViewController.cpp"
