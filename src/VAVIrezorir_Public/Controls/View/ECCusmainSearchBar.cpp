/*
 * Shows a placeholder in a rounded button and reports a press anywhere on the bar through
 * didClickSearchBarBlock. The report comes on the press itself, without waiting for the release.
 */
#include "ECCusmainSearchBar.h"

#include "ECControlsStyle.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

ECCusmainSearchBar::ECCusmainSearchBar(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
    setPalette(p);
    m_searchButton = new QPushButton(this);
    m_searchButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_searchIcon")))));
    m_searchButton->setFont(ECControlsStyle::systemFont(14));
    // The radius of 16 is half the button height of 32 set in resizeEvent, which makes the ends
    // round; change the two together. HexArgb keeps the alpha of the theme colour in the style
    // sheet.
    m_searchButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-radius: 16px; color: %2; }")
                                      .arg(ECControlsStyle::theme(ECControlsStyle::kPageGreyId).name(QColor::HexArgb),
                                           ECControlsStyle::hex(ECControlsStyle::kPlaceholderHex).name(QColor::HexArgb)));
    // The whole bar is the touch target; the button only shows the placeholder.
    m_searchButton->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ECCusmainSearchBar *ECCusmainSearchBar::xibView(QWidget *parent)
{
    auto *bar = new ECCusmainSearchBar(parent);
    bar->resize(375, 45);
    return bar;
}

void ECCusmainSearchBar::setSearchPlaceholder(const QString &placeholder)
{
    // The unescaped text is kept for searchPlaceholder, so "A&B" is returned as given while the
    // button holds "A&&B".
    m_placeholder = placeholder;
    // A button reads "&" as a shortcut mark; the text is shown as written.
    m_searchButton->setText(QString(placeholder).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void ECCusmainSearchBar::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (didClickSearchBarBlock)
        didClickSearchBarBlock();
}

void ECCusmainSearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Centres the button vertically: a bar 45 high puts it at 6. A bar narrower than 20 gets a
    // button of zero width instead of a negative one.
    m_searchButton->setGeometry(10, (height() - 32) / 2, qMax(0, width() - 20), 32);
}

#include "moc_ECCusmainSearchBar.cpp"
