/*
 * Lays out a search field and a button by hand: the constructor creates and styles them, and
 * resizeEvent places them from the band's current size. The class handles neither typing nor taps
 * itself; its owner reaches both widgets through the accessors. The magnifier is a child of the
 * text field, so it moves with the field and needs no placing on resize.
 */
#include "ECMaterialSearchBar.h"

#include "ECMaterialGeneralizeStyle.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QLineEdit>

ECMaterialSearchBar::ECMaterialSearchBar(QWidget *parent) : QWidget(parent)
{
    using namespace ECMaterialGeneralizeStyle;
    setAutoFillBackground(true);
    setBackground(this, searchBar());
    m_textField = new QLineEdit(this);
    m_textField->setFont(systemFont(kSearchFontSize));
    m_textField->setClearButtonEnabled(true);
    m_textField->setFrame(false);
    m_textField->setStyleSheet(QStringLiteral("QLineEdit{background:%1;border-radius:%2px;}")
                                   .arg(searchGround().name())
                                   .arg(kSearchFieldRadius));
    auto *leftView = new QWidget(m_textField);
    leftView->setFixedSize(kSearchLeftViewWidth, kSearchLeftViewHeight);
    auto *magnifier = new QLabel(leftView);
    magnifier->setGeometry(kSearchMagnifierLeft, kSearchMagnifierTop, kSearchMagnifierSide, kSearchMagnifierSide);
    magnifier->setScaledContents(true);
    magnifier->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_Material_search"))));
    // The holder is 2 points taller than the field, so it starts at (30 − 32) / 2 = −1. The
    // magnifier, 5 points down in the holder, then has 4 points of the field above it and 4 below.
    leftView->move(0, (kSearchFieldHeight - kSearchLeftViewHeight) / 2);
    // The line edit knows nothing of the child laid over it; without this margin the text would
    // start under the magnifier.
    m_textField->setTextMargins(kSearchLeftViewWidth, 0, 0, 0);

    m_searchButton = new QNButton(this);
    m_searchButton->setTitle(QStringLiteral("搜索"));
    m_searchButton->setTitleFont(systemFont(kSearchFontSize));
    m_searchButton->setTitleColor(PZThemeManager::tm_colorWithID(QString::fromLatin1(searchButtonTheme())));
}

void ECMaterialSearchBar::resizeEvent(QResizeEvent *event)
{
    using namespace ECMaterialGeneralizeStyle;
    QWidget::resizeEvent(event);
    // At a width of 375 the field gets 375 − 15 − 55 = 305 points; a band narrower than 70 gives 0
    // and not a negative width.
    const int fieldWidth = qMax(0, width() - kSearchFieldLeft - kSearchFieldRightGap);
    const int fieldTop = (height() - kSearchFieldHeight) / 2;
    m_textField->setGeometry(kSearchFieldLeft, fieldTop, fieldWidth, kSearchFieldHeight);
    // Centres the button in the gap right of the field: at 375 that is 15 + 305 + 2 = 322, as 5 /
    // 2 rounds down. Field and button are both 30 high, so they share one top.
    const int buttonLeft = kSearchFieldLeft + fieldWidth + (kSearchFieldRightGap - kSearchButtonWidth) / 2;
    m_searchButton->setGeometry(buttonLeft, fieldTop, kSearchButtonWidth, kSearchButtonHeight);
}

#include "moc_ECMaterialSearchBar.cpp"
