#include "ECOrderDetailExtendTrackingCell.h"

#include "ECTSPublicStyle.h"
#include "QNImageAsset.h"
#include "QNLine.h"
#include "QNMarkupLabel.h"

#include <QLabel>
#include <QTransform>

#include <cmath>

namespace {
constexpr int kDETLeft = 15;
constexpr int kDETTop = 9;
constexpr int kDETBottom = 3;
constexpr int kDETArrow = 15;
} // namespace

ECOrderDetailExtendTrackingCell::ECOrderDetailExtendTrackingCell(CellStyle style, const QString &reuseIdentifier,
                                                                 QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    const QColor four = ECTSPublicStyle::theme(ECTSPublicStyle::kMainFourId);
    m_labTitle = new QLabel(content);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labTitle->setTextFormat(Qt::PlainText);
    m_labTitle->setFont(ECTSPublicStyle::systemFont(12));
    m_labTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ECTSPublicStyle::setTextColor(m_labTitle, four);
    // Server markup: only the simple font markup is kept, and nothing it names is loaded.
    auto *labContent = new QNMarkupLabel(content);
    m_labContent = labContent;
    m_labContent->setObjectName(QStringLiteral("labContent"));
    m_labContent->setWordWrap(true);
    // By character: in 25 points a full-width comma never pushes a character to the next line.
    labContent->setWrapAnywhere(true);
    m_labContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labContent->setFont(ECTSPublicStyle::systemFont(12));
    ECTSPublicStyle::setTextColor(m_labContent, four);
    // Half a point along the row's bottom.
    m_viewLine = new QNLineView(ECTSPublicStyle::theme("kAssist_seven"), content, 0.5);
    m_viewLine->setObjectName(QStringLiteral("viewLine"));
    m_viewLine->setEdge(Qt::BottomEdge);
    m_viewLine->hide();
    m_rightImageView = new QLabel(content);
    m_rightImageView->setObjectName(QStringLiteral("rightImageView"));
    m_rightImageView->setScaledContents(true);
    // The up arrow turned a quarter to point right.
    m_rightImageView->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageNamed(QStringLiteral("EC_Public_UpArrows")).transformed(QTransform().rotate(90))));
}

void ECOrderDetailExtendTrackingCell::setBaseModel(const QNCommonCellModelPtr &row)
{
    if (row)
        fill(*row);
}

void ECOrderDetailExtendTrackingCell::fill(const QNCommonCellModel &row)
{
    m_viewLine->setVisible(row.showUnderLine);
    m_labTitle->setText(row.key());
    m_labContent->setText(row.value);
    layoutViews();
}

double ECOrderDetailExtendTrackingCell::rowHeight() const
{
    return m_labContent->heightForWidth(int(kContentWidth)) + kVerticalPadding;
}

void ECOrderDetailExtendTrackingCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void ECOrderDetailExtendTrackingCell::layoutViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int titleWidth = m_labTitle->sizeHint().width();
    const int contentHeight = qMax(0, m_labContent->heightForWidth(int(kContentWidth)));
    const int shownHeight = qMax(contentHeight, h - kDETTop - kDETBottom);
    m_labContent->setGeometry(kDETLeft + titleWidth, kDETTop, int(kContentWidth), shownHeight);
    // The title and the arrow are centred on the content, which sits lower than the row's middle
    // (9 above it, 3 below): the title spans the content's height, its text in the middle.
    const double centre = kDETTop + shownHeight / 2.0;
    m_labTitle->setGeometry(kDETLeft, kDETTop, titleWidth, shownHeight);
    m_rightImageView->setGeometry(kDETLeft + titleWidth + int(kContentWidth), int(std::lround(centre - kDETArrow / 2.0)),
                                  kDETArrow, kDETArrow);
    m_viewLine->setGeometry(kDETLeft, h - 1, qMax(0, w - 2 * kDETLeft), 1);
}

#include "moc_ECOrderDetailExtendTrackingCell.cpp"
