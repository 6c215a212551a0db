#include "ECSearchBar.h"

#include "ECControlsStyle.h"
#include "QNCommonSearchBar.h"

#include <QPushButton>

ECSearchBar::ECSearchBar(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
    setPalette(p);
    m_searchBar = new QNCommonSearchBar(this);
    m_searchBtn = new QPushButton(QStringLiteral("搜索"), this);
    m_searchBtn->setFlat(true);
    m_searchBtn->setFont(ECControlsStyle::systemFont(15));
    QPalette b = m_searchBtn->palette();
    b.setColor(QPalette::ButtonText, ECControlsStyle::theme(ECControlsStyle::kMainOneId));
    m_searchBtn->setPalette(b);
    connect(m_searchBtn, &QPushButton::clicked, this, [this] { searchBtnAction(); });
    connect(m_searchBar, &QNCommonSearchBar::searchButtonClicked, this, [this] {
        if (m_searchBar->searchBarField()->hasFocus())
            m_searchBar->searchBarField()->clearFocus();
        showSearchAction();
    });
    connect(m_searchBar, &QNCommonSearchBar::cancelButtonClicked, this, [this] {
        if (m_searchBar->searchBarField()->hasFocus())
            m_searchBar->searchBarField()->clearFocus();
    });
    loadData();
}

void ECSearchBar::loadData()
{
    m_searchBar->setPlaceholder(QStringLiteral("可按商品名称模糊搜索"));
    // The styles apply to the placeholder present now; a later placeholder shows plain.
    m_searchBar->setPlaceholder_textColor(ECControlsStyle::theme(ECControlsStyle::kMainFourId));
    m_searchBar->setPlaceholder_textFont(ECControlsStyle::systemFont(15));
}

void ECSearchBar::setSearchBtnWidthCon(int width)
{
    m_searchBtnWidth = width;
    m_searchBtn->setHidden(width == 0);
    resizeEvent(nullptr);
}

void ECSearchBar::searchBtnAction() { showSearchAction(); }

void ECSearchBar::showSearchAction()
{
    m_searchStr = m_searchBar->text();
    if (searchActionCallback)
        searchActionCallback(m_searchStr);
}

void ECSearchBar::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    m_searchBtn->setGeometry(width() - m_searchBtnWidth, 0, m_searchBtnWidth, height());
    m_searchBar->setGeometry(0, 0, qMax(0, width() - m_searchBtnWidth), height());
}

#include "moc_ECSearchBar.cpp"
