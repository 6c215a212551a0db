/*
 * Joins a search bar and a button into one row and funnels both into searchAction, which reads the
 * field itself and calls searchBlock. The children are built during construction, and the other
 * methods rely on them. The row is placed in its parent by makeConstraints, and its own resize
 * handler lays out the children.
 */
#include "QNMWBPublicSearchView.h"

#include "PZSearchBar.h"
#include "QNMergeWorkBenchStyle.h"

#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

QNMWBPublicSearchView *QNMWBPublicSearchView::searchView(const QString &placeholder, QWidget *parent)
{
    auto *view = new QNMWBPublicSearchView(parent);
    view->setPlaceholder(placeholder);
    return view;
}

QNMWBPublicSearchView::QNMWBPublicSearchView(QWidget *parent)
    : QWidget(parent)
{
    setUp();
}

void QNMWBPublicSearchView::setUp()
{
    using namespace QNMergeWorkBenchStyle;
    // The white strip through the palette, not a style sheet: a sheet on this view would style
    // the search bar's field too and draw it as a framed desktop line edit.
    QPalette strip = palette();
    strip.setColor(QPalette::Window, hex(kWhite));
    setPalette(strip);
    setAutoFillBackground(true);
    m_searchButton = new QPushButton(QStringLiteral("搜索"), this);
    m_searchButton->setObjectName(QStringLiteral("mwbSearchButton"));
    m_searchButton->setFlat(true);
    m_searchButton->setFont(QNMergeWorkBenchStyle::font(14));
    m_searchButton->setStyleSheet(
        QStringLiteral("QPushButton{color:%1;border:none;background:transparent;}").arg(css(kBrandBlue)));
    connect(m_searchButton, &QPushButton::clicked, this, &QNMWBPublicSearchView::searchAction);

    m_searchBar = new PZSearchBar(QRectF(), m_placeholder, this);
    // The block holds a guarded pointer, so a report that comes after this view is gone does
    // nothing.
    QPointer<QNMWBPublicSearchView> self(this);
    m_searchBar->setSearchActionBlock([self](const QString &text, PZSearchBarOption option) {
        if (self)
            self->searchBarWithKey(text, option);
    });
}

void QNMWBPublicSearchView::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    m_searchBar->searchTextFiled()->setPlaceholderText(placeholder);
}

// Reads the parent's width once, so it has to be called again when that width changes; without a
// parent it does nothing.
void QNMWBPublicSearchView::makeConstraints()
{
    if (QWidget *parent = parentWidget())
        setGeometry(0, 0, parent->width(), 54);
}

void QNMWBPublicSearchView::searchFocus()
{
    m_searchBar->searchTextFiled()->setFocus(Qt::OtherFocusReason);
}

void QNMWBPublicSearchView::searchBarWithKey(const QString &, PZSearchBarOption option)
{
    if (option == PZSearchBarOption::end) {
        if (m_searchBar->searchTextFiled()->hasFocus())
            m_searchBar->searchTextFiled()->clearFocus();
    } else if (option == PZSearchBarOption::search) {
        searchAction();
    }
}

void QNMWBPublicSearchView::searchAction()
{
    QLineEdit *field = m_searchBar->searchTextFiled();
    // Focus is dropped before the text is looked at, so an empty field loses it too although no
    // search follows.
    if (field->hasFocus())
        field->clearFocus();
    // The field's own text: the bar's reports drop spaces, and a search passes the text as typed.
    const QString text = field->text();
    if (!text.isEmpty() && searchBlock)
        searchBlock(text);
}

void QNMWBPublicSearchView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_searchButton->setGeometry(width() - 56, 0, 56, 54);
    // At 375 by 54 the bar starts at (14, 9) and is 303 wide, ending at 317, 2 short of the button
    // at 319. Below a width of 72 it is clamped to zero.
    m_searchBar->setGeometry(14, (height() - 36) / 2, std::max(0, width() - 14 - 58), 36);
}

#include "moc_QNMWBPublicSearchView.cpp"
