/*
 * Draws one tickable item of buyer information and the notice band above the items. Both build
 * their children once, then place them by hand, first at construction and again after each resize.
 * The item cell takes a copy of its model and only shows it; it changes no tick itself, so a new
 * state appears with the next setModel.
 */
#include "ECGroupBuyActivityDetailFillInfoCell.h"

#include "PZImageView.h"
#include "QNImageAsset.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
constexpr int kFillInfoCheck = 18;
constexpr int kFillInfoIcon = 14;

void fillInfoColour(QLabel *label, const char *hexText)
{
    // Changes a copy of the label's own palette, so its other colours stay as they are.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Style::hex(QLatin1String(hexText)));
    label->setPalette(palette);
}
} // namespace

ECGroupBuyActivityDetailFillInfoCell::ECGroupBuyActivityDetailFillInfoCell(CellStyle style, const QString &reuseIdentifier,
                                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setupUI();
}

void ECGroupBuyActivityDetailFillInfoCell::setupUI()
{
    setShowsSeparator(false);
    Style::paint(contentView(), Qt::white);
    m_selectImageView = new PZImageView(contentView());
    // The picture and the text let clicks through, so a click on either reaches the view beneath.
    m_selectImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel->setFont(Style::font(15));
    fillInfoColour(m_titleLabel, Style::kFillInfoTextColor);
    place();
}

void ECGroupBuyActivityDetailFillInfoCell::setModel(const ECGroupBuyActivityDetailUserFillModel &model)
{
    m_model = model;
    m_titleLabel->setText(model.desc);
    // A mandatory item looks ticked even when included is false; m_model keeps the flags as they
    // came, so the picture can differ from the stored flag.
    m_imageName = model.mustIncluded || model.included ? QStringLiteral("EC_GroupBuyActivity_Select")
                                                        : QStringLiteral("EC_GroupBuyActivity_unSelect");
    m_selectImageView->setImage(QNImageAsset::imageNamed(m_imageName, QSize(kFillInfoCheck, kFillInfoCheck)));
}

void ECGroupBuyActivityDetailFillInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyActivityDetailFillInfoCell::place()
{
    // Before the first layout the content view may have no width yet, so the screen's stands in.
    const int w = contentView()->width() > 0 ? contentView()->width() : int(Style::screenWidth());
    m_selectImageView->setGeometry(15, 15, kFillInfoCheck, kFillInfoCheck);
    // Centred on the picture, 12 right of it, 12 inside the right edge.
    const int textH = m_titleLabel->fontMetrics().height();
    const int left = 15 + kFillInfoCheck + 12;
    // At 375 wide the text starts at 45 and gets 375 - 12 - 45 = 318; max keeps a very narrow cell
    // from giving a width below 1.
    m_titleLabel->setGeometry(left, 15 + (kFillInfoCheck - textH) / 2, std::max(1, w - 12 - left), textH);
}

ECGroupBuyActivityDetailFillInfoView::ECGroupBuyActivityDetailFillInfoView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    // The frame has to be set before initViews, whose closing place call reads the size.
    setGeometry(frame);
    initViews();
}

void ECGroupBuyActivityDetailFillInfoView::initViews()
{
    Style::paint(this, Style::hex(QLatin1String(Style::kFillInfoHeaderColor)));
    m_imageView = new PZImageView(QNImageAsset::imageNamed(QN_PICTURE("EC_GroupBuyActivity_icon"), QSize(kFillInfoIcon, kFillInfoIcon)), this);
    m_titleLabel = new QLabel(QStringLiteral("接龙发起后，填写内容项不可修改"), this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(Style::font(12));
    fillInfoColour(m_titleLabel, Style::kFillInfoHeaderTextColor);
    place();
}

void ECGroupBuyActivityDetailFillInfoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void ECGroupBuyActivityDetailFillInfoView::place()
{
    const int h = height() > 0 ? height() : kHeight;
    // In a band 32 high the icon sits at (32 - 14) / 2 = 9 from the top.
    m_imageView->setGeometry(14, (h - kFillInfoIcon) / 2, kFillInfoIcon, kFillInfoIcon);
    const int textH = m_titleLabel->fontMetrics().height();
    const int left = 14 + kFillInfoIcon + 4;
    m_titleLabel->setGeometry(left, (h - textH) / 2, std::max(1, width() - 10 - left), textH);
}

#include "moc_ECGroupBuyActivityDetailFillInfoCell.cpp"
