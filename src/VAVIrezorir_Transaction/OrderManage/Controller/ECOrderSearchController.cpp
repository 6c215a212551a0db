#include "ECOrderSearchController.h"

#include "QNPageOpen.h"

#include "ECOrderSearchListHomeController.h"
#include "ECOrderSearchRetrievalController.h"
#include "ECOrderSearchStyle.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNImageAsset.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVariantList>

ECOrderSearchController *ECOrderSearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOrderSearchController>(from, args, animated);
}

void ECOrderSearchController::setArgs(const Args &args)
{
    sourceType = args.sourceType;
    setOrderManageTypesModel(args.orderManageTypesModel);
}

ECOrderSearchController::ECOrderSearchController(QWidget *parent)
    : QNBaseViewController(parent), m_viewModel(QNBaseViewModel::viewModelWithVC<ECOrderSearchViewModel>(this))
{
    buildSearchBar();
}

ECOrderSearchController::~ECOrderSearchController()
{
    // The picker lives in the window, not in the page.
    delete m_filterViewController.data();
}

void ECOrderSearchController::setOrderManageTypesModel(const ECOrderManageTypesModelPtr &model)
{
    m_orderManageTypesModel = model;
}

void ECOrderSearchController::buildSearchBar()
{
    using namespace ECOrderSearchStyle;
    m_searchBar = new QWidget(this);
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->setAutoFillBackground(true);
    QPalette barPalette = m_searchBar->palette();
    barPalette.setColor(QPalette::Window, theme(kMainWhiteId));
    m_searchBar->setPalette(barPalette);

    m_typeBtn = new QNButton(m_searchBar);
    m_typeBtn->setObjectName(QStringLiteral("typeBtn"));
    m_typeBtn->setTitle(m_viewModel->selectedTypeModel().title);
    m_typeBtn->setTitleColor(theme(kMainBlackId));
    m_typeBtn->setTitleFont(systemFont(kSearchFontSize));
    m_typeArrowBtn = new QNButton(m_searchBar);
    m_typeArrowBtn->setObjectName(QStringLiteral("typeArrowBtn"));
    m_typeArrowBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_type_arrow_down")));
    m_typeArrowBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_type_arrow_up")),
                             QNControlState::Selected);

    m_textField = new QLineEdit(m_searchBar);
    m_textField->setObjectName(QStringLiteral("textField"));
    m_textField->setFont(systemFont(kSearchFontSize));
    m_textField->setFrame(false);
    m_textField->installEventFilter(this);

    m_celarBtn = new QNButton(m_searchBar);
    m_celarBtn->setObjectName(QStringLiteral("celarBtn"));
    m_celarBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_clear")));

    m_searchButton = new QPushButton(QStringLiteral("搜索"), m_searchBar);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setFlat(true);
    m_searchButton->setFont(systemFont(kSearchFontSize));
    QPalette searchPalette = m_searchButton->palette();
    searchPalette.setColor(QPalette::ButtonText, theme(kMainOneId));
    m_searchButton->setPalette(searchPalette);

    m_listBGView = new QWidget(this);
    m_listBGView->setObjectName(QStringLiteral("listBGView"));
    auto *stack = new QGridLayout(m_listBGView);
    stack->setContentsMargins(0, 0, 0, 0);

    connect(m_typeBtn, &QAbstractButton::clicked, this, &ECOrderSearchController::typeBtnAction);
    connect(m_typeArrowBtn, &QAbstractButton::clicked, this, &ECOrderSearchController::typeBtnAction);
    connect(m_celarBtn, &QAbstractButton::clicked, this, &ECOrderSearchController::clearBtnAction);
    connect(m_searchButton, &QAbstractButton::clicked, this, &ECOrderSearchController::searchButtonAction);
    // Only the user's edits count as typing: text the page puts in itself (a picked store's
    // name) must not start a lookup again.
    connect(m_textField, &QLineEdit::textEdited, this, &ECOrderSearchController::textDidChange);
    connect(m_textField, &QLineEdit::returnPressed, this, &ECOrderSearchController::showSearch);
    connect(m_textField, &QLineEdit::editingFinished, this, [this] { showClearBtn(false); });
}

void ECOrderSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索订单"));
    m_listBGView->setAutoFillBackground(true);
    m_listBGView->setPalette(palette());

    m_retrievalController = new ECOrderSearchRetrievalController(m_listBGView);
    static_cast<QGridLayout *>(m_listBGView->layout())->addWidget(m_retrievalController, 0, 0);
    m_retrievalController->hide();
    m_retrievalController->loadViewIfNeeded();
    m_retrievalController->setSelectBlock([this](const ECOrderSearchRetrievalModel &store, qint64) {
        // The store's name stands in the field for both store types.
        m_textField->setText(store.storeName);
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
    const int w = width();
    const int barHeight = int(kSearchBarHeight);
    m_searchBar->setGeometry(0, 0, w, barHeight);
    m_listBGView->setGeometry(0, barHeight, w, qMax(0, height() - barHeight));
    const int top = (barHeight - int(kSearchFieldHeight)) / 2;
    const int fieldHeight = int(kSearchFieldHeight);
    m_typeBtn->setGeometry(int(kSearchInset), top, int(kTypeButtonWidth), fieldHeight);
    m_typeArrowBtn->setGeometry(m_typeBtn->geometry().right() + 1, top, int(kTypeArrowWidth), fieldHeight);
    const int searchWidth = int(kSearchButtonWidth);
    m_searchButton->setGeometry(w - searchWidth - int(kSearchInset), top, searchWidth, fieldHeight);
    const int fieldLeft = m_typeArrowBtn->geometry().right() + 1 + int(kSearchInset);
    const int fieldRight = m_searchButton->x() - int(kSearchInset);
    const int fieldWidth = qMax(0, fieldRight - fieldLeft - int(m_textFieldRightCon));
    m_textField->setGeometry(fieldLeft, top, fieldWidth, fieldHeight);
    m_celarBtn->setGeometry(fieldLeft + fieldWidth, top, int(kClearButtonWidth), fieldHeight);
}

QString ECOrderSearchController::searchText() const
{
    return ECOrderSearchViewModel::validationSearchStr(m_textField->text());
}

bool ECOrderSearchController::isLinkage() { return m_viewModel->selectedTypeModel().linkage; }

void ECOrderSearchController::changeTextFieldInfo()
{
    m_textField->setFocus();
    m_textField->setPlaceholderText(m_viewModel->selectedTypeModel().placeholder);
    retrievalView(isLinkage());
}

void ECOrderSearchController::retrievalView(bool show)
{
    if (!m_retrievalController)
        return;
    m_retrievalController->setVisible(show);
    m_retrievalController->raise();
    if (show)
        m_retrievalController->changeType(m_viewModel->selectedTypeModel().searchType, searchText(),
                                          !m_textField->text().isEmpty());
}

void ECOrderSearchController::textDidChange()
{
    if (isLinkage())
        m_retrievalController->setSearchStr(searchText());
    showClearBtn(!m_textField->text().isEmpty());
}

bool ECOrderSearchController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textField && event->type() == QEvent::FocusIn) {
        showClearBtn(!m_textField->text().isEmpty());
        if (isLinkage() && !m_textField->text().isEmpty())
            m_retrievalController->setSearchStr(searchText());
    }
    return QNBaseViewController::eventFilter(watched, event);
}

void ECOrderSearchController::showClearBtn(bool show)
{
    m_celarBtn->setVisible(show);
    m_textFieldRightCon = show ? ECOrderSearchStyle::kClearButtonWidth : 0;
    layoutSearchBar();
}

void ECOrderSearchController::searchButtonAction()
{
    m_textField->clearFocus();
    showSearch();
}

void ECOrderSearchController::showSearch()
{
    showClearBtn(false);
    m_textField->clearFocus();
    if (isLinkage()) {
        m_retrievalController->setSearchStr(searchText());
        return; // orders are searched once a store is picked
    }
    pushSearchHome(std::nullopt);
}

void ECOrderSearchController::clearBtnAction()
{
    m_textField->clear();
    showClearBtn(false);
    if (isLinkage())
        m_retrievalController->setSearchStr(QString());
}

void ECOrderSearchController::typeBtnAction()
{
    if (!m_filterViewController) {
        // Drops from under the search bar, wherever the window puts it.
        const double top = m_searchBar->mapTo(window(), QPoint(0, m_searchBar->height())).y();
        QVariantList titles;
        for (const QString &title : m_viewModel->fillerTitleArray())
            titles << title;
        QPointer<ECOrderSearchController> self(this);
        m_filterViewController = QNFilterViewController::filterViewControllerWithSlideDirection(
            0, 0, true, QNEdgeInsets{top, 0, 0, 0}, titles, m_viewModel->selectedIndex(),
            [self](qint64 index, const QString &title) {
                if (!self)
                    return;
                self->m_viewModel->setSelectedIndex(index);
                self->clickFiliterViewWithSelectedIndex(index, title);
            },
            [self] {
                if (self)
                    self->m_typeArrowBtn->setSelected(false);
            });
    }
    m_filterViewController->show();
    m_textField->clearFocus();
    m_typeArrowBtn->setSelected(true);
}

void ECOrderSearchController::clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle)
{
    m_viewModel->setSelectedIndex(index);
    changeTextFieldInfo();
    m_typeBtn->setTitle(selectedTitle);
}

void ECOrderSearchController::pushSearchHome(const std::optional<ECOrderSearchRetrievalModel> &store)
{
    m_textField->clearFocus();
    if (!m_listHomeController) {
        m_listHomeController = new ECOrderSearchListHomeController(m_listBGView);
        m_listHomeController->sourceType = sourceType;
        static_cast<QGridLayout *>(m_listBGView->layout())->addWidget(m_listHomeController, 0, 0);
        m_listHomeController->show();
        m_listHomeController->loadViewIfNeeded();
        if (m_retrievalController)
            m_retrievalController->raise();
    }
    m_listHomeController->searchString = searchText();
    m_listHomeController->orderManageTypesModel = m_orderManageTypesModel;
    m_listHomeController->ecBizStoreId = store ? std::optional<QString>(store->ID) : std::nullopt;
    m_listHomeController->searchType = m_viewModel->selectedTypeModel().searchType;
    m_listHomeController->refreshData(nullptr);
}
