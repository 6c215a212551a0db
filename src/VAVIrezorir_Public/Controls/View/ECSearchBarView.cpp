#include "ECSearchBarView.h"

#include "ECControlsStyle.h"
#include "ECEditGateTextField.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

ECSearchBarView::ECSearchBarView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
    setPalette(p);
    m_searchIcon = new QLabel(this);
    m_searchIcon->setTextFormat(Qt::PlainText);
    m_searchIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_searchIcon"))));
    m_searchIcon->setScaledContents(true);
    m_searchIcon->hide();
    m_textField = new ECEditGateTextField(this);
    m_textField->setFont(ECControlsStyle::systemFont(15));
    m_textField->setFrame(false);
    QPalette field = m_textField->palette();
    field.setColor(QPalette::Base, Qt::transparent);
    m_textField->setPalette(field);
    m_clearIcon = new QPushButton(this);
    m_clearIcon->setFlat(true);
    m_clearIcon->setProperty("tag", kClearTag);
    m_clearIcon->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECSearchBar_Clear")))));
    m_searchBtn = new QPushButton(QStringLiteral("搜索"), this);
    m_searchBtn->setFlat(true);
    m_searchBtn->setProperty("tag", kSearchTag);
    QPalette b = m_searchBtn->palette();
    b.setColor(QPalette::ButtonText, ECControlsStyle::theme(ECControlsStyle::kMainOneId));
    m_searchBtn->setPalette(b);
    connect(m_searchBtn, &QPushButton::clicked, this, [this] { btnActions(kSearchTag); });
    connect(m_clearIcon, &QPushButton::clicked, this, [this] { btnActions(kClearTag); });
    loadData();
}

void ECSearchBarView::loadData()
{
    // Only the user's edits count as changes: text put in by code leaves the icon as it is.
    connect(m_textField, &QLineEdit::textEdited, this, [this] { showClearBtn(!m_textField->text().isEmpty()); });
    connect(m_textField, &ECEditGateTextField::editingBegan, this,
            [this] { showClearBtn(!m_textField->text().isEmpty()); });
    connect(m_textField, &ECEditGateTextField::editingEnded, this, [this] { showClearBtn(false); });
    connect(m_textField, &QLineEdit::returnPressed, this, [this] {
        if (m_textField->hasFocus())
            m_textField->clearFocus();
        canSearch();
    });
    m_emptyCanSearch = true;
    setShowSearchBtn(true);
    m_clearType = 2;
    m_clearIcon->hide();
    // The magnifier leads the field, as in every search bar of the app.
    setShowSearchIcon(true);
}

void ECSearchBarView::setShowSearchIcon(bool show)
{
    m_showSearchIcon = show;
    m_searchIcon->setVisible(show);
    m_leftCon = show ? 32 : 5;
    layoutParts();
}

void ECSearchBarView::setShowSearchBtn(bool show)
{
    m_showSearchBtn = show;
    m_searchBtn->setVisible(show);
    m_searchBtnCon = show ? 52 : 0;
    layoutParts();
}

void ECSearchBarView::setClearType(unsigned type)
{
    m_clearType = type;
    if (type == 0 || type == 2) {
        m_clearIcon->hide();
        m_rightCon = 5;
    } else if (type == 1) {
        m_clearIcon->show();
        m_rightCon = 32;
    }
    layoutParts();
}

void ECSearchBarView::showClearBtn(bool show)
{
    if (m_clearType != 2)
        return;
    m_clearIcon->setVisible(show);
    m_rightCon = show ? 32 : 5;
    layoutParts();
}

void ECSearchBarView::setWillSearchKey(const QString &key)
{
    m_willSearchKey = key;
    m_textField->setText(key);
}

void ECSearchBarView::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    m_textField->setPlaceholderText(placeholder);
}

bool ECSearchBarView::canSearch()
{
    if (!m_emptyCanSearch && m_textField->text().isEmpty())
        return false;
    if (searchActionCallback)
        searchActionCallback(m_textField->text());
    return true;
}

void ECSearchBarView::btnActions(int tag)
{
    if (tag == kSearchTag) {
        canSearch();
        m_textField->clearFocus();
        return;
    }
    m_textField->setText(QString());
}

void ECSearchBarView::searchAction()
{
    if (canSearch() && m_textField->hasFocus())
        m_textField->clearFocus();
}

void ECSearchBarView::layoutParts()
{
    const int h = height();
    const int btnX = width() - m_searchBtnCon;
    m_searchBtn->setGeometry(btnX, 0, m_searchBtnCon, h);
    m_searchIcon->setGeometry(8, (h - 18) / 2, 18, 18);
    m_clearIcon->setGeometry(btnX - 28, (h - 20) / 2, 20, 20);
    m_textField->setGeometry(m_leftCon, 0, qMax(0, btnX - m_rightCon - m_leftCon), h);
}

void ECSearchBarView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ECControlsStyle::hex(ECControlsStyle::kFieldBoxHex));
    constexpr int kBoxInset = 6;
    const int right = width() - m_searchBtnCon;
    const QRectF box(0, kBoxInset, qMax(0, right), qMax(0, height() - 2 * kBoxInset));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

void ECSearchBarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

#include "moc_ECSearchBarView.cpp"
