/*
 * Lays out thumbnails in a scroll area with an add button right after it. `setSelectImages`
 * discards the items and builds new ones, `upaddButton` decides whether the button has room, and
 * `layoutStrip` places both from the content width and the button's metrics. Each item carries its
 * index in a tag, which its taps turn back into the index given to the owner.
 */
#include "ECGSSelectImages.h"

#include "ECGSCreatGoodsStyle.h"
#include "ECGSSelectImagesItem.h"
#include "QNImageAsset.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

namespace {
// Offset between an item's index and its "tag" property: index 3 is stored as 103 and reported as
// 3 again.
constexpr int kSelectImagesTagBase = 100;
}

ECGSSelectImages::ECGSSelectImages(QWidget *parent) : QWidget(parent)
{
    ECGSCreatGoodsStyle::paint(this, ECGSCreatGoodsStyle::theme("kMain_white"));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the width that `setSelectImages` gives it, so it can be wider than the
    // visible strip and scroll.
    m_scroll->setWidgetResizable(false);
    m_content = new QWidget;
    ECGSCreatGoodsStyle::paint(m_content, ECGSCreatGoodsStyle::theme("kMain_white"));
    m_scroll->setWidget(m_content);
    m_addButton = new QPushButton(this);
    m_addButton->setFlat(true);
    m_addButton->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECGS_image_add"))));
    m_addButton->setIconSize(QSize(30, 30));
    m_addButton->setStyleSheet(QStringLiteral("border: 1px dashed %1; border-radius: 2px; background: transparent;")
                                   .arg(ECGSCreatGoodsStyle::theme("kAssist_seven").name()));
    connect(m_addButton, &QPushButton::clicked, this, &ECGSSelectImages::addButtonActionTapped);
    setMinimumHeight(int(ECGSCreatGoodsStyle::kStripHeight));
    upaddButton();
}

// Direct children only, so widgets nested inside an item are not searched.
QList<ECGSSelectImagesItem *> ECGSSelectImages::items() const
{
    return m_content->findChildren<ECGSSelectImagesItem *>(Qt::FindDirectChildrenOnly);
}

void ECGSSelectImages::setSelectImages(const QStringList &images)
{
    m_selectImages = images;
    upaddButton();
    const int count = int(images.size());
    const int thumb = int(ECGSCreatGoodsStyle::kThumbWidth);
    const int stripHeight = int(ECGSCreatGoodsStyle::kStripHeight);
    // Content 73 × n + 15 wide; every item is made anew.
    m_content->resize(thumb * count + 15, stripHeight);
    // Deletes at once rather than later, so `items()` returns only the new thumbnails afterwards.
    // The list is a copy, so removing children does not disturb the loop.
    qDeleteAll(items());
    QPointer<ECGSSelectImages> self(this);
    for (int i = 0; i < count; ++i) {
        auto *item = new ECGSSelectImagesItem(QRect(thumb * i, 0, thumb, stripHeight), m_content);
        item->setDisImageUrlStr(images.at(i));
        item->setProperty("tag", kSelectImagesTagBase + i);
        item->deleateAction = [self](ECGSSelectImagesItem *tapped) {
            if (self && self->selectImagesDeleateAction)
                self->selectImagesDeleateAction(tapped->property("tag").toInt() - kSelectImagesTagBase);
        };
        item->selectAction = [self](ECGSSelectImagesItem *tapped) {
            if (self && self->selectImagesSelectAction)
                self->selectImagesSelectAction(tapped->property("tag").toInt() - kSelectImagesTagBase);
        };
        item->show();
    }
    // `upaddButton` above laid the strip out with the old content width, so it is done again with
    // the new one.
    layoutStrip();
}

// Shows the button, 55 wide with a lead of 15, while the count is below `maxCount`; otherwise both
// become 0 and the strip gains the space. `maxCount` is a plain field, so a change to it shows
// only after this runs again.
void ECGSSelectImages::upaddButton()
{
    const bool room = m_selectImages.size() < maxCount;
    m_addWidth = room ? 55 : 0;
    m_addLeft = room ? 15 : 0;
    m_addButton->setVisible(room);
    layoutStrip();
}

void ECGSSelectImages::addButtonActionTapped()
{
    if (m_selectImages.size() < maxCount && addButtonAction)
        addButtonAction();
}

void ECGSSelectImages::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutStrip();
}

// At width 375 with three images the content is 73 × 3 + 15 = 234 and the limit 375 - 70 - 15 =
// 290, so the strip is 234 wide and the button starts at 239. Five images need 380, so the strip
// stops at 290 and scrolls. The lower bound of 0 covers a widget narrower than the button's space.
void ECGSSelectImages::layoutStrip()
{
    const int stripHeight = int(ECGSCreatGoodsStyle::kStripHeight);
    const int addSpace = int(m_addWidth + m_addLeft);
    // The strip takes what its thumbnails need, the add button follows them.
    const int stripWidth = qMin(m_content->width(), qMax(0, width() - addSpace - 15));
    m_scroll->setGeometry(0, 0, stripWidth, stripHeight);
    m_addButton->setGeometry(stripWidth + int(m_addLeft) - 10, 17, int(m_addWidth), int(m_addWidth));
}

#include "moc_ECGSSelectImages.cpp"
