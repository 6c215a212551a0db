#include "ECGroupBuyShowInfoCells.h"

#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"
#include "UIImageView_QNExtension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
constexpr int kShowInfoTitleWidth = 100;
constexpr int kShowInfoIconSize = 22;

QLabel *showInfoLabel(QWidget *parent, double size, const char *colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(Style::font(size));
    label->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(colour)));
    return label;
}
} // namespace

ECGroupBuyShowInfoFloatTextCell::ECGroupBuyShowInfoFloatTextCell(CellStyle style, const QString &reuseIdentifier,
                                                                 QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_titleLabel(showInfoLabel(contentView(), 15, Style::kShowInfoTitleColor))
    , m_contentLabel(showInfoLabel(contentView(), 15, Style::kShowInfoContentColor))
    , m_imageButton(new QPushButton(contentView()))
{
    Style::paint(contentView(), Qt::white);
    // Long values wrap within the screen less the label and the icon.
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setMaximumWidth(int(Style::screenWidth()) - 155);
    m_imageButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_public_desc"), QSize(16, 16)))));
    m_imageButton->setFlat(true);
    m_imageButton->setAccessibleName(QStringLiteral("说明"));
    m_imageButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_imageButton, &QPushButton::clicked, this, [this] {
        if (imageClickBlock)
            imageClickBlock(m_imageButton);
    });
}

void ECGroupBuyShowInfoFloatTextCell::setTexts(const QString &title, const QString &content)
{
    m_titleLabel->setText(title);
    m_contentLabel->setText(content);
    place();
}

void ECGroupBuyShowInfoFloatTextCell::hiddenRightImage(bool hidden)
{
    m_iconWidth = hidden ? 0 : kShowInfoIconSize;
    m_imageButton->setVisible(!hidden);
    place();
}

int ECGroupBuyShowInfoFloatTextCell::heightForWidth(int width) const
{
    const int textW = qMax(40, width - 15 - kShowInfoTitleWidth - m_iconWidth - 20);
    const QRect bounds = QFontMetrics(m_contentLabel->font()).boundingRect(QRect(0, 0, textW, 10000), Qt::TextWordWrap,
                                                                          m_contentLabel->text());
    return qMax(50, bounds.height() + 30);
}

void ECGroupBuyShowInfoFloatTextCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyShowInfoFloatTextCell::place()
{
    const int w = width() > 0 ? width() : int(Style::screenWidth());
    const int h = height() > 0 ? height() : 50;
    m_titleLabel->setGeometry(15, 15, kShowInfoTitleWidth, 20);
    const int textX = 15 + kShowInfoTitleWidth;
    const int textW = qMax(40, w - textX - m_iconWidth - 20);
    m_contentLabel->setGeometry(textX, 15, textW, qMax(20, h - 30));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_imageButton->setGeometry(w - 15 - m_iconWidth, 14, m_iconWidth, kShowInfoIconSize);
}

ECGroupBuyLogoInfoCell::ECGroupBuyLogoInfoCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_titleLabel(showInfoLabel(contentView(), 15, Style::kShowInfoTitleColor))
    , m_logoView(new QLabel(contentView()))
    , m_arrowView(new QLabel(contentView()))
{
    Style::paint(contentView(), Qt::white);
    m_titleLabel->setText(QStringLiteral("社区LOGO"));
    m_logoView->setScaledContents(true);
    m_arrowView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_cell_arrow_right"), QSize(16, 16))));
    m_arrowView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_logoView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECGroupBuyLogoInfoCell::setTitle(const QString &title) { m_titleLabel->setText(title); }

void ECGroupBuyLogoInfoCell::setLogoImgUrl(const QString &url)
{
    m_url = url;
    // The server's thumbnail of the logo (100 × 100 at quality 70), not the full picture.
    UIImageView_QNExtension::qn_setImageWithURLString(
        m_logoView, UIImageView_ECExtension::thumbnailURLString(url, QSizeF(100, 100), 70),
        QNImageAsset::imageNamed(QN_PICTURE("qn_public_image_placehoder"), QSize(36, 36)));
}

void ECGroupBuyLogoInfoCell::setShowRightArrow(bool show)
{
    m_arrowView->setVisible(show);
    place();
}

bool ECGroupBuyLogoInfoCell::showsRightArrow() const { return !m_arrowView->isHidden(); }

void ECGroupBuyLogoInfoCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

void ECGroupBuyLogoInfoCell::place()
{
    const int w = width() > 0 ? width() : int(Style::screenWidth());
    m_titleLabel->setGeometry(15, 15, 120, 20);
    // The logo stands 45 from the right beside the arrow, 15 without it.
    const int gap = m_arrowView->isHidden() ? 15 : 45;
    m_arrowView->setGeometry(w - 15 - 16, 17, 16, 16);
    m_logoView->setGeometry(w - gap - 36, 7, 36, 36);
}

ECGroupBuyEditInfoListHeaderView::ECGroupBuyEditInfoListHeaderView(QWidget *parent)
    : QWidget(parent), m_titleLabel(showInfoLabel(this, 14, Style::kGreyColor)), m_linkButton(new QPushButton(this))
{
    m_titleLabel->setFont(Style::font(14, true));
    m_linkButton->setFont(Style::font(13));
    m_linkButton->setFlat(true);
    m_linkButton->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                                    .arg(Style::hex(QString::fromLatin1(Style::kBlueColor)).name()));
    m_linkButton->hide();
    connect(m_linkButton, &QPushButton::clicked, this, [this] {
        if (linkBlock)
            linkBlock();
    });
}

void ECGroupBuyEditInfoListHeaderView::setTitle(const QString &title) { m_titleLabel->setText(title); }

void ECGroupBuyEditInfoListHeaderView::setSubTitle(const QString &subTitle)
{
    m_linkButton->setText(subTitle);
    m_linkButton->setVisible(!subTitle.isEmpty());
}

void ECGroupBuyEditInfoListHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(15, 0, width() / 2, height());
    m_linkButton->setGeometry(width() - 15 - 90, 0, 90, height());
}

#include "moc_ECGroupBuyShowInfoCells.cpp"
