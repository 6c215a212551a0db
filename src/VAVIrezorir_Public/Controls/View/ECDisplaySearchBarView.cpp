/*
 * Builds a white strip with two push buttons and passes their clicks on to the callbacks the page
 * sets. Both buttons draw their look from one style sheet helper, and their places come from
 * resizeEvent alone. A callback is looked up at the moment of the click, so it may be set or
 * replaced at any time, and a click without one does nothing.
 */
#include "ECDisplaySearchBarView.h"

#include "ECControlsStyle.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace {
QString displayBarSheet(const QColor &background, const QColor &text, int paddingLeft)
{
    // The colours are written as #AARRGGBB so that their alpha survives. The radius of 16 is half
    // the 32 px button height set in resizeEvent, which gives round ends; a different height needs
    // a different radius.
    return QStringLiteral("QPushButton { background: %1; border: none; border-radius: 16px; color: %2;"
                          " text-align: left; padding-left: %3px; }")
        .arg(background.name(QColor::HexArgb), text.name(QColor::HexArgb))
        .arg(paddingLeft);
}
} // namespace

ECDisplaySearchBarView::ECDisplaySearchBarView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
    setPalette(p);
    const QColor grey = ECControlsStyle::theme(ECControlsStyle::kPageGreyId);
    m_rightButton = new QPushButton(this);
    m_rightButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_openBill_scan")))));
    // With the left alignment taken out of the shared sheet, the icon falls back to the button's
    // centred default.
    m_rightButton->setStyleSheet(displayBarSheet(grey, grey, 0).replace(QStringLiteral("text-align: left;"), QString()));
    m_searchButton = new QPushButton(QStringLiteral("搜索商品"), this);
    m_searchButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_searchIcon")))));
    m_searchButton->setFont(ECControlsStyle::systemFont(15));
    m_searchButton->setStyleSheet(displayBarSheet(grey, ECControlsStyle::hex(ECControlsStyle::kPlaceholderHex), 5));
    connect(m_searchButton, &QPushButton::clicked, this, [this] {
        if (didClickSearchAreaViewBlock)
            didClickSearchAreaViewBlock();
    });
    connect(m_rightButton, &QPushButton::clicked, this, [this] {
        if (didClickRightBtnBlock)
            didClickRightBtnBlock(m_rightButton);
    });
}

void ECDisplaySearchBarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At 375 x 52 the scan button sits at x 333 and the search button runs from 10 to 323, both
    // from y 10.
    const int mid = height() / 2;
    m_rightButton->setGeometry(width() - 10 - 32, mid - 16, 32, 32);
    m_searchButton->setGeometry(10, mid - 16, qMax(0, m_rightButton->x() - 10 - 10), 32);
}

#include "moc_ECDisplaySearchBarView.cpp"
