/*
 * Creates a fixed set of picture buttons once and reuses them for every case: setImageUrls shows
 * and loads as many as there are urls, and layoutParts places them all on each resize, hidden ones
 * included. A button's position in m_imageBtns, its "tag" property and its url's index are the
 * same number, which is how btnAction tells the delegate what was tapped.
 */
#include "ECECRighsDesImagesCell.h"
#include "QNLine.h"

#include "ECRightsDetailStyle.h"
#include "PZImageView.h"
#include "QNScreen.h"
#include "UIImageView_QNExtension.h"

#include <QPalette>
#include <QPushButton>

#include <cmath>

ECECRighsDesImagesCell::ECECRighsDesImagesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_useCount = ECRightsDetailStyle::kPictureCount;
    // Rounded so that the height can be compared exactly with the two whole numbers below.
    const double screenHeight = std::round(QNScreen::mainScreenHeight());
    m_itemWidth = (screenHeight == 480 || screenHeight == 568) ? ECRightsDetailStyle::kSmallPicture
                                                              : ECRightsDetailStyle::kPicture;
    addImagesView();
    addSepLineView();
    setShowsSeparator(false);
}

void ECECRighsDesImagesCell::addImagesView()
{
    for (int i = 0; i < m_useCount; ++i) {
        auto *button = new QPushButton(contentView());
        button->setFlat(true);
        button->setProperty("tag", i);
        button->setObjectName(QStringLiteral("evidence%1").arg(i));
        auto *picture = new PZImageView(button);
        picture->setObjectName(QStringLiteral("picture"));
        picture->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
        // Lets clicks fall through the picture to the button under it, whose clicked signal is the
        // one connected.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(button, &QPushButton::clicked, this, [this, button] { btnAction(button); });
        m_imageBtns.append(button);
    }
}

void ECECRighsDesImagesCell::addSepLineView()
{
    // Half a point high at the row's bottom.
    auto *sep = new QNLineView(ECRightsDetailStyle::theme(ECRightsDetailStyle::kLine), contentView());
    sep->setEdge(Qt::BottomEdge);
    m_sepView = sep;
}

PZImageView *ECECRighsDesImagesCell::pictureOf(QPushButton *button)
{
    return button ? button->findChild<PZImageView *>(QStringLiteral("picture")) : nullptr;
}

void ECECRighsDesImagesCell::setImageUrls(const QStringList &urls)
{
    // Hiding all first matters for a reused cell: going from four urls to two must not leave the
    // third and fourth buttons showing old pictures.
    for (QPushButton *button : m_imageBtns)
        button->hide();
    m_imageUrls = urls;
    const qsizetype shown = qMin(urls.size(), m_imageBtns.size());
    for (qsizetype i = 0; i < shown; ++i) {
        QPushButton *button = m_imageBtns.at(i);
        button->show();
        // A missing entry shows the placeholder only.
        UIImageView_QNExtension::qn_setImageWithURLString(pictureOf(button), urls.at(i),
                                                          UIImageView_QNExtension::defaultPlaceholder());
    }
}

void ECECRighsDesImagesCell::setRowModel(const QNCommonCellModelPtr &row)
{
    // Without a row model the line stays visible.
    m_sepView->setVisible(!row || row->showUnderLine);
}

void ECECRighsDesImagesCell::btnAction(QPushButton *button)
{
    // A delegate that has been destroyed, or lacks the interface, makes the cast null and the tap
    // does nothing.
    if (auto *delegate = dynamic_cast<ECRighsDesImagesCellDelegate *>(m_delegate.data()))
        delegate->desImagesCell(this, m_imageUrls, qint32(button->property("tag").toInt()));
}

void ECECRighsDesImagesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECECRighsDesImagesCell::layoutParts()
{
    const int w = contentView()->width();
    const int item = int(m_itemWidth);
    const int top = int((ECRightsDetailStyle::kPictureRowHeight - m_itemWidth) / 2);
    const int count = int(m_imageBtns.size());
    // Spread evenly between 15-point edges, each button as wide as a picture.
    const double gap = count > 1 ? double(w - 2 * ECRightsDetailStyle::kMargin - count * item) / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        QPushButton *button = m_imageBtns.at(i);
        button->setGeometry(int(ECRightsDetailStyle::kMargin + i * (item + gap)), top, item, item);
        if (PZImageView *picture = pictureOf(button))
            picture->setGeometry(0, 0, item, item);
    }
    m_sepView->setGeometry(ECRightsDetailStyle::kMargin, contentView()->height() - 1, qMax(0, w - ECRightsDetailStyle::kMargin), 1);
}

#include "moc_ECECRighsDesImagesCell.cpp"
