/*
 * Builds the search row above an empty background and sends both ways of starting a search to the
 * subclass's runSearch. The type menu, the view model and the title button are kept in step here:
 * a pick stores the index and changes the title, and the next search reads the index from the view
 * model. Subclasses put their content into the background's grid layout.
 */
#include "ECRightsSearchPageController.h"

#include "ECFilterTitleView.h"
#include "ECRightsListStyle.h"
#include "ECRightsSearchBar.h"
#include "QNButton.h"
#include "QNFilterViewController.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

ECRightsSearchPageController::ECRightsSearchPageController(QWidget *parent)
    : QNBaseViewController(parent)
{
    m_searchBar = new ECRightsSearchBar(this);
    m_listBGView = new QWidget(this);
    m_listBGView->setObjectName(QStringLiteral("listBGView"));
    auto *stack = new QGridLayout(m_listBGView);
    stack->setContentsMargins(0, 0, 0, 0);
    connect(m_searchBar->typeBtn(), &QAbstractButton::clicked, this, &ECRightsSearchPageController::typeBtnAction);
    connect(m_searchBar->typeArrowBtn(), &QAbstractButton::clicked, this,
            &ECRightsSearchPageController::typeBtnAction);
    connect(m_searchBar->searchButton(), &QAbstractButton::clicked, this,
            &ECRightsSearchPageController::searchButtonAction);
    connect(m_searchBar->textField(), &QLineEdit::returnPressed, this, [this] { textFieldShouldReturn(); });
}

ECRightsSearchPageController::~ECRightsSearchPageController()
{
    // The menu lives in the window, not in the page.
    delete m_filterViewController.data();
}

// Created on first call rather than in the constructor, so a subclass may already use it in
// setArgs, before its view has loaded.
ECRightsSearchViewModel *ECRightsSearchPageController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECRightsSearchViewModel>(this);
    return m_viewModel.get();
}

QNButton *ECRightsSearchPageController::typeBtn() const { return m_searchBar->typeBtn(); }
QNButton *ECRightsSearchPageController::typeArrowBtn() const { return m_searchBar->typeArrowBtn(); }
QLineEdit *ECRightsSearchPageController::textField() const { return m_searchBar->textField(); }
QAbstractButton *ECRightsSearchPageController::searchButton() const { return m_searchBar->searchButton(); }

void ECRightsSearchPageController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    const int row = ECRightsListStyle::kSearchRowHeight;
    m_searchBar->setGeometry(0, 0, width(), row);
    // On a page shorter than the search row the background gets height 0 instead of a negative
    // one: a height of 30 under a row of 50 gives max(0, -20) = 0.
    m_listBGView->setGeometry(0, row, width(), qMax(0, height() - row));
}

double ECRightsSearchPageController::searchTypeMenuTopInset()
{
    return ECFilterTitleView::filterTopInset() + ECRightsListStyle::kSearchRowHeight;
}

void ECRightsSearchPageController::typeBtnAction()
{
    // The names, the inset and the preselected index are read only when the menu is first built.
    // The view model's kind and index must therefore be set before the first tap; later taps show
    // the same menu again.
    if (!m_filterViewController) {
        QVariantList titles;
        for (const QString &title : viewModel()->searchTypeNameArray())
            titles << title;
        // The menu lives in the window and keeps both callbacks, so they hold a guarded pointer
        // and do nothing once the page is gone.
        QPointer<ECRightsSearchPageController> self(this);
        m_filterViewController = QNFilterViewController::filterViewControllerWithSlideDirection(
            0, 0, true, QNEdgeInsets{searchTypeMenuTopInset(), 0, 0, 0}, titles, viewModel()->selectedIndex,
            [self](qint64 index, const QString &title) {
                if (self)
                    self->clickFiliterViewWithSelectedIndex(index, title);
            },
            [self] {
                if (self)
                    self->typeArrowBtn()->setSelected(false);
            });
    }
    m_filterViewController->show();
    textField()->clearFocus();
    // Marks the arrow while the menu is open; the menu's second callback clears the mark.
    typeArrowBtn()->setSelected(true);
}

void ECRightsSearchPageController::clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle)
{
    // No search runs here. The index and the title have to change together, or the row would show
    // one type while the next search used another.
    viewModel()->selectedIndex = index;
    typeBtn()->setTitle(selectedTitle);
}

void ECRightsSearchPageController::searchButtonAction() { runSearch(); }

bool ECRightsSearchPageController::textFieldShouldReturn()
{
    runSearch();
    return true;
}

#include "moc_ECRightsSearchPageController.cpp"
