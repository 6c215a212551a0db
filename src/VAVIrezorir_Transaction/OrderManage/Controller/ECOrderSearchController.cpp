/*
 * Runs the order search page: a row with a type button, a text field and a search button above an
 * area shared by a store list and the results. The selected type's linkage flag picks the path:
 * with it the text goes to the store list and orders are searched once a store is picked, without
 * it the text searches orders directly. Both paths end in pushSearchHome(), which makes the
 * results page once and refreshes it for each search. The view model holds the selected type, from
 * which the placeholder, the store list and the results take their settings.
 */
#include "ECOrderSearchController.h"

#include "QNPageOpen.h"

#include "ECOrderSearchListHomeController.h"
#include "ECOrderSearchRetrievalController.h"
#include "ECOrderSearchStyle.h"
#include "QNButton.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

ECOrderSearchController *ECOrderSearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOrderSearchController>(from, args, animated);
}

ECOrderSearchController::Args ECOrderSearchController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    // No key is accepted by name, so the list of taken keys is emptied; only the current store is
    // filled in.
    if (taken)
        taken->clear();
    Args args;
    args.store = ECStoreContext::current();
    return args;
}

void ECOrderSearchController::setArgs(const Args &args)
{
    // Unlike the store, the source and the tab model are overwritten on each call, also with their
    // defaults.
    sourceType = args.sourceType;
    setOrderManageTypesModel(args.orderManageTypesModel);
    if (args.store) {
        m_store = *args.store;
        m_viewModel->setStore(m_store);
        // Read again after the store is set, so that the button shows the type the view model now
        // reports as selected.
        m_row.typeBtn->setTitle(m_viewModel->selectedTypeModel().title);
    }
}

ECOrderSearchController::ECOrderSearchController(QWidget *parent)
    : QNBaseViewController(parent), m_viewModel(QNBaseViewModel::viewModelWithVC<ECOrderSearchViewModel>(this))
{
    // Built here and not in viewDidLoad(), because setArgs() writes the type button's title and
    // needs the row to exist. The view model is initialised earlier, as the row reads its first
    // title from it.
    buildSearchBar();
}

ECOrderSearchController::~ECOrderSearchController()
{
    // The picker lives in the window, not in the page.
    delete m_filterViewController.data();
}

void ECOrderSearchController::setOrderManageTypesModel(const ECOrderManageTypesModelPtr &model)
{
    // Takes effect with the next search: pushSearchHome() hands the model on each time.
    m_orderManageTypesModel = model;
}

void ECOrderSearchController::buildSearchBar()
{
    using namespace ECOrderSearchStyle;
    m_row = ECTSSearchRowInternal::build(this, QStringLiteral("searchBar"), theme(kMainBlackId),
                                         systemFont(kSearchFontSize), this);
    m_row.typeBtn->setTitle(m_viewModel->selectedTypeModel().title);

    connect(m_row.typeBtn, &QAbstractButton::clicked, this, &ECOrderSearchController::typeBtnAction);
    connect(m_row.typeArrowBtn, &QAbstractButton::clicked, this, &ECOrderSearchController::typeBtnAction);
    connect(m_row.celarBtn, &QAbstractButton::clicked, this, &ECOrderSearchController::clearBtnAction);
    connect(m_row.searchButton, &QAbstractButton::clicked, this, &ECOrderSearchController::searchButtonAction);
    // Only the user's edits count as typing: text the page puts in itself (a picked store's
    // name) must not start a lookup again.
    connect(m_row.textField, &QLineEdit::textEdited, this, &ECOrderSearchController::textDidChange);
    connect(m_row.textField, &QLineEdit::returnPressed, this, &ECOrderSearchController::showSearch);
    // editingFinished comes on Return and on loss of focus, so the clear button goes away when
    // editing ends; eventFilter() brings it back when a filled field gets the focus.
    connect(m_row.textField, &QLineEdit::editingFinished, this, [this] { showClearBtn(false); });
}

void ECOrderSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索订单"));
    m_row.listBGView->setAutoFillBackground(true);
    m_row.listBGView->setPalette(palette());

    m_retrievalController = new ECOrderSearchRetrievalController(m_row.listBGView);
    // The store list and the results page share cell 0,0 and overlap, so visibility and stacking
    // order decide which one is seen. The cast relies on the row's builder having given this area
    // a QGridLayout.
    static_cast<QGridLayout *>(m_row.listBGView->layout())->addWidget(m_retrievalController, 0, 0);
    m_retrievalController->hide();
    m_retrievalController->loadViewIfNeeded();
    m_retrievalController->setSelectBlock([this](const ECOrderSearchRetrievalModel &store, qint64) {
        // The store's name stands in the field for both store types.
        m_row.textField->setText(store.storeName);
        // Must follow setText(): pushSearchHome() reads the search string from the field, which
        // now holds the store's name.
        pushSearchHome(store);
    });

    changeTextFieldInfo();
    showClearBtn(false);
    layoutSearchBar();
}

void ECOrderSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutSearchBar();
}

void ECOrderSearchController::layoutSearchBar()
{
    using namespace ECOrderSearchStyle;
    const ECTSSearchRowInternal::Metrics metrics{
        kSearchBarHeight, kSearchFieldHeight, kSearchInset,
        kTypeButtonWidth, kTypeArrowWidth, kSearchButtonWidth, kClearButtonWidth};
    ECTSSearchRowInternal::layout(m_row, width(), height(), metrics, m_textFieldRightCon);
}

QString ECOrderSearchController::searchText() const
{
    // Lookups and searches take their text from here, while the clear button goes by the raw text
    // of the field.
    return ECOrderSearchViewModel::validationSearchStr(m_row.textField->text());
}

bool ECOrderSearchController::isLinkage() { return m_viewModel->selectedTypeModel().linkage; }

void ECOrderSearchController::changeTextFieldInfo()
{
    m_row.textField->setFocus();
    m_row.textField->setPlaceholderText(m_viewModel->selectedTypeModel().placeholder);
    // For a type without linkage this hides the store list and uncovers any results lying in the
    // same cell.
    retrievalView(isLinkage());
}

void ECOrderSearchController::retrievalView(bool show)
{
    // There is no store list before viewDidLoad() has made it.
    if (!m_retrievalController)
        return;
    m_retrievalController->setVisible(show);
    m_retrievalController->raise();
    if (show)
        m_retrievalController->changeType(m_viewModel->selectedTypeModel().searchType, searchText(),
                                          !m_row.textField->text().isEmpty());
}

void ECOrderSearchController::textDidChange()
{
    // A linkage type looks up stores on every edit; the other types wait for Return or the search
    // button.
    if (isLinkage())
        m_retrievalController->setSearchStr(searchText());
    showClearBtn(!m_row.textField->text().isEmpty());
}

bool ECOrderSearchController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_row.textField && event->type() == QEvent::FocusIn) {
        showClearBtn(!m_row.textField->text().isEmpty());
        // A picked store's name is put in without an edit, so coming back to a filled field asks
        // for the stores again.
        if (isLinkage() && !m_row.textField->text().isEmpty())
            m_retrievalController->setSearchStr(searchText());
    }
    return QNBaseViewController::eventFilter(watched, event);
}

void ECOrderSearchController::showClearBtn(bool show)
{
    m_row.celarBtn->setVisible(show);
    // The field gives up this width on its right while the clear button is shown; it has to be set
    // before layoutSearchBar() reads it.
    m_textFieldRightCon = show ? ECOrderSearchStyle::kClearButtonWidth : 0;
    layoutSearchBar();
}

void ECOrderSearchController::searchButtonAction()
{
    m_row.textField->clearFocus();
    showSearch();
}

void ECOrderSearchController::showSearch()
{
    showClearBtn(false);
    // Return enters here without passing through searchButtonAction(), so the focus is dropped
    // here as well.
    m_row.textField->clearFocus();
    if (isLinkage()) {
        m_retrievalController->setSearchStr(searchText());
        return; // orders are searched once a store is picked
    }
    pushSearchHome(std::nullopt);
}

void ECOrderSearchController::clearBtnAction()
{
    // clear() emits no textEdited, so textDidChange() does not run; the button and the store list
    // are reset by hand below.
    m_row.textField->clear();
    showClearBtn(false);
    if (isLinkage())
        m_retrievalController->setSearchStr(QString());
}

void ECOrderSearchController::typeBtnAction()
{
    if (!m_filterViewController) {
        // The picker lives in the window and its callbacks may outlast this page, hence the
        // guarded pointer.
        QPointer<ECOrderSearchController> self(this);
        m_filterViewController = ECTSSearchRowInternal::dropKeyList(
            m_row.row, m_viewModel->fillerTitleArray(), m_viewModel->selectedIndex(),
            [self](qint64 index, const QString &title) {
                if (!self)
                    return;
                self->m_viewModel->setSelectedIndex(index);
                self->clickFiliterViewWithSelectedIndex(index, title);
            },
            [self] {
                if (self)
                    self->m_row.typeArrowBtn->setSelected(false);
            });
    }
    m_filterViewController->show();
    m_row.textField->clearFocus();
    // The arrow stays selected while the picker is open; the picker's second callback resets it.
    m_row.typeArrowBtn->setSelected(true);
}

void ECOrderSearchController::clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle)
{
    // The index comes first, because the placeholder, the linkage flag and the search type are all
    // read from the selected type. The typed text is kept.
    m_viewModel->setSelectedIndex(index);
    changeTextFieldInfo();
    m_row.typeBtn->setTitle(selectedTitle);
}

void ECOrderSearchController::pushSearchHome(const std::optional<ECOrderSearchRetrievalModel> &store)
{
    m_row.textField->clearFocus();
    // Made on the first search and reused afterwards. The source and the store are handed over
    // only here, before the view loads.
    if (!m_listHomeController) {
        m_listHomeController = new ECOrderSearchListHomeController(m_row.listBGView);
        m_listHomeController->sourceType = sourceType;
        m_listHomeController->setStore(m_store);
        static_cast<QGridLayout *>(m_row.listBGView->layout())->addWidget(m_listHomeController, 0, 0);
        m_listHomeController->show();
        m_listHomeController->loadViewIfNeeded();
        // A new child is stacked above its siblings, so without this the results would cover a
        // visible store list.
        if (m_retrievalController)
            m_retrievalController->raise();
    }
    m_listHomeController->searchString = searchText();
    m_listHomeController->orderManageTypesModel = m_orderManageTypesModel;
    // Written on each search, so that a plain search after a store search does not keep the
    // earlier store's id. These fields are set before refreshData(), which starts the new search.
    m_listHomeController->ecBizStoreId = store ? std::optional<QString>(store->ID) : std::nullopt;
    m_listHomeController->searchType = m_viewModel->selectedTypeModel().searchType;
    m_listHomeController->refreshData(nullptr);
}

#include "moc_ECOrderSearchController.cpp"
