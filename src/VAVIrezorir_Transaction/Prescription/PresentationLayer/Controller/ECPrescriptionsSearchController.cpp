/*
 * Drives the search page from its input row to the result tabs. The constructor builds the row and
 * wires its signals; the search button and the return key both end in pushSearchHome(), which
 * creates the result page once and later hands it new text and key. The chosen key is kept in the
 * view model, where the key list's callback writes it and the row's texts and the next search read
 * it. The store has to be set before the first search, because the result page takes it on
 * creation.
 */
#include "ECPrescriptionsSearchController.h"

#include "ECPrescriptionsSearchListHomeController.h"
#include "ECPrescriptionsStyle.h"
#include "QNButton.h"
#include "QNPageOpen.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

ECPrescriptionsSearchController *ECPrescriptionsSearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPrescriptionsSearchController>(from, args, animated);
}

ECPrescriptionsSearchController::ECPrescriptionsSearchController(QWidget *parent) : QNBaseViewController(parent)
{
    // Built here rather than in viewDidLoad(), so the accessors, and a resize that comes before
    // the view loads, already find the row's widgets.
    buildSearchRow();
}

// The list may have gone with its window already; the guarded pointer is then null and deleting it
// does nothing. Deleting in the body, before the members go, means a callback fired on the way
// still finds m_row.
ECPrescriptionsSearchController::~ECPrescriptionsSearchController()
{
    // The key list lives in the window, not in the page.
    delete m_filterViewController.data();
}

ECPrescriptionsSearchViewModel *ECPrescriptionsSearchController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPrescriptionsSearchViewModel>(this);
    return m_viewModel.get();
}

void ECPrescriptionsSearchController::buildSearchRow()
{
    using namespace ECPrescriptionsStyle;
    m_row = ECTSSearchRowInternal::build(this, QStringLiteral("searchRow"), hex(kTitleHex),
                                         systemFont(kSearchFontSize), this);

    connect(m_row.typeBtn, &QAbstractButton::clicked, this, &ECPrescriptionsSearchController::typeBtnAction);
    connect(m_row.typeArrowBtn, &QAbstractButton::clicked, this, &ECPrescriptionsSearchController::typeBtnAction);
    connect(m_row.celarBtn, &QAbstractButton::clicked, this, &ECPrescriptionsSearchController::clearBtnAction);
    connect(m_row.searchButton, &QAbstractButton::clicked, this, &ECPrescriptionsSearchController::searchButtonAction);
    // textChanged also fires for changes made in code, so clear() hides the button just as
    // deleting the last character does.
    connect(m_row.textField, &QLineEdit::textChanged, this,
            [this](const QString &text) { showClearBtn(!text.isEmpty()); });
    connect(m_row.textField, &QLineEdit::returnPressed, this, &ECPrescriptionsSearchController::showSearch);
    // Hidden even with text left in the field; the FocusIn branch of eventFilter() shows it again
    // when editing resumes.
    connect(m_row.textField, &QLineEdit::editingFinished, this, [this] { showClearBtn(false); });
}

void ECPrescriptionsSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索处方单"));
    m_row.listBGView->setAutoFillBackground(true);
    m_row.listBGView->setPalette(palette());
    changeTextFieldInfo();
    showClearBtn(false);
    layoutSearchRow();
}

void ECPrescriptionsSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutSearchRow();
}

void ECPrescriptionsSearchController::layoutSearchRow()
{
    using namespace ECPrescriptionsStyle;
    // Filled by position: the order of the values must match the fields of Metrics.
    const ECTSSearchRowInternal::Metrics metrics{
        kSearchRowHeight, kSearchFieldHeight, kSearchInset,
        kTypeButtonWidth, kTypeArrowWidth, kSearchButtonWidth, kClearButtonSpace};
    ECTSSearchRowInternal::layout(m_row, width(), height(), metrics, m_textFieldRightCon);
}

// Needs a selected type in the view model at every call, the first load included. It also asks for
// the keyboard focus, so the user can type right after choosing a key.
void ECPrescriptionsSearchController::changeTextFieldInfo()
{
    const ECPrescriptionsSearchTypeModelPtr type = viewModel()->selectedTypeModel();
    m_row.textField->setFocus();
    m_row.textField->setPlaceholderText(type->placeholder);
    m_row.typeBtn->setTitle(type->title);
}

// The field gives up room for the button: 25 on the right while it shows, 0 otherwise. The spacing
// is only a number until layoutSearchRow() applies it, so that call comes last.
void ECPrescriptionsSearchController::showClearBtn(bool show)
{
    m_row.celarBtn->setVisible(show);
    m_textFieldRightCon = show ? ECPrescriptionsStyle::kClearButtonSpace : 0;
    layoutSearchRow();
}

bool ECPrescriptionsSearchController::eventFilter(QObject *watched, QEvent *event)
{
    // Beginning to edit shows the clear button for a text already there.
    if (watched == m_row.textField && event->type() == QEvent::FocusIn)
        showClearBtn(!m_row.textField->text().isEmpty());
    return QNBaseViewController::eventFilter(watched, event);
}

void ECPrescriptionsSearchController::searchButtonAction()
{
    m_row.textField->clearFocus();
    showSearch();
}

void ECPrescriptionsSearchController::clearBtnAction()
{
    m_row.textField->clear();
    // An already empty field emits no textChanged on clear(), so the button is hidden explicitly.
    showClearBtn(false);
}

void ECPrescriptionsSearchController::typeBtnAction()
{
    // The list is built once and shown again on later taps; if it was destroyed meanwhile, the
    // guarded pointer is null and a new one is built. The titles and the starting index are read
    // at that moment only.
    if (!m_filterViewController) {
        QPointer<ECPrescriptionsSearchController> self(this);
        m_filterViewController = ECTSSearchRowInternal::dropKeyList(
            m_row.row, viewModel()->fillerTitleArray(), viewModel()->selectedIndex(),
            [self](qint64 index, const QString &title) {
                // The callbacks belong to a list that lives in the window, so each checks that the
                // page still exists.
                if (!self)
                    return;
                self->viewModel()->setSelectedIndex(index);
                self->clickFiliterViewWithSelectedIndex(index, title);
            },
            [self] {
                if (self)
                    self->m_row.typeArrowBtn->setSelected(false);
            });
    }
    m_filterViewController->show();
    m_row.textField->clearFocus();
    m_row.typeArrowBtn->setSelected(true);
}

void ECPrescriptionsSearchController::clickFiliterViewWithSelectedIndex(qint64 index, const QString &)
{
    // The results stay until the next search.
    viewModel()->setSelectedIndex(index);
    changeTextFieldInfo();
}

void ECPrescriptionsSearchController::showSearch()
{
    showClearBtn(false);
    m_row.textField->clearFocus();
    pushSearchHome();
}

void ECPrescriptionsSearchController::pushSearchHome()
{
    m_row.textField->clearFocus();
    if (!m_listHomeController) {
        m_listHomeController = new ECPrescriptionsSearchListHomeController(m_row.listBGView);
        // Set before show() and before the view loads, because the store goes into the page's
        // requests and tabs.
        m_listHomeController->setStore(m_store);
        static_cast<QGridLayout *>(m_row.listBGView->layout())->addWidget(m_listHomeController, 0, 0);
        m_listHomeController->show();
    }
    // Text and key go in before the view loads: the first tab copies them from these fields when
    // the tabs arrive. refreshData(nullptr) then serves the tab on show; with no tabs yet it does
    // nothing, and a tab that already holds the same text and key is not reloaded.
    m_listHomeController->searchString = ECPrescriptionsSearchViewModel::validationSearchStr(m_row.textField->text());
    m_listHomeController->searchType = viewModel()->selectedTypeModel()->searchType;
    m_listHomeController->loadViewIfNeeded();
    m_listHomeController->refreshData(nullptr);
}

// An empty store keeps the present one. A later call does not reach a result page that already
// exists.
void ECPrescriptionsSearchController::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
}

#include "moc_ECPrescriptionsSearchController.cpp"
