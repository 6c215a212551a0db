#include "ECPrescriptionsSearchController.h"

#include "ECPrescriptionsSearchListHomeController.h"
#include "ECPrescriptionsStyle.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNImageAsset.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVariantList>

ECPrescriptionsSearchController::ECPrescriptionsSearchController(QWidget *parent) : QNBaseViewController(parent)
{
    buildSearchRow();
}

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
    m_searchRow = new QWidget(this);
    m_searchRow->setObjectName(QStringLiteral("searchRow"));
    m_searchRow->setAutoFillBackground(true);
    QPalette rowPalette = m_searchRow->palette();
    rowPalette.setColor(QPalette::Window, theme(kMainWhiteId));
    m_searchRow->setPalette(rowPalette);

    m_typeBtn = new QNButton(m_searchRow);
    m_typeBtn->setObjectName(QStringLiteral("typeBtn"));
    m_typeBtn->setTitleColor(hex(kTitleHex));
    m_typeBtn->setTitleFont(systemFont(kSearchFontSize));
    m_typeArrowBtn = new QNButton(m_searchRow);
    m_typeArrowBtn->setObjectName(QStringLiteral("typeArrowBtn"));
    m_typeArrowBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_type_arrow_down")));
    m_typeArrowBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_type_arrow_up")),
                             QNControlState::Selected);

    m_textField = new QLineEdit(m_searchRow);
    m_textField->setObjectName(QStringLiteral("textField"));
    m_textField->setFont(systemFont(kSearchFontSize));
    m_textField->setFrame(false);
    m_textField->installEventFilter(this);

    m_celarBtn = new QNButton(m_searchRow);
    m_celarBtn->setObjectName(QStringLiteral("celarBtn"));
    m_celarBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_clear")));

    m_searchButton = new QPushButton(QStringLiteral("搜索"), m_searchRow);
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

    connect(m_typeBtn, &QAbstractButton::clicked, this, &ECPrescriptionsSearchController::typeBtnAction);
    connect(m_typeArrowBtn, &QAbstractButton::clicked, this, &ECPrescriptionsSearchController::typeBtnAction);
    connect(m_celarBtn, &QAbstractButton::clicked, this, &ECPrescriptionsSearchController::clearBtnAction);
    connect(m_searchButton, &QAbstractButton::clicked, this, &ECPrescriptionsSearchController::searchButtonAction);
    connect(m_textField, &QLineEdit::textChanged, this,
            [this](const QString &text) { showClearBtn(!text.isEmpty()); });
    connect(m_textField, &QLineEdit::returnPressed, this, &ECPrescriptionsSearchController::showSearch);
    connect(m_textField, &QLineEdit::editingFinished, this, [this] { showClearBtn(false); });
}

void ECPrescriptionsSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索处方单"));
    m_listBGView->setAutoFillBackground(true);
    m_listBGView->setPalette(palette());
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
    const int w = width();
    const int rowHeight = int(kSearchRowHeight);
    m_searchRow->setGeometry(0, 0, w, rowHeight);
    m_listBGView->setGeometry(0, rowHeight, w, qMax(0, height() - rowHeight));
    const int fieldHeight = int(kSearchFieldHeight);
    const int top = (rowHeight - fieldHeight) / 2;
    const int inset = int(kSearchInset);
    m_typeBtn->setGeometry(inset, top, int(kTypeButtonWidth), fieldHeight);
    m_typeArrowBtn->setGeometry(m_typeBtn->geometry().right() + 1, top, int(kTypeArrowWidth), fieldHeight);
    const int searchWidth = int(kSearchButtonWidth);
    m_searchButton->setGeometry(w - searchWidth - inset, top, searchWidth, fieldHeight);
    const int fieldLeft = m_typeArrowBtn->geometry().right() + 1 + inset;
    const int fieldRight = m_searchButton->x() - inset;
    const int fieldWidth = qMax(0, fieldRight - fieldLeft - int(m_textFieldRightCon));
    m_textField->setGeometry(fieldLeft, top, fieldWidth, fieldHeight);
    m_celarBtn->setGeometry(fieldLeft + fieldWidth, top, int(kClearButtonSpace), fieldHeight);
}

void ECPrescriptionsSearchController::changeTextFieldInfo()
{
    const ECPrescriptionsSearchTypeModelPtr type = viewModel()->selectedTypeModel();
    m_textField->setFocus();
    m_textField->setPlaceholderText(type->placeholder);
    m_typeBtn->setTitle(type->title);
}

void ECPrescriptionsSearchController::showClearBtn(bool show)
{
    m_celarBtn->setVisible(show);
    m_textFieldRightCon = show ? ECPrescriptionsStyle::kClearButtonSpace : 0;
    layoutSearchRow();
}

bool ECPrescriptionsSearchController::eventFilter(QObject *watched, QEvent *event)
{
    // Beginning to edit shows the clear button for a text already there.
    if (watched == m_textField && event->type() == QEvent::FocusIn)
        showClearBtn(!m_textField->text().isEmpty());
    return QNBaseViewController::eventFilter(watched, event);
}

void ECPrescriptionsSearchController::searchButtonAction()
{
    m_textField->clearFocus();
    showSearch();
}

void ECPrescriptionsSearchController::clearBtnAction()
{
    m_textField->clear();
    showClearBtn(false);
}

void ECPrescriptionsSearchController::typeBtnAction()
{
    if (!m_filterViewController) {
        // Drops from under the search row, wherever the window puts it.
        const double top = m_searchRow->mapTo(window(), QPoint(0, m_searchRow->height())).y();
        QVariantList titles;
        for (const QString &title : viewModel()->fillerTitleArray())
            titles << title;
        QPointer<ECPrescriptionsSearchController> self(this);
        m_filterViewController = QNFilterViewController::filterViewControllerWithSlideDirection(
            0, 0, true, QNEdgeInsets{top, 0, 0, 0}, titles, viewModel()->selectedIndex(),
            [self](qint64 index, const QString &title) {
                if (!self)
                    return;
                self->viewModel()->setSelectedIndex(index);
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

void ECPrescriptionsSearchController::clickFiliterViewWithSelectedIndex(qint64 index, const QString &)
{
    // The results stay until the next search.
    viewModel()->setSelectedIndex(index);
    changeTextFieldInfo();
}

void ECPrescriptionsSearchController::showSearch()
{
    showClearBtn(false);
    m_textField->clearFocus();
    pushSearchHome();
}

void ECPrescriptionsSearchController::pushSearchHome()
{
    m_textField->clearFocus();
    if (!m_listHomeController) {
        m_listHomeController = new ECPrescriptionsSearchListHomeController(m_listBGView);
        static_cast<QGridLayout *>(m_listBGView->layout())->addWidget(m_listHomeController, 0, 0);
        m_listHomeController->show();
    }
    m_listHomeController->searchString = ECPrescriptionsSearchViewModel::validationSearchStr(m_textField->text());
    m_listHomeController->searchType = viewModel()->selectedTypeModel()->searchType;
    m_listHomeController->loadViewIfNeeded();
    m_listHomeController->refreshData(nullptr);
}
