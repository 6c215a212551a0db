/*
 * Lays out a phone number field and a button above a result list. A search creates a new order
 * list, hands it the store and the typed text, and lets it do its own loading and paging. The
 * widgets are created in the constructor and placed by layoutParts, which runs on load, on each
 * resize and after each search.
 */
#include "ECApptOrderSearchVC.h"

#include "ECAppointmentStyle.h"
#include "ECApptOrderManageListVC.h"
#include "ECEditGateTextField.h"
#include "QNString.h"

#include <QPalette>
#include <QPushButton>

ECApptOrderSearchVC::ECApptOrderSearchVC(QWidget *parent)
    : QNBaseViewController(parent)
{
    namespace S = ECAppointmentStyle;
    setWindowTitle(QStringLiteral("搜索预约单"));
    S::setBackground(this, S::hex(S::kPageGrey));
    m_searchView = new QWidget(this);
    m_searchView->setObjectName(QStringLiteral("searchView"));
    m_searchView->setAutoFillBackground(true);
    S::setBackground(m_searchView, S::hex(S::kWhite));
    m_searchTF = new ECEditGateTextField(m_searchView);
    m_searchTF->setObjectName(QStringLiteral("searchTF"));
    m_searchTF->setFont(S::systemFont(S::kPlaceholderFontSize));
    m_searchTF->setPlaceholderText(QStringLiteral("请输入客户手机号"));
    // The hint only suggests a digit keyboard; what may be entered is decided by shouldChange
    // below.
    m_searchTF->setInputMethodHints(Qt::ImhDigitsOnly);
    // The empty left view of the layout: the text starts indented.
    m_searchTF->setTextMargins(S::kSearchIndent, 0, 0, 0);
    QPalette palette = m_searchTF->palette();
    palette.setColor(QPalette::PlaceholderText, S::theme(S::kMainFourId));
    palette.setColor(QPalette::Base, S::hex(S::kPageGrey));
    m_searchTF->setPalette(palette);
    // The app's search field: a rounded grey box, no platform frame.
    m_searchTF->setFrame(false);
    // A radius of half the field's height gives fully rounded ends.
    m_searchTF->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-radius:%1px;background:%2;}")
                                  .arg(S::kSearchFieldHeight / 2)
                                  .arg(S::hex(S::kPageGrey).name()));
    // Capturing the page directly works because the field is its descendant and is destroyed with
    // it.
    m_searchTF->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return textField(location, length, replacement);
    };
    // The search key only ends typing; the search button searches.
    connect(m_searchTF, &QLineEdit::returnPressed, m_searchTF, [this] { m_searchTF->clearFocus(); });
    m_searchButton = new QPushButton(QStringLiteral("搜索"), m_searchView);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setFlat(true);
    m_searchButton->setFont(S::systemFont(15));
    S::setTextColor(m_searchButton, S::theme(S::kMainOneId));
    connect(m_searchButton, &QPushButton::clicked, this, &ECApptOrderSearchVC::searchAction);
}

ECApptOrderSearchVC::~ECApptOrderSearchVC() = default;

void ECApptOrderSearchVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    layoutParts();
    m_searchTF->setFocus();
}

// Judges only the inserted text, not the resulting whole. An empty replacement is a deletion and
// passes, so the user can always erase.
bool ECApptOrderSearchVC::textField(qsizetype, qsizetype, const QString &replacement) const
{
    return replacement.isEmpty() || QNString::validateNick(replacement);
}

void ECApptOrderSearchVC::searchAction()
{
    // An empty field starts no search and leaves an earlier result in place.
    if (m_searchTF->text().isEmpty())
        return;
    loadSearchData();
}

void ECApptOrderSearchVC::loadSearchData()
{
    // Each search shows a list of its own in place of the one before.
    if (m_resultList)
        m_resultList->deleteLater();
    auto *list = new ECApptOrderManageListVC(this);
    list->store = store;
    // Type and text must be in the view model before the list is shown, because its first refresh
    // starts while it loads.
    list->viewModel()->type = ECApptOrderListViewModel::kSearchType;
    list->viewModel()->searchStr = m_searchTF->text();
    m_resultList = list;
    // Places the new list below the search bar before it appears.
    layoutParts();
    // A child widget added to a page already on screen stays hidden until it is shown explicitly.
    list->show();
}

void ECApptOrderSearchVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECApptOrderSearchVC::layoutParts()
{
    namespace S = ECAppointmentStyle;
    const int w = width();
    m_searchView->setGeometry(0, 0, w, S::kSearchBarHeight);
    const int top = (S::kSearchBarHeight - S::kSearchFieldHeight) / 2;
    // The field takes what the side margins and the button leave; qMax keeps the width from going
    // negative on a very narrow page.
    m_searchTF->setGeometry(S::kSide, top, qMax(0, w - 2 * S::kSide - S::kSearchButtonWidth), S::kSearchFieldHeight);
    m_searchButton->setGeometry(w - S::kSide - S::kSearchButtonWidth, top, S::kSearchButtonWidth, S::kSearchFieldHeight);
    // There is no list before the first search, so only the bar is laid out then.
    if (m_resultList)
        m_resultList->setGeometry(0, S::kSearchBarHeight, w, qMax(0, height() - S::kSearchBarHeight));
}

#include "moc_ECApptOrderSearchVC.cpp"
