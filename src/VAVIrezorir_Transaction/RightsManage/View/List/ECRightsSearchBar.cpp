/*
 * Builds a search row out of child widgets and places them by hand on every resize. It connects no
 * signals itself; whoever uses the row reaches the parts through the accessors and wires them up.
 */
#include "ECRightsSearchBar.h"

#include "ECRightsListStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNStylePalette.h"

#include <QLineEdit>
#include <QPushButton>

ECRightsSearchBar::ECRightsSearchBar(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECRightsListStyle;
    setObjectName(QStringLiteral("searchBar"));
    setAutoFillBackground(true);
    QNStylePalette::setBackground(this, theme(kMainWhiteId), {QPalette::Button});

    m_typeBtn = new QNButton(this);
    m_typeBtn->setObjectName(QStringLiteral("typeBtn"));
    m_typeBtn->setTitleColor(theme(kMainBlackId));
    m_typeBtn->setTitleFont(systemFont(kFontSize));
    m_typeArrowBtn = new QNButton(this);
    m_typeArrowBtn->setObjectName(QStringLiteral("typeArrowBtn"));
    // The down arrow is the normal image and the up arrow replaces it in the selected state, which
    // this class never sets.
    m_typeArrowBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_type_arrow_down")));
    m_typeArrowBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECOrderSearch_type_arrow_up")),
                             QNControlState::Selected);

    m_textField = new QLineEdit(this);
    m_textField->setObjectName(QStringLiteral("textField"));
    m_textField->setFont(systemFont(kFontSize));
    m_textField->setFrame(false);
    m_textField->setPlaceholderText(QStringLiteral("请输入单号"));

    m_searchButton = new QPushButton(QStringLiteral("搜索"), this);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setFlat(true);
    m_searchButton->setFont(systemFont(kFontSize));
    QPalette searchPalette = m_searchButton->palette();
    // Only the text colour changes; the rest of the button's palette is kept.
    searchPalette.setColor(QPalette::ButtonText, theme(kMainOneId));
    m_searchButton->setPalette(searchPalette);
}

// The two ends are fixed and the field takes what remains between them, so the buttons must be
// placed before the field is measured.
void ECRightsSearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    using namespace ECRightsListStyle;
    const int fieldHeight = 30;
    // A row of 50 points gives (50 - 30) / 2 = 10 above and below.
    const int top = (height() - fieldHeight) / 2;
    const int arrowWidth = 20;
    const int searchWidth = 50;
    m_typeBtn->setGeometry(kSide, top, kTypeButtonWidth - arrowWidth, fieldHeight);
    // QRect::right() is the last pixel inside, so adding 1 makes the arrow adjoin the button: 90 +
    // 20 fill the 110 points of kTypeButtonWidth.
    m_typeArrowBtn->setGeometry(m_typeBtn->geometry().right() + 1, top, arrowWidth, fieldHeight);
    m_searchButton->setGeometry(width() - searchWidth - kSide, top, searchWidth, fieldHeight);
    const int fieldLeft = m_typeArrowBtn->geometry().right() + 1 + kRowGap;
    // On a row too narrow for all parts the field shrinks to zero instead of getting a negative
    // width.
    m_textField->setGeometry(fieldLeft, top, qMax(0, m_searchButton->x() - kRowGap - fieldLeft), fieldHeight);
}

#include "moc_ECRightsSearchBar.cpp"
