/*
 * Shows a field's name beside a picture button and passes a tap on to the owner's callback. fill()
 * puts up a placeholder and starts a load whose result may come later, so the stored row serves
 * both to check that a result still belongs here and to tell the callback what was tapped.
 */
#include "ECTSCustomMadeImgCell.h"

#include "ECTSPublicStyle.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>

namespace {
constexpr int kCMIInset = 15;
constexpr int kCMIPicture = 62;
} // namespace

ECTSCustomMadeImgCell::ECTSCustomMadeImgCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    m_cellTitleLabel = new QLabel(content);
    m_cellTitleLabel->setObjectName(QStringLiteral("cellTitleLabel"));
    m_cellTitleLabel->setTextFormat(Qt::PlainText);
    m_cellTitleLabel->setFont(ECTSPublicStyle::systemFont(14));
    ECTSPublicStyle::setTextColor(m_cellTitleLabel, ECTSPublicStyle::theme(ECTSPublicStyle::kMainThreeId));
    m_cellImagebtn = new QPushButton(content);
    m_cellImagebtn->setObjectName(QStringLiteral("cellImagebtn"));
    m_cellImagebtn->setFlat(true);
    m_cellImagebtn->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    m_picture = new QLabel(m_cellImagebtn);
    // Scaling stretches the image to the label's square, whatever its proportions.
    m_picture->setScaledContents(true);
    // The label covers the whole button, so it has to let mouse events through for the button to
    // be clicked.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_cellImagebtn, &QPushButton::clicked, this, [this] { action(); });
    m_cellSepLine = new QWidget(content);
    m_cellSepLine->setObjectName(QStringLiteral("cellSepLine"));
    m_cellSepLine->setAutoFillBackground(true);
    QPalette pal = m_cellSepLine->palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::hex(ECTSPublicStyle::kLineHex));
    m_cellSepLine->setPalette(pal);
}

void ECTSCustomMadeImgCell::fill(const QNCommonCellModel &row)
{
    // Stored before the load starts, because the load's callback compares against it.
    m_row = row;
    m_cellTitleLabel->setText(row.key());
    m_cellSepLine->setVisible(row.showUnderLine);
    m_picture->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"))));
    // A blank address leaves the placeholder in place and starts no load.
    if (row.value.trimmed().isEmpty())
        return;
    QPointer<QLabel> target(m_picture);
    const QString shown = row.value;
    QPointer<ECTSCustomMadeImgCell> self(this);
    QNImageLoader::shared()->load(QUrl(row.value), this, [self, target, shown](const QImage &image, const QString &) {
        // Drops a result that came too late: if the cell was filled with A and then B, A's image
        // finds B in m_row and is ignored. A null image keeps the placeholder.
        if (self && target && !image.isNull() && self->m_row.value == shown)
            target->setPixmap(QPixmap::fromImage(image));
    });
}

// Does nothing until the owner has set btnAction; index is passed on as the owner set it.
void ECTSCustomMadeImgCell::action()
{
    if (btnAction)
        btnAction(m_row, this, index);
}

void ECTSCustomMadeImgCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_cellTitleLabel->setGeometry(kCMIInset, (h - m_cellTitleLabel->sizeHint().height()) / 2, 80, m_cellTitleLabel->sizeHint().height());
    // In a row of height 82 the picture starts at (82 - 62) / 2 = 10. Its left edge, 111, is the
    // same as that of the value in ECTSCustomMadeCell.
    m_cellImagebtn->setGeometry(111, (h - kCMIPicture) / 2, kCMIPicture, kCMIPicture);
    m_picture->setGeometry(0, 0, kCMIPicture, kCMIPicture);
    m_cellSepLine->setGeometry(kCMIInset, h - 1, qMax(0, w - 2 * kCMIInset), 1);
}

#include "moc_ECTSCustomMadeImgCell.cpp"
