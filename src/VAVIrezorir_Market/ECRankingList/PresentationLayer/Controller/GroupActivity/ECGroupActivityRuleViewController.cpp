/*
 * Builds a bottom sheet lazily: each view getter creates its view on first call and pulls in the
 * one it sits on, from picture to scroll area to sheet. A picture address goes to the shared image
 * loader, and the loaded image is kept and laid out. Picture arrivals and resizes both end in
 * layoutSheet, which works out all positions afresh from the window size and the last kept image.
 * Until viewDidLoad has made the title bar, layoutSheet does nothing.
 */
#include "ECGroupActivityRuleViewController.h"

#include "ECGroupActivityStyle.h"
#include "PZImageView.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>

ECGroupActivityRuleViewController::ECGroupActivityRuleViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

QWidget *ECGroupActivityRuleViewController::bgView()
{
    if (!m_bgView) {
        m_bgView = new QWidget(this);
        ECGroupActivityStyle::setBackground(m_bgView, Qt::white);
    }
    return m_bgView;
}

QScrollArea *ECGroupActivityRuleViewController::contentScrollView()
{
    if (!m_contentScrollView) {
        m_contentScrollView = new QScrollArea(bgView());
        m_contentScrollView->setFrameShape(QFrame::NoFrame);
        m_contentScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The content is not stretched to the viewport, because layoutSheet gives it the height
        // that makes it scroll.
        m_contentScrollView->setWidgetResizable(false);
        auto *content = new QWidget;
        ECGroupActivityStyle::setBackground(content, Qt::white);
        // The scroll area takes ownership of the content widget, which is why it is created
        // without a parent.
        m_contentScrollView->setWidget(content);
    }
    return m_contentScrollView;
}

PZImageView *ECGroupActivityRuleViewController::contentImageView()
{
    if (!m_contentImageView)
        m_contentImageView = new PZImageView(contentScrollView()->widget());
    return m_contentImageView;
}

void ECGroupActivityRuleViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    bgView();
    m_titleBar = new QWidget(bgView());
    ECGroupActivityStyle::setBackground(m_titleBar, Qt::white);
    m_titleLabel = new QLabel(QStringLiteral("活动规则"), m_titleBar);
    m_titleLabel->setFont(ECGroupActivityStyle::systemFont(14));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    ECGroupActivityStyle::setTextColor(m_titleLabel, ECGroupActivityStyle::ruleTitleText());
    m_closeButton = new QPushButton(m_titleBar);
    m_closeButton->setFlat(true);
    m_closeButton->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECNRGoods_Fitter_close"))));
    m_closeButton->setIconSize(QSize(20, 20));
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_closeButton, &QPushButton::clicked, this, &ECGroupActivityRuleViewController::closeBtnAction);
    // This one call also creates the scroll area, so all the views layoutSheet places exist before
    // it runs.
    contentImageView();
    layoutSheet();
}

void ECGroupActivityRuleViewController::setRuleImageUrlStr(const QString &address)
{
    QNImageLoader *loader = QNImageLoader::shared();
    // A request still running is cancelled first, so an older picture cannot arrive late and
    // replace the newer one.
    if (m_ticket)
        loader->cancel(m_ticket);
    m_ticket = 0;
    // An empty address stops the running load, but a picture already shown stays in place.
    if (address.isEmpty())
        return;
    m_ticket = loader->load(QUrl(address), this, [this](const QImage &image, const QString &) {
        // Zero means that no request is running, so the next call has nothing to cancel.
        m_ticket = 0;
        reloadContenView(image);
    });
}

void ECGroupActivityRuleViewController::closeBtnAction()
{
    dismiss();
}

void ECGroupActivityRuleViewController::reloadContenView(const QImage &image)
{
    if (image.isNull() || image.width() <= 0)
        return;
    // Kept so that a later resize can work out the picture's height again without loading it a
    // second time.
    m_image = image;
    contentImageView()->setImage(image);
    layoutSheet();
}

void ECGroupActivityRuleViewController::layoutSheet()
{
    // A resize can come before viewDidLoad. The title and close button are made together with the
    // bar, so this one check covers all three.
    if (!m_titleBar)
        return;
    const int w = width();
    // Phones with a home indicator keep its strip under the sheet's content.
    const int notch = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
    // In a window 800 high with the 34 strip this gives 560 + 34 = 594, so the sheet's top lies at
    // 206.
    const int sheetHeight = int(height() * 0.7) + notch;
    bgView()->setGeometry(0, height() - sheetHeight, w, sheetHeight);
    m_titleBar->setGeometry(0, 0, w, 50);
    m_titleLabel->setGeometry(w / 4, 15, w / 2, 20);
    m_closeButton->setGeometry(w - 30, 15, 20, 20);
    contentScrollView()->setGeometry(0, 50, w, sheetHeight - 50);
    const double imageWidth = w - 20;
    double imageHeight = 0;
    if (!m_image.isNull() && m_image.width() > 0) {
        const QSizeF points = m_image.deviceIndependentSize();
        // Keeps the picture's proportions: at a width of 375, a 710 x 1420 picture becomes 355
        // wide and 710 high. Without a picture the height stays 0.
        imageHeight = imageWidth / points.width() * points.height();
    }
    contentImageView()->setGeometry(0, 0, int(imageWidth), int(imageHeight));
    // The 70 leaves room below the picture. With a height of 710 and the 34 strip the content is
    // 814 high, and whatever exceeds the scroll area's height can be scrolled.
    contentScrollView()->widget()->resize(w, int(70 + imageHeight) + notch);
}

void ECGroupActivityRuleViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutSheet();
}

#include "moc_ECGroupActivityRuleViewController.cpp"
