/*
 * Builds the share card and runs its jobs: the text is copied at once, while pictures, videos and
 * posters are saved through the view model, which answers later. Loading the view builds the
 * widgets first and then starts the jobs, because the jobs write straight into the rows. Each
 * saving job owns one status; its answer sets that status and calls updateUIStatus, which derives
 * the result text and the second button from the two saving statuses and lays the card out again.
 * A retry goes through the same start method as the first run, so what happens there has to bear
 * repeating.
 */
#include "ECContentMaterialSharePopController.h"

#include "ECCollectionDataViewModel.h"
#include "ECContentMaterialShareIndicatorView.h"
#include "ECContentMaterialSharePopViewModel.h"
#include "ECContentMaterialShareStyle.h"
#include "QNRoundedBox.h"
#include "QNScreen.h"
#include "QNShareManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {
namespace shStyle = ECContentMaterialShareStyle;

// The face and text by the button's own sheet, the half-point border and the corners by the
// house's rounded box (a sheet draws a 0.5 border a whole pixel).
void styleShareButton(QPushButton *button, const QColor &text, const QColor &face, const QColor &border)
{
    // The colours are written with their alpha (#AARRGGBB); the plain name() form would drop it
    // and paint a translucent colour solid.
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: %3px; }")
                              .arg(text.name(QColor::HexArgb), face.name(QColor::HexArgb))
                              .arg(shStyle::kButtonRadius));
    QNRoundedBox::apply(button, {double(shStyle::kButtonRadius), QColor(), shStyle::kButtonBorder, border, false});
}

// "%@(%ld/%ld)": the running text with the count and the total.
QString shareProgressText(const QString &running, qint64 count, qint64 total)
{
    return QStringLiteral("%1(%2/%3)").arg(running).arg(count).arg(total);
}
} // namespace

// The width comes from the main screen, not from the card. On a screen 375 wide, one button gets
// 325 and two get (375 - 50 - 10) / 2 = 157.5 each. A count below 1 is taken as 1, which keeps the
// division valid.
double btnWidthWithNum(int n)
{
    const int count = qMax(1, n);
    return (QNScreen::mainScreenWidth() - 30 - 20 - (count - 1) * 10) / double(count);
}

// A null record is replaced by an empty one, so m_shareInfo is never null and the methods below
// read it without checking.
ECContentMaterialSharePopController::ECContentMaterialSharePopController(
    const ECMContentMaterialShareInfoModelPtr &shareInfo, QWidget *parent)
    : ECBasePresentViewController(parent)
    , m_shareInfo(shareInfo ? shareInfo : std::make_shared<ECMContentMaterialShareInfoModel>())
{
}

ECContentMaterialSharePopController::~ECContentMaterialSharePopController()
{
    // The batches still running answer nobody now (the base writes the dealloc line).
    if (m_viewModel)
        m_viewModel->cancelAllDownloadRequest();
}

// Made on first use and kept for the pop-up's life, so that a cancel reaches the same object that
// started the batches. The destructor tests the member instead of calling this, which would build
// a view model just to cancel nothing.
ECContentMaterialSharePopViewModel *ECContentMaterialSharePopController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECContentMaterialSharePopViewModel>(this);
    return m_viewModel.get();
}

// The pop-up may be deleted after this call, so a caller should not hold on to a plain pointer.
// deleteLater() waits for the event loop, which lets this call and its caller finish first.
void ECContentMaterialSharePopController::show()
{
    ECBasePresentViewController::show();
    // Nobody keeps a pop-up that found no page to come over.
    if (!isPresented() && !parentWidget())
        deleteLater();
}

void ECContentMaterialSharePopController::viewDidLoad()
{
    ECBasePresentViewController::viewDidLoad();
    // With blank taps switched off, a stray tap cannot close the card and cut off a running save.
    setIsTouchBlankViewDismiss(false);
    addContentView();
    defaultSettings();
}

void ECContentMaterialSharePopController::addContentView()
{
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("shareCard"));
    m_bgView->setAttribute(Qt::WA_StyledBackground, true);
    // The #shareCard selector limits the rule to the card. A rule without it would pass the
    // background and the rounded corners on to the labels and buttons inside.
    m_bgView->setStyleSheet(QStringLiteral("#shareCard { background: %1; border-radius: %2px; }")
                                .arg(shStyle::cardBackground().name())
                                .arg(shStyle::kCardRadius));

    m_titleLabel = new QLabel(QStringLiteral("保存分享"), m_bgView);
    m_titleLabel->setObjectName(QStringLiteral("shareTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(shStyle::systemFont(shStyle::kTitleFontSize, true));
    shStyle::setTextColor(m_titleLabel, shStyle::titleText());

    m_cpTextIndicatorView = new ECContentMaterialShareIndicatorView(m_bgView);
    m_cpTextIndicatorView->setObjectName(QStringLiteral("shareCopyRow"));
    m_saveImageIndicatorView = new ECContentMaterialShareIndicatorView(m_bgView);
    m_saveImageIndicatorView->setObjectName(QStringLiteral("shareMediaRow"));
    m_saveWaterMaskIndicatorView = new ECContentMaterialShareIndicatorView(m_bgView);
    m_saveWaterMaskIndicatorView->setObjectName(QStringLiteral("sharePosterRow"));

    m_resultLabel = new QLabel(m_bgView);
    m_resultLabel->setObjectName(QStringLiteral("shareResult"));
    m_resultLabel->setTextFormat(Qt::PlainText);
    m_resultLabel->setAlignment(Qt::AlignCenter);
    m_resultLabel->setWordWrap(true);
    m_resultLabel->setFont(shStyle::systemFont(shStyle::kResultFontSize));

    m_cancelBtn = createButtonWithText(QStringLiteral("取消"), shStyle::cancelText(), shStyle::cancelBackground(),
                                       shStyle::cancelBorder(),
                                       &ECContentMaterialSharePopController::handleClickCancelBtnAction);
    m_cancelBtn->setObjectName(QStringLiteral("shareCancel"));
    // Starts without text and hidden; updateUIStatus names and shows it once there is something to
    // press. It must exist before placeContent runs, which reads its hidden state.
    m_operationBtn = createButtonWithText(QString(), shStyle::operationText(), shStyle::operationFace(),
                                          shStyle::operationFace(),
                                          &ECContentMaterialSharePopController::handleClickOperationBtnAction);
    m_operationBtn->setObjectName(QStringLiteral("shareOperation"));
    m_operationBtn->hide();
    placeContent();
}

QPushButton *ECContentMaterialSharePopController::createButtonWithText(
    const QString &text, const QColor &textColor, const QColor &bgColor, const QColor &borderColor,
    void (ECContentMaterialSharePopController::*action)())
{
    auto *button = new QPushButton(text, m_bgView);
    button->setObjectName(QStringLiteral("shareButton"));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(shStyle::systemFont(shStyle::kButtonFontSize));
    styleShareButton(button, textColor, bgColor, borderColor);
    // One slot shape serves both buttons by calling the member function passed in. With the pop-up
    // as context object, the connection ends when the pop-up is destroyed.
    connect(button, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    return button;
}

bool ECContentMaterialSharePopController::isVideoMaterial() const
{
    return m_shareInfo->mediaType == 2;
}

// The flag is kept as a property as well, because placeContent reads it to give the row no height.
// Nothing here passes false, so a row once hidden stays hidden through retries.
void ECContentMaterialSharePopController::setRowHidden(ECContentMaterialShareIndicatorView *row, bool hidden)
{
    row->setProperty("shareRowHidden", hidden);
    row->setVisible(!hidden);
}

// Decides from the record which jobs run. A video material saves videos and posters as two jobs;
// another material with 3 pictures and 1 poster saves one batch of 4 on the media row. That joined
// list is assigned afresh, not appended to, so a retry still has 4 entries.
void ECContentMaterialSharePopController::defaultSettings()
{
    startCopyTask();
    const QStringList posters = m_shareInfo->WaterMarkList;
    if (isVideoMaterial()) {
        if (!m_shareInfo->videoUrlList.isEmpty()) {
            startSaveImageTask();
        } else {
            setRowHidden(m_saveImageIndicatorView, true);
            // A job with nothing to save counts as done. Left at running, it would keep
            // updateUIStatus from ever reaching the finished state.
            m_saveImageStatus = kStatusDone;
        }
        if (!posters.isEmpty()) {
            startSaveWaterMaskTask();
        } else {
            setRowHidden(m_saveWaterMaskIndicatorView, true);
            m_saveWatetMaskStatus = kStatusDone;
        }
    } else if (!m_shareInfo->picUrlList.isEmpty() || !posters.isEmpty()) {
        // The posters travel with the pictures, in one batch.
        m_shareInfo->downloadList = m_shareInfo->picUrlList + posters;
        setRowHidden(m_saveWaterMaskIndicatorView, true);
        m_saveWatetMaskStatus = kStatusDone;
        startSaveImageTask();
    } else {
        setRowHidden(m_saveImageIndicatorView, true);
        setRowHidden(m_saveWaterMaskIndicatorView, true);
        m_saveImageStatus = kStatusDone;
        m_saveWatetMaskStatus = kStatusDone;
    }
    // Needed when no saving job was started: no answer will come to refresh the card, so the
    // finished state has to be shown from here.
    updateUIStatus();
    // This method runs again on each retry; without the flag every retry would add a connection,
    // and one move to the background would run the handler several times.
    if (!m_observingBackground) {
        m_observingBackground = true;
        // The desktop's and the phone's "gone to the background"; a window losing focus is not.
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
                handleDidEnterBackgroundNotification();
        });
    }
}

// The copy happens within this call, so the running text is replaced before the event loop can
// paint it. The copy status plays no part in updateUIStatus. A retry copies again and overwrites
// whatever the user has put on the clipboard since.
void ECContentMaterialSharePopController::startCopyTask()
{
    m_copyStatus = kStatusRunning;
    m_cpTextIndicatorView->startLoading();
    m_cpTextIndicatorView->setText(QStringLiteral("文案正在复制"));
    QGuiApplication::clipboard()->setText(m_shareInfo->shareContent);
    m_copyStatus = kStatusDone;
    m_cpTextIndicatorView->stopLoading();
    m_cpTextIndicatorView->checkStatusIsSuccess(true);
    m_cpTextIndicatorView->setText(QStringLiteral("文案已复制成功"));
}

// Saves the videos from videoUrlList, or else the pictures from downloadList, which
// defaultSettings must have filled beforehand. Both requests report through the same progress and
// finish callbacks.
void ECContentMaterialSharePopController::startSaveImageTask()
{
    const bool video = isVideoMaterial();
    const QString word = video ? QStringLiteral("视频") : QStringLiteral("图片");
    const QString running = word + QStringLiteral("正保存到相册");
    const QString done = word + QStringLiteral("已保存到相册");
    const QStringList list = video ? m_shareInfo->videoUrlList : QStringList(m_shareInfo->downloadList);

    m_saveImageStatus = kStatusRunning;
    ECContentMaterialShareIndicatorView *row = m_saveImageIndicatorView;
    row->startLoading();
    row->setText(running);

    // The callbacks hold a guarded pointer because they can outlive the pop-up; once it is gone
    // they do nothing.
    QPointer<ECContentMaterialSharePopController> self(this);
    auto progress = [self, running](qint64 count, qint64 total) {
        if (self)
            self->m_saveImageIndicatorView->setText(shareProgressText(running, count, total));
    };
    auto finish = [self, running, done](bool success) {
        if (!self)
            return;
        ECContentMaterialShareIndicatorView *row = self->m_saveImageIndicatorView;
        // Only the running phrase is swapped, so the count stays: "图片正保存到相册(4/4)" becomes
        // "图片已保存到相册(4/4)". This works as long as the progress text contains exactly the same
        // phrase. After a failure the text keeps the last count reached.
        if (success)
            row->setText(QString(row->text()).replace(running, done));
        self->m_saveImageStatus = success ? kStatusDone : kStatusFailed;
        row->stopLoading();
        row->checkStatusIsSuccess(success);
        // Has to follow the status change, since the result text and the second button are worked
        // out from the stored statuses.
        self->updateUIStatus();
    };
    if (video) {
        viewModel()->requestDownloadUrls(list, 1, progress, finish);
        return;
    }
    // The image request has separate success and failure callbacks; both are folded into finish.
    // The list given on failure is not used, so the job fails as a whole and a retry asks for the
    // full list again.
    viewModel()->requestDownloadImageUrls(list, progress, [finish] { finish(true); },
                                          [finish](const QList<QVariantMap> &) { finish(false); });
}

// defaultSettings starts this only for a video material; otherwise the posters are part of the
// picture batch and this row is hidden. The wording follows relatedType: 1 speaks of goods
// posters, any other value of activity posters.
void ECContentMaterialSharePopController::startSaveWaterMaskTask()
{
    const QString word = m_shareInfo->relatedType == 1 ? QStringLiteral("商品") : QStringLiteral("活动");
    const QString running = word + QStringLiteral("海报正保存到相册");
    const QString done = word + QStringLiteral("海报已保存到相册");

    m_saveWatetMaskStatus = kStatusRunning;
    m_saveWaterMaskIndicatorView->setText(running);
    m_saveWaterMaskIndicatorView->startLoading();

    QPointer<ECContentMaterialSharePopController> self(this);
    auto finish = [self, running, done](bool success) {
        if (!self)
            return;
        ECContentMaterialShareIndicatorView *row = self->m_saveWaterMaskIndicatorView;
        if (success)
            row->setText(QString(row->text()).replace(running, done));
        self->m_saveWatetMaskStatus = success ? kStatusDone : kStatusFailed;
        row->stopLoading();
        row->checkStatusIsSuccess(success);
        self->updateUIStatus();
    };
    viewModel()->requestDownloadImageUrls(
        m_shareInfo->WaterMarkList,
        [self, running](qint64 count, qint64 total) {
            if (self)
                self->m_saveWaterMaskIndicatorView->setText(shareProgressText(running, count, total));
        },
        [finish] { finish(true); }, [finish](const QList<QVariantMap> &) { finish(false); });
}

// A failure outranks a job still running: if the videos have failed while posters are being saved,
// the retry button appears at once. The finished state needs both saving jobs done; in between,
// the text is empty and the second button hidden. The layout runs last because text and button
// both change the card's height or button widths.
void ECContentMaterialSharePopController::updateUIStatus()
{
    const bool failed = m_saveImageStatus == kStatusFailed || m_saveWatetMaskStatus == kStatusFailed;
    const bool finished = m_saveImageStatus == kStatusDone && m_saveWatetMaskStatus == kStatusDone;
    if (failed) {
        m_resultLabel->setText(QStringLiteral("内容保存失败，请点击重新保存"));
        shStyle::setTextColor(m_resultLabel, shStyle::failedText());
        m_operationBtn->setText(QStringLiteral("重新保存"));
        m_operationBtn->show();
    } else if (finished) {
        m_resultLabel->setText(
            QStringLiteral("点击“去微信分享”，即可打开朋友圈，粘贴文案、上传图片后将素材分享至朋友圈"));
        shStyle::setTextColor(m_resultLabel, shStyle::hintText());
        m_operationBtn->setText(QStringLiteral("去微信分享"));
        m_operationBtn->show();
    } else {
        m_resultLabel->clear();
        m_operationBtn->hide();
    }
    placeContent();
}

void ECContentMaterialSharePopController::handleClickCancelBtnAction()
{
    // The batches are stopped before closing, so no answer works on rows of a card that is going
    // away.
    viewModel()->cancelAllDownloadRequest();
    dismiss();
}

void ECContentMaterialSharePopController::handleClickOperationBtnAction()
{
    // The same test as the finished state in updateUIStatus, so the click does what the button's
    // text says. The two conditions must be changed together. This branch does not close the
    // pop-up itself.
    if (m_saveImageStatus == kStatusDone && m_saveWatetMaskStatus == kStatusDone) {
        QNShareManager::sharedQNShareManager().openWechat();
        collectionContentMaterialShareDot();
        return;
    }
    // Both jobs start afresh: a batch still running is stopped first, so its late answers
    // cannot overwrite the new batch's row.
    viewModel()->cancelAllDownloadRequest();
    // Starts every job again, including one that had succeeded: if the posters were saved and the
    // videos failed, both are requested once more. The callbacks carry no batch number, so the
    // cancel before this is what keeps old answers out.
    defaultSettings();
    updateUIStatus();
}

// Going to the background counts as pressing cancel, also when the jobs have already finished.
void ECContentMaterialSharePopController::handleDidEnterBackgroundNotification()
{
    handleClickCancelBtnAction();
}

// Sends mat_id in every report but adds the other keys only when they hold something. A quest id
// of 0 and a map with just 1st_classid give mat_id and 1st_classid.
void ECContentMaterialSharePopController::collectionContentMaterialShareDot()
{
    QVariantMap params;
    if (m_shareInfo->cyclicQuestId > 0)
        params.insert(QStringLiteral("cyclic_quest_id"), qint64(m_shareInfo->cyclicQuestId));
    params.insert(QStringLiteral("mat_id"), m_shareInfo->materialId);
    for (const QString &key : {QStringLiteral("1st_classid"), QStringLiteral("2nd_classid")}) {
        const QVariant value = m_shareInfo->extendMap.value(key);
        // A key missing from the map gives an invalid value, while a JSON null gives a valid but
        // null one, so both tests are needed.
        if (value.isValid() && !value.isNull())
            params.insert(key, value);
    }
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("contentmaterial"),
                                                                     QStringLiteral("wxshare"), params);
}

void ECContentMaterialSharePopController::resizeEvent(QResizeEvent *event)
{
    ECBasePresentViewController::resizeEvent(event);
    placeContent();
}

// Lays the card out from top to bottom and takes its height from where the content ends. It has to
// run again after anything that changes the result text, a row's hidden flag or the second button.
void ECContentMaterialSharePopController::placeContent()
{
    // A resize can arrive before the view is loaded. The other widgets are built together with the
    // card, so testing the card covers them too.
    if (!m_bgView)
        return;
    const int cardWidth = qMax(0, width() - 2 * shStyle::kCardSideInset);
    const int textWidth = qMax(0, cardWidth - 2 * shStyle::kTitleSideInset);
    const int titleHeight = m_titleLabel->sizeHint().height();
    m_titleLabel->setGeometry(shStyle::kTitleSideInset, shStyle::kTitleTop, textWidth, titleHeight);

    int y = shStyle::kTitleTop + titleHeight + shStyle::kFirstRowGap;
    for (ECContentMaterialShareIndicatorView *row :
         {m_cpTextIndicatorView.data(), m_saveImageIndicatorView.data(), m_saveWaterMaskIndicatorView.data()}) {
        // A hidden row takes no height, so the rows below it and the buttons move up.
        const int height = row->property("shareRowHidden").toBool() ? 0 : shStyle::kRowHeight;
        row->setGeometry(0, y, cardWidth, height);
        y += height;
    }
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false while
    // the pop-up is not yet on screen and would give the one-button layout.
    const bool twoButtons = !m_operationBtn->isHidden();
    const int resultTop = y + (twoButtons ? shStyle::kResultGap : 0);
    const int resultHeight = m_resultLabel->text().isEmpty() ? 0 : m_resultLabel->heightForWidth(textWidth);
    m_resultLabel->setGeometry(shStyle::kTitleSideInset, resultTop, textWidth, resultHeight);

    const int buttonTop = resultTop + resultHeight + shStyle::kButtonTop;
    // Fractions are cut off, so 157.5 becomes 157. The two buttons are set from opposite edges of
    // the card, which leaves the lost part in the gap between them.
    const int buttonWidth = int(btnWidthWithNum(twoButtons ? 2 : 1));
    m_cancelBtn->setGeometry(shStyle::kButtonInset, buttonTop, buttonWidth, shStyle::kButtonHeight);
    m_operationBtn->setGeometry(cardWidth - shStyle::kButtonInset - buttonWidth, buttonTop, buttonWidth,
                                shStyle::kButtonHeight);
    const int cardHeight = buttonTop + shStyle::kButtonHeight + shStyle::kButtonInset;
    // Centred in the overlay; a card taller than the overlay gets a negative top and runs over
    // equally above and below.
    m_bgView->setGeometry(shStyle::kCardSideInset, (height() - cardHeight) / 2, cardWidth, cardHeight);
    m_bgView->raise();
}

#include "moc_ECContentMaterialSharePopController.cpp"
