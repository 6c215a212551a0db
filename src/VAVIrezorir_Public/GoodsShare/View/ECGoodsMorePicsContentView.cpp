/*
 * Coordinates the picture strip, the poster preview and the two failure displays. Base information
 * resets the choice, refreshes the preview and rebuilds the thumbnails; the bottom picture arrives
 * separately and only moves the strip and updates the preview. A tap on a thumbnail comes back
 * through onThumbnailChecked, which enforces the limits on the choice before the preview follows.
 * The child areas are placed by hand in layoutContent, so a change to the strip's offset needs a
 * call to it.
 */
#include "ECGoodsMorePicsContentView.h"

#include "ECGoodsMorePicView.h"
#include "ECGoodsMorePicsPosterView.h"
#include "ECGoodsShareStyle.h"
#include "PZThemeManager.h"
#include "QNSVP.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The strip's height includes the 15 pixels that layoutContent leaves above the thumbnails.
constexpr int kStripHeight = 15 + ECGoodsShareStyle::kThumbSize;
constexpr int kRetryBannerTag = 100;

void morePicsToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }
} // namespace

ECGoodsMorePicsContentView::ECGoodsMorePicsContentView(QWidget *parent)
    : QWidget(parent)
{
    const QColor grey = PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex"));
    // Error area: the poster's base information is missing.
    m_errorsBGView = new QWidget(this);
    auto *errorLayout = new QVBoxLayout(m_errorsBGView);
    errorLayout->addStretch();
    auto *errorText = new QLabel(QStringLiteral("海报信息加载失败"), m_errorsBGView);
    errorText->setAlignment(Qt::AlignCenter);
    errorLayout->addWidget(errorText);
    m_errorRetryButton = new QPushButton(QStringLiteral("重新加载"), m_errorsBGView);
    m_errorRetryButton->setFixedSize(120, 36);
    errorLayout->addWidget(m_errorRetryButton, 0, Qt::AlignHCenter);
    errorLayout->addStretch();
    connect(m_errorRetryButton, &QPushButton::clicked, this, [this] { reTuryRequesrAction(m_errorRetryButton); });

    m_posterBGView = new QWidget(this);
    m_singleErrowView = new QWidget(m_posterBGView);
    auto *bannerLayout = new QHBoxLayout(m_singleErrowView);
    bannerLayout->setContentsMargins(15, 0, 15, 0);
    bannerLayout->addWidget(new QLabel(QStringLiteral("二维码加载失败"), m_singleErrowView), 1);
    m_bannerRetryButton = new QPushButton(QStringLiteral("重试"), m_singleErrowView);
    // The tag is what lets reTuryRequesrAction tell this button from the one in the error area,
    // which has no tag.
    m_bannerRetryButton->setProperty("tag", kRetryBannerTag);
    bannerLayout->addWidget(m_bannerRetryButton);
    connect(m_bannerRetryButton, &QPushButton::clicked, this, [this] { reTuryRequesrAction(m_bannerRetryButton); });

    m_imagesBGView = new QWidget(m_posterBGView);
    m_imagesScrollow = new QScrollArea(m_imagesBGView);
    m_imagesScrollow->setFrameShape(QFrame::NoFrame);
    m_imagesScrollow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_imagesScrollow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_imagesScrollow->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    m_stripCanvas = new QWidget;
    m_stripCanvas->setStyleSheet(QStringLiteral("background:transparent;"));
    // The canvas is created without a parent because setWidget makes the scroll area its owner.
    // The scroll area does not resize it, so addImages has to set its width.
    m_imagesScrollow->setWidget(m_stripCanvas);
    m_imagesScrollow->viewport()->setAutoFillBackground(false);

    m_picsPosterBGView = new QWidget(m_posterBGView);
    m_picsPosterBGView->setAutoFillBackground(true);
    QPalette palette = m_picsPosterBGView->palette();
    palette.setColor(QPalette::Window, grey);
    m_picsPosterBGView->setPalette(palette);

    // Nothing is visible until one of the two model setters runs and decides which area to show.
    m_errorsBGView->hide();
    m_posterBGView->hide();
    m_singleErrowView->hide();
    m_imagesBGViewTopCon = 0;
}

ECGoodsMorePicsPosterView *ECGoodsMorePicsContentView::picsPosterView()
{
    // The preview and its layout are created together, once: a QWidget accepts only one layout, so
    // this block must not run again for the same background.
    if (!m_picsPosterView) {
        m_picsPosterView = new ECGoodsMorePicsPosterView(m_picsPosterBGView);
        auto *layout = new QVBoxLayout(m_picsPosterBGView);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_picsPosterView);
        m_picsPosterView->show();
    }
    return m_picsPosterView;
}

void ECGoodsMorePicsContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void ECGoodsMorePicsContentView::layoutContent()
{
    m_errorsBGView->setGeometry(rect());
    m_posterBGView->setGeometry(rect());
    m_singleErrowView->setGeometry(0, 0, width(), ECGoodsShareStyle::kBannerHeight);
    m_imagesBGView->setGeometry(0, m_imagesBGViewTopCon, width(), kStripHeight);
    m_imagesScrollow->setGeometry(0, 15, width(), ECGoodsShareStyle::kThumbSize);
    // QRect's bottom() is the last row inside the rectangle, hence the + 1; the 10 is the gap.
    // With the strip at offset 0 and height h, bottom() is h - 1 and the poster starts at h + 10.
    const int posterTop = m_imagesBGView->geometry().bottom() + 1 + 10;
    // In a window too short for the strip the height stops at 0 instead of going negative.
    m_picsPosterBGView->setGeometry(0, posterTop, width(), qMax(0, height() - posterTop));
}

void ECGoodsMorePicsContentView::setMorePicsQRModel(const std::optional<ECGoodsMorePicsQRModel> &model)
{
    m_morePicsQRModel = model;
    // Without a model the old choice, thumbnails and preview stay as they were; the raised error
    // area simply covers them.
    if (!model) {
        m_errorsBGView->show();
        m_errorsBGView->raise();
        return;
    }
    // A later answer replaces an earlier error: the error area would otherwise cover the poster.
    m_errorsBGView->hide();
    m_posterBGView->show();
    // Must come before fillPicsPosterView, which hands selectImages on to the preview.
    fillSelectImages();
    fillPicsPosterView();
    addImages(model->picModelList);
}

void ECGoodsMorePicsContentView::setPosterBottomPicModel(const std::optional<ECGoodsMorePicsPosterBottomPicModel> &model)
{
    m_bottomPic = model;
    // The bottom picture may arrive before the base information, so this setter also reveals the
    // poster area.
    m_posterBGView->show();
    if (!model) {
        m_singleErrowView->show();
        // Moves the strip down by the banner's height so that the banner does not cover it; the
        // poster below follows, since its top is computed from the strip.
        m_imagesBGViewTopCon = ECGoodsShareStyle::kBannerHeight;
    } else {
        m_singleErrowView->hide();
        m_imagesBGViewTopCon = 0;
    }
    // Changing the offset causes no resize event, so the new positions must be applied here.
    layoutContent();
    // A missing model passes an empty address, so the preview is not left with the previous tab's
    // address.
    picsPosterView()->setPosterBottomPicUrl(model ? model->picUrl : QString());
}

void ECGoodsMorePicsContentView::fillSelectImages()
{
    // Each answer brings new picture models: the choice starts again from their ticks.
    selectImages.clear();
    // The list holds the same shared pointers as the model, so ticks and choice refer to the same
    // objects.
    for (const ECGoodsMorePicModelPtr &pic : m_morePicsQRModel->picModelList) {
        if (pic->isCheck)
            selectImages << pic;
    }
}

void ECGoodsMorePicsContentView::fillPicsPosterView()
{
    ECGoodsMorePicsPosterView *poster = picsPosterView();
    const ECGoodsMorePicsQRModel base = m_morePicsQRModel.value_or(ECGoodsMorePicsQRModel());
    poster->setShowImageMark(base.showImageMark);
    poster->setTitleName(base.titleName);
    poster->setShareName(base.shareName);
    poster->setSelectImages(selectImages);
}

void ECGoodsMorePicsContentView::addImages(const QList<ECGoodsMorePicModelPtr> &list)
{
    // The old thumbnails go before new ones are made, since both would otherwise sit at the same
    // places on the canvas.
    qDeleteAll(m_thumbnails);
    m_thumbnails.clear();
    for (int i = 0; i < list.size(); ++i) {
        // Thumbnails sit a fixed step apart: index 0 starts at kThumbLeft, index 2 at kThumbLeft
        // plus two steps.
        auto *thumb = new ECGoodsMorePicView(QRect(ECGoodsShareStyle::kThumbLeft + ECGoodsShareStyle::kThumbStep * i, 0,
                                                   ECGoodsShareStyle::kThumbSize, ECGoodsShareStyle::kThumbSize),
                                             m_stripCanvas);
        thumb->setProperty("tag", 100 + i);
        thumb->setPicModel(list.at(i));
        thumb->checkImageBlock = [this](ECGoodsMorePicView *view, const ECGoodsMorePicModelPtr &model) {
            onThumbnailChecked(view, model);
        };
        thumb->show();
        m_thumbnails << thumb;
    }
    const int n = int(list.size());
    // The canvas width sets how far the strip can scroll: three pictures give three steps plus 20,
    // and an empty list gives 0.
    m_stripCanvas->resize(n > 0 ? ECGoodsShareStyle::kThumbStep * n + 20 : 0, ECGoodsShareStyle::kThumbSize);
}

// Called after the thumbnail has already flipped the tick. It either brings selectImages into line
// or puts the tick back; setPicModel then redraws the thumbnail and does not call back here.
void ECGoodsMorePicsContentView::onThumbnailChecked(ECGoodsMorePicView *view, const ECGoodsMorePicModelPtr &model)
{
    // Membership is by pointer, not by picture address, so two entries with the same address count
    // as separate choices.
    if (selectImages.contains(model)) {
        // Removing the only remaining picture is refused. With two chosen, the first removal
        // passes and the next one ends here.
        if (selectImages.size() == 1) {
            model->isCheck = true;
            view->setPicModel(model);
            morePicsToast(QStringLiteral("最少选择1张图片"));
            return;
        }
        selectImages.removeOne(model);
    } else {
        // With four chosen a fifth is accepted; with five, the sixth tap is undone and
        // selectImages stays unchanged.
        if (selectImages.size() >= 5) {
            morePicsToast(QStringLiteral("最多可选择5张图片"));
            model->isCheck = false;
            view->setPicModel(model);
            return;
        }
        // Appending keeps the order of choosing: a picture removed and ticked again moves to the
        // end.
        selectImages << model;
    }
    // Reached only when the choice really changed, because both refusals return earlier.
    hasRestImages = true;
    fillPicsPosterView();
}

void ECGoodsMorePicsContentView::reTuryRequesrAction(QPushButton *button)
{
    if (!reTuryRequesrBlock)
        return;
    // A null button or one without the tag gives 1, since a missing property converts to 0 and
    // does not match.
    reTuryRequesrBlock(button && button->property("tag").toInt() == kRetryBannerTag ? 2 : 1);
}

#include "moc_ECGoodsMorePicsContentView.cpp"
