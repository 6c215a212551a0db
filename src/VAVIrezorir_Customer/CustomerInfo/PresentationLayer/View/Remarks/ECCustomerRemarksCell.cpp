#include "ECCustomerRemarksCell.h"

#include "ECCustomerInfoStyle.h"
#include "PZImageView.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kRemarkTop = 15;
constexpr int kRemarkTimeHeight = 20;
constexpr int kRemarkTextGap = 8;
constexpr int kRemarkSide = 15;
constexpr int kRemarkDeleteWidth = 50;
} // namespace

ECCustomerRemarksCell::ECCustomerRemarksCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECCustomerInfoStyle::paint(this, Qt::white);
    m_timeLabel = new QLabel(contentView());
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setFont(ECCustomerInfoStyle::fontOf(13));
    ECCustomerInfoStyle::textColour(m_timeLabel, ECCustomerInfoStyle::theme("kMain_four"));
    m_detailLabel = new QLabel(contentView());
    m_detailLabel->setObjectName(QStringLiteral("detailLabel"));
    m_detailLabel->setFont(ECCustomerInfoStyle::fontOf(15));
    m_detailLabel->setWordWrap(true);
    m_detailLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ECCustomerInfoStyle::textColour(m_detailLabel, ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kTitleHex));
    m_deleteBtn = new QPushButton(QStringLiteral("删除"), contentView());
    m_deleteBtn->setObjectName(QStringLiteral("deleteBtn"));
    m_deleteBtn->setFlat(true);
    m_deleteBtn->setFont(ECCustomerInfoStyle::fontOf(13));
    connect(m_deleteBtn, &QPushButton::clicked, this, [this] {
        if (onClickDeleteBtnActionBlock)
            onClickDeleteBtnActionBlock(m_deleteBtn, QString());
    });
    m_bgImgView = new QWidget(contentView());
    m_bgImgView->setObjectName(QStringLiteral("bgImgView"));
    m_bgImgView->installEventFilter(this);
}

QRect ECCustomerRemarksCell::pictureFrame(int index, double screenWidth)
{
    using ECCustomerInfoStyle::kRemarkColumns;
    using ECCustomerInfoStyle::kRemarkMargin;
    using ECCustomerInfoStyle::kRemarkPicture;
    const double gap = (screenWidth - kRemarkColumns * kRemarkPicture - 2 * kRemarkMargin) / (kRemarkColumns - 1);
    const double x = kRemarkMargin + (kRemarkPicture + gap) * (index % kRemarkColumns);
    const double y = kRemarkMargin + (kRemarkMargin + kRemarkPicture) * (index / kRemarkColumns);
    return QRectF(x, y, kRemarkPicture, kRemarkPicture).toRect();
}

double ECCustomerRemarksCell::gridHeight(qsizetype count)
{
    if (count <= 0)
        return 0;
    const qsizetype rows = (count + ECCustomerInfoStyle::kRemarkColumns - 1) / ECCustomerInfoStyle::kRemarkColumns;
    // The last picture's bottom stands 15 points above the grid's bottom.
    return ECCustomerInfoStyle::kRemarkMargin + rows * (ECCustomerInfoStyle::kRemarkPicture + ECCustomerInfoStyle::kRemarkMargin);
}

double ECCustomerRemarksCell::heightFor(const ECCustomerRemarksPageListModel &remark, double width)
{
    const QFontMetrics metrics(ECCustomerInfoStyle::fontOf(15));
    const int textWidth = qMax(1, int(width) - 2 * kRemarkSide);
    const int textHeight = remark.wordRemark.isEmpty()
        ? 0 : metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, remark.wordRemark).height();
    return kRemarkTop + kRemarkTimeHeight + kRemarkTextGap + textHeight + gridHeight(remark.pictureRemark.size())
        + (remark.pictureRemark.isEmpty() ? kRemarkTop : 0);
}

void ECCustomerRemarksCell::dataFill(const QNBaseModelPtr &model)
{
    const auto remark = std::static_pointer_cast<ECCustomerRemarksPageListModel>(model);
    if (!remark)
        return;
    m_timeLabel->setText(QNString::dateWithTimeInterval(remark->updateTime, QStringLiteral("yyyy.MM.dd HH:mm:ss")));
    m_detailLabel->setText(remark->wordRemark);
    m_imageMArr = remark->pictureRemark;
    // The old pictures go first; a row without pictures keeps an empty grid.
    qDeleteAll(m_pictures);
    m_pictures.clear();
    for (int i = 0; i < m_imageMArr.size(); ++i) {
        auto *view = new PZImageView(m_bgImgView);
        view->setGeometry(pictureFrame(i, ECCustomerInfoStyle::screenWidth()));
        // The stored address itself, and nothing shown until its picture arrives.
        UIImageView_QNExtension::qn_setImageWithoutPlaceholder(view, m_imageMArr.at(i));
        view->show();
        m_pictures.append(view);
    }
    resizeEvent(nullptr);
}

bool ECCustomerRemarksCell::eventFilter(QObject *watched, QEvent *event)
{
    // The grid takes the press on a picture, so the release (the end of the tap) comes back to it.
    if (watched == m_bgImgView
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        int index = -1;
        for (int i = 0; i < m_pictures.size(); ++i) {
            if (m_pictures.at(i)->geometry().contains(at))
                index = i;
        }
        if (index >= 0 && onClickPictureBlock) {
            if (event->type() == QEvent::MouseButtonRelease)
                onClickPictureBlock(index, m_pictures.at(index));
            return true;
        }
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECCustomerRemarksCell::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseTableViewCell::resizeEvent(event);
    const int w = width() > 0 ? width() : int(ECCustomerInfoStyle::screenWidth());
    m_timeLabel->setGeometry(kRemarkSide, kRemarkTop, w - 2 * kRemarkSide - kRemarkDeleteWidth, kRemarkTimeHeight);
    m_deleteBtn->setGeometry(w - kRemarkSide - kRemarkDeleteWidth, kRemarkTop - 5, kRemarkDeleteWidth, kRemarkTimeHeight + 10);
    const int textWidth = qMax(1, w - 2 * kRemarkSide);
    const int textHeight = m_detailLabel->text().isEmpty() ? 0 : m_detailLabel->heightForWidth(textWidth);
    const int textTop = kRemarkTop + kRemarkTimeHeight + kRemarkTextGap;
    m_detailLabel->setGeometry(kRemarkSide, textTop, textWidth, textHeight);
    m_bgImgView->setGeometry(0, textTop + textHeight, w, int(gridHeight(m_imageMArr.size())));
}

#include "moc_ECCustomerRemarksCell.cpp"
