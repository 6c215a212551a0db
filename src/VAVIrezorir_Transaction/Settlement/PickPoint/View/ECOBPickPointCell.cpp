#include "ECOBPickPointCell.h"

#include "QNRoundedBox.h"

#include "ECSettlementPersonnelStyle.h"
#include "QNImageAsset.h"
#include "QNScreen.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>

#include <cmath>

namespace {
constexpr int kPointCardMargin = 10; // card width is the screen less twice this
constexpr int kPointCardBottom = 10;
constexpr int kPointTextLeft = 15;
constexpr int kPointNameTop = 12;
constexpr int kPointNameRight = 95;
constexpr int kPointNameHeight = 20;
constexpr int kPointAddressRight = 25;
constexpr int kPointAddressBottom = 15;
constexpr int kPointDistanceRight = 20;
constexpr int kPointDistanceWidth = 120; // at most; a longer text is cut
constexpr int kPointCheckSize = 32;
constexpr double kPointBaseHeight = 70;
} // namespace

ECOBPickPointCell::ECOBPickPointCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECSettlementPersonnelStyle;
    S::setBackground(contentView(), S::hex(S::kSheetBackground));
    m_backView = new QWidget(contentView());
    m_backView->setObjectName(QStringLiteral("pickPointCard"));
    // A white card of radius 5 with a one-point border, its children (the check mark in its
    // corner) cut to the rounded shape.
    QNRoundedBox::apply(m_backView, {5, S::hex(S::kWhite), 1, S::hex(S::kWhite), true});
    m_pointNameLabel = new QLabel(QStringLiteral("自提点 001"), m_backView);
    m_pointNameLabel->setObjectName(QStringLiteral("pickPointName"));
    m_pointNameLabel->setTextFormat(Qt::PlainText); // the server's names, never markup
    m_pointNameLabel->setFont(ECSettlementStyle::semiboldFont(15));
    S::setTextColor(m_pointNameLabel, S::hex(S::kBlack));
    m_pointAddressLabel = new QLabel(m_backView);
    m_pointAddressLabel->setObjectName(QStringLiteral("pickPointAddress"));
    m_pointAddressLabel->setTextFormat(Qt::PlainText);
    m_pointAddressLabel->setFont(ECSettlementStyle::cjkFont(15));
    m_pointAddressLabel->setWordWrap(true);
    m_pointAddressLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    S::setTextColor(m_pointAddressLabel, S::hex(S::kDetailText));
    m_pointDisBtn = new QPushButton(m_backView);
    m_pointDisBtn->setObjectName(QStringLiteral("pickPointDistance"));
    m_pointDisBtn->setFlat(true);
    m_pointDisBtn->setFont(ECSettlementStyle::cjkFont(15));
    m_pointDisBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_ob_pickPoint_Dis")))));
    // The icon stands right of the text.
    m_pointDisBtn->setLayoutDirection(Qt::RightToLeft);
    m_pointDisBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:%1;}")
                                     .arg(S::hex(S::kNameText).name()));
    m_pointDisBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pointDisBtn->hide();
    m_stateImage = new QLabel(m_backView);
    m_stateImage->setObjectName(QStringLiteral("pickPointCheck"));
    m_stateImage->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_ob_pickPoint_selected"))));
    m_stateImage->setScaledContents(true);
    m_stateImage->hide();
    selectedPointCell(false);
}

double ECOBPickPointCell::measuredHeight(const QString &address)
{
    namespace S = ECSettlementPersonnelStyle;
    // Measured at the width the address label really has (the card less its 15 and 25 sides):
    // measured 5 points wider, the text would count fewer lines than the label wraps it into,
    // and its last line would be cut off.
    const int width = int(QNScreen::mainScreenWidth()) - 2 * kPointCardMargin - kPointTextLeft - kPointAddressRight;
    const QFontMetrics metrics(ECSettlementStyle::cjkFont(15));
    const QRect bounds = metrics.boundingRect(QRect(0, 0, qMax(1, width), 100000), Qt::TextWordWrap, address);
    return kPointBaseHeight + (address.isEmpty() ? 0 : std::ceil(double(bounds.height())));
}

void ECOBPickPointCell::editInfo(ECSelectPickPointModel &model)
{
    m_pointNameLabel->setText(model.siteName);
    m_pointAddressLabel->setText(model.address);
    m_stateImage->hide();
    m_pointDisBtn->setVisible(model.distance.has_value());
    if (model.distance)
        m_pointDisBtn->setText(*model.distance);
    if (model.cellHeight < 0)
        model.cellHeight = measuredHeight(model.address);
    placeViews();
}

void ECOBPickPointCell::selectedPointCell(bool selected)
{
    namespace S = ECSettlementPersonnelStyle;
    m_selected = selected;
    m_stateImage->setVisible(selected);
    if (QNRoundedBox *card = QNRoundedBox::of(m_backView))
        card->setBorderColor(S::hex(selected ? S::kChosenBorder : S::kWhite));
}

void ECOBPickPointCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    placeViews();
}

void ECOBPickPointCell::placeViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int cardWidth = qMax(0, int(QNScreen::mainScreenWidth()) - 2 * kPointCardMargin);
    m_backView->setGeometry((w - cardWidth) / 2, 0, cardWidth, qMax(0, h - kPointCardBottom));
    const int bw = m_backView->width();
    const int bh = m_backView->height();
    m_pointNameLabel->setGeometry(kPointTextLeft, kPointNameTop, qMax(0, bw - kPointTextLeft - kPointNameRight),
                                  kPointNameHeight);
    const int addressTop = kPointNameTop + kPointNameHeight + 8;
    m_pointAddressLabel->setGeometry(kPointTextLeft, addressTop, qMax(0, bw - kPointTextLeft - kPointAddressRight),
                                     qMax(0, bh - kPointAddressBottom - addressTop));
    // As wide as its text and icon, its right edge 20 in from the card's: the icon ends there
    // whatever the distance's length.
    const int distanceWidth = qMin(kPointDistanceWidth, m_pointDisBtn->sizeHint().width());
    m_pointDisBtn->setGeometry(bw - kPointDistanceRight - distanceWidth, kPointNameTop, distanceWidth,
                               kPointNameHeight);
    m_stateImage->setGeometry(bw - kPointCheckSize, bh - kPointCheckSize, kPointCheckSize, kPointCheckSize);
}

#include "moc_ECOBPickPointCell.cpp"
