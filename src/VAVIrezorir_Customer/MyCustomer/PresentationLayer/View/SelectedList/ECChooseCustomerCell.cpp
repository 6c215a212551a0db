/*
 * Shows one customer as a hand-placed table row. The constructor makes the child widgets with
 * placeholder texts, setCustomerModel() fills them from a row, and layoutRow() positions them
 * again after a new row or a resize. The check image has its own entry, changeAvatarImage(), so a
 * tick can change without refilling the row.
 */
#include "ECChooseCustomerCell.h"

#include "QNElidedText.h"

#include "ECCustomerBatchStyle.h"
#include "QNButton.h"
#include "QNScreen.h"
#include "QNString.h"

#include <QFontMetrics>
#include <QLabel>

using namespace ECCustomerBatchStyle;

ECChooseCustomerCell::ECChooseCustomerCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNCommonCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_headerImgView = new QLabel(content);
    m_headerImgView->setFixedSize(kCheckSize, kCheckSize);
    m_headerImgView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(kPictureUnchosen, QSize(kCheckSize, kCheckSize))));

    m_titleLabel = new QLabel(QStringLiteral("Title"), content);
    m_titleLabel->setFont(batchFont(13, true));
    setTextColor(m_titleLabel, hex(kTitleHex));

    m_percentageTitle = new QLabel(QStringLiteral("成交指数"), content);
    m_percentageTitle->setFont(batchFont(13));
    m_percentageTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(m_percentageTitle, hex(kCaptionHex));

    m_percentageContent = new QLabel(QStringLiteral("100%"), content);
    m_percentageContent->setFont(batchFont(13, true));
    m_percentageContent->setAlignment(Qt::AlignCenter);
    setTextColor(m_percentageContent, theme(kMainOneId));

    m_arrow = new QLabel(content);
    m_arrow->setAlignment(Qt::AlignCenter);
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(kPictureArrow, QSize(kCheckSize, kCheckSize))));

    // Added last, so it lies over the right half of the row.
    m_toDetailActionBtn = new QNButton(content);
    m_toDetailActionBtn->setObjectName(QStringLiteral("toDetailActionBtn"));
    connect(m_toDetailActionBtn, &QNButton::clicked, this, [this] {
        if (onClickToCustomerDetailActionBlock)
            onClickToCustomerDetailActionBlock();
    });
    // layoutRow() uses every child pointer unchecked, so it may run only once all of them exist.
    layoutRow();
}

void ECChooseCustomerCell::setCustomerModel(const ECMyCustomerRow &model)
{
    // A null row leaves the previous texts and check image in place.
    if (!model)
        return;
    QNElidedText::setText(m_titleLabel, model->nickname);
    // Without a deal rate the caption goes too, so it never stands beside an empty figure.
    const bool noRate = QNString::isEmpty(QVariant(model->dealRate));
    m_percentageTitle->setHidden(noRate);
    m_percentageContent->setHidden(noRate);
    m_percentageContent->setText(model->dealRate);
    changeAvatarImage(model->selectBtnStatus);
    // The rate's width follows its text, and the caption is placed from the rate, so new text
    // needs a new layout.
    layoutRow();
}

void ECChooseCustomerCell::changeAvatarImage(quint64 state)
{
    if (state == ECMyCustomerPageListModel::SelectOffered)
        m_headerImgView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(kPictureUnchosen, QSize(kCheckSize, kCheckSize))));
    else if (state == ECMyCustomerPageListModel::SelectChosen)
        m_headerImgView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(kPictureChosen, QSize(kCheckSize, kCheckSize))));
    else
        return;
    // Reached only when a picture was set, which keeps shownState() in step with what is on
    // screen.
    m_shownState = state;
}

void ECChooseCustomerCell::resizeEvent(QResizeEvent *event)
{
    QNCommonCell::resizeEvent(event);
    layoutRow();
}

// Places the right-hand group from the right edge inwards: the arrow first, then the rate against
// it, then the caption. Each step reads the x of the one before, so the order matters. With a rate
// 30 wide, the rate starts 30 left of the arrow and the caption 90 left of it.
void ECChooseCustomerCell::layoutRow()
{
    QWidget *content = contentView();
    const int width = content->width() > 0 ? content->width() : int(QNScreen::mainScreenWidth());
    const int height = content->height() > 0 ? content->height() : kRowHeight;
    const int middle = height / 2;
    // Half of the screen, not of the row. On a screen and row both 375 wide this is 187, so the
    // detail button below covers x = 188 to the right edge.
    const int halfScreen = int(QNScreen::mainScreenWidth() / 2);
    m_headerImgView->move(15, middle - kCheckSize / 2);
    m_titleLabel->setGeometry(15 + kCheckSize + 20, middle - 10, halfScreen, 20);
    m_arrow->setGeometry(width - 20 - kCheckSize, middle - kCheckSize / 2, kCheckSize, kCheckSize);
    const int rateWidth = QFontMetrics(m_percentageContent->font()).horizontalAdvance(m_percentageContent->text());
    m_percentageContent->setGeometry(m_arrow->x() - rateWidth, middle - 10, rateWidth, 20);
    m_percentageTitle->setGeometry(m_percentageContent->x() - 5 - 55, middle - 10, 55, 20);
    m_toDetailActionBtn->setGeometry(width - halfScreen, middle - 25, halfScreen, 50);
}

#include "moc_ECChooseCustomerCell.cpp"
