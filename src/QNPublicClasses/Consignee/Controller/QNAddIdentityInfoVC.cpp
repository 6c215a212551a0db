#include "QNAddIdentityInfoVC.h"
#include "QNLine.h"

#include "PZAlbumChooser.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "PZCameraAlbumService.h"
#include "PZMediaCenterUpload.h"
#include "QNChooseIdentityInfoViewModel.h"
#include "QNConsigneeStyle.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
namespace S = QNConsigneeStyle;

const QString kIdentityFrontTitle = QStringLiteral("点击拍摄/上传人像面");
const QString kIdentityBackTitle = QStringLiteral("点击拍摄/上传国徽面");

QColor identityColor(const char *hex) { return UIColor_PZ::shex(QString::fromLatin1(hex)); }

QLabel *identityLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(UIFont_PZ::barndFont(14));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, identityColor(S::kText));
    label->setPalette(palette);
    return label;
}

QWidget *identityLine(QWidget *parent)
{
    // Half a point along its bottom edge.
    auto *line = new QNLineView(identityColor(S::kLine), parent);
    line->setEdge(Qt::BottomEdge);
    return line;
}

QImage identityPicture(const QString &name) { return QNImageAsset::imageNamed(name); }
} // namespace

QNAddIdentityInfoVC::QNAddIdentityInfoVC(QNChooseIdentityInfoViewModel *viewModel, QWidget *parent)
    : QNBaseViewController(parent), m_viewModel(viewModel)
{
    setWindowTitle(QStringLiteral("新增身份信息"));
    if (m_viewModel)
        m_viewModel->setAddIdentityInfoMode(nullptr);
}

QNAddIdentityInfoVC::~QNAddIdentityInfoVC() = default;

QWidget *QNAddIdentityInfoVC::makeInputRow(const QString &title, const QString &placeholder, QLineEdit **field)
{
    auto *row = new QWidget(this);
    UIView_PZ::setBackgroundColor(row, QBrush(identityColor(S::kRowBackground)));
    auto *label = identityLabel(title, row);
    label->setObjectName(QStringLiteral("titleLabel"));
    label->setGeometry(14, 18, 60, 17); // 18.5 in design points: the label is 17 high
    auto *input = new QLineEdit(row);
    input->setFrame(false);
    input->setFont(UIFont_PZ::barndFont(14));
    input->setPlaceholderText(placeholder);
    QPalette palette = input->palette();
    palette.setColor(QPalette::Text, identityColor(S::kText));
    palette.setColor(QPalette::PlaceholderText, identityColor(S::kPlaceholder));
    palette.setColor(QPalette::Base, identityColor(S::kRowBackground));
    input->setPalette(palette);
    input->setObjectName(QStringLiteral("inputField"));
    auto *line = identityLine(row);
    line->setObjectName(QStringLiteral("bottomLine"));
    *field = input;
    return row;
}

PZButton *QNAddIdentityInfoVC::makePhotoSlot(const QString &title)
{
    auto *slot = PZButton::button(title, identityColor(S::kSecondaryText), UIFont_PZ::barndFont(12));
    slot->setParent(m_idCardPhotoView);
    slot->setImage(identityPicture(QStringLiteral("qn_icon_add_black_41_40")));
    slot->setLayout(ButtonLayout::imageTop, 6, 0);
    UIView_PZ::setBackgroundColor(slot, QBrush(identityColor(S::kPageBackground)));
    UIView_PZ::setCornerRadius(slot, 4, UIRectCorner::allCorners);
    return slot;
}

void QNAddIdentityInfoVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The album chooser's limit is passed with each opening (below), so the shared service's
    // own limit, which other pages rely on, is left alone.
    UIView_PZ::setBackgroundColor(this, QBrush(identityColor(S::kPageBackground)));

    m_idCardNameView = makeInputRow(QStringLiteral("姓名"), QStringLiteral("请输入收件人姓名"), &m_idCardNameTextField);
    m_idCardNameView->setObjectName(QStringLiteral("idCardNameView"));
    m_idCardNumberView =
        makeInputRow(QStringLiteral("身份证号"), QStringLiteral("请输入身份证号码"), &m_idCardNumberTextField);
    m_idCardNumberView->setObjectName(QStringLiteral("idCardNumberView"));
    m_idCardNumberTextField->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText
                                                 | Qt::ImhSensitiveData);
    m_idCardNameTextField->setInputMethodHints(Qt::ImhNoPredictiveText);

    m_idCardPhotoView = new QWidget(this);
    m_idCardPhotoView->setObjectName(QStringLiteral("idCardPhotoView"));
    UIView_PZ::setBackgroundColor(m_idCardPhotoView, QBrush(identityColor(S::kRowBackground)));
    const bool required = m_viewModel && m_viewModel->needPicture;
    m_photoTitleLabel = identityLabel(
        QStringLiteral("身份证正反面照片（%1）").arg(required ? QStringLiteral("必填") : QStringLiteral("选填")),
        m_idCardPhotoView);
    m_photoTitleLabel->setGeometry(14, 18, 250, 17);
    m_idCardFrontBtn = makePhotoSlot(kIdentityFrontTitle);
    m_idCardFrontBtn->setObjectName(QStringLiteral("idCardFrontBtn"));
    m_idCardBackBtn = makePhotoSlot(kIdentityBackTitle);
    m_idCardBackBtn->setObjectName(QStringLiteral("idCardBackBtn"));
    for (PZButton **slot : {&m_deleteIdCardFrontBtn, &m_deleteIdCardBackBtn}) {
        *slot = new PZButton(QRectF(), m_idCardPhotoView);
        (*slot)->setImage(identityPicture(QStringLiteral("qn_icon_delete_black")));
        UIView_PZ::setBackgroundColor(*slot, std::nullopt);
        (*slot)->hide();
    }
    m_deleteIdCardFrontBtn->setObjectName(QStringLiteral("deleteIdCardFrontBtn"));
    m_deleteIdCardBackBtn->setObjectName(QStringLiteral("deleteIdCardBackBtn"));

    m_setDefoutView = new QWidget(this);
    m_setDefoutView->setObjectName(QStringLiteral("setDefoutView"));
    UIView_PZ::setBackgroundColor(m_setDefoutView, QBrush(identityColor(S::kRowBackground)));
    identityLabel(QStringLiteral("设为默认身份"), m_setDefoutView)->setGeometry(14, 18, 120, 17);
    m_setDefoutBtn = new PZButton(QRectF(), m_setDefoutView);
    m_setDefoutBtn->setObjectName(QStringLiteral("setDefoutBtn"));
    m_setDefoutBtn->setCheckable(true);
    m_setDefoutBtn->setImage(identityPicture(QStringLiteral("qn_public_icon_choose_circle_gary_normal")));
    UIView_PZ::setBackgroundColor(m_setDefoutBtn, std::nullopt);

    QPointer<QNAddIdentityInfoVC> self(this);
    m_bottomView = PZButton::bottomButtonView(QStringLiteral("保存并使用"), [self](PZButton *, int) {
        if (self)
            self->saveIdCard();
    });
    m_bottomView->setParent(this);

    // Actions.
    m_idCardFrontBtn->setActionBlock([self](PZButton *, int) {
        if (!self)
            return;
        self->endEditing();
        self->sheetCameraAlbumWithIsIdCardFront(true);
    });
    m_idCardBackBtn->setActionBlock([self](PZButton *, int) {
        if (!self)
            return;
        self->endEditing();
        self->sheetCameraAlbumWithIsIdCardFront(false);
    });
    m_deleteIdCardFrontBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->clearPhoto(true);
    });
    m_deleteIdCardBackBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->clearPhoto(false);
    });
    // The click has already turned the check state over: the image and the record follow it.
    m_setDefoutBtn->setActionBlock([self](PZButton *button, int) {
        if (!self || !self->m_viewModel)
            return;
        const bool on = button->isChecked();
        button->setImage(identityPicture(on ? QStringLiteral("qn_public_icon_choose_circle_gary_selected")
                                            : QStringLiteral("qn_public_icon_choose_circle_gary_normal")));
        self->m_viewModel->addIdentityInfoMode()->isDefault = on ? QStringLiteral("1") : QStringLiteral("0");
    });

    for (QWidget *view : {m_idCardNameView, m_idCardNumberView, m_idCardPhotoView, m_setDefoutView, m_bottomView})
        view->show();
    layoutViews();
}

void QNAddIdentityInfoVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

void QNAddIdentityInfoVC::layoutViews()
{
    if (!m_bottomView)
        return;
    const int w = width();
    const auto placeRow = [w](QWidget *row, QLineEdit *input, int y) {
        row->setGeometry(0, y, w, int(S::kFormRowHeight));
        const int inputLeft = 14 + 60 + qRound(UIScreen_PZ::rateWidth(28));
        input->setGeometry(inputLeft, 0, std::max(0, w - 14 - inputLeft), int(S::kFormRowHeight));
        if (auto *line = row->findChild<QWidget *>(QStringLiteral("bottomLine"), Qt::FindDirectChildrenOnly))
            line->setGeometry(14, int(S::kFormRowHeight) - 1, w - 28, 1);
    };
    placeRow(m_idCardNameView, m_idCardNameTextField, 0);
    placeRow(m_idCardNumberView, m_idCardNumberTextField, int(S::kFormRowHeight));

    const int photoTop = int(2 * S::kFormRowHeight);
    m_idCardPhotoView->setGeometry(0, photoTop, w, int(S::kPhotoSectionHeight));
    const double slotWidth = (w - 42) / 2.0;
    const double slotHeight = S::kPhotoSlotRatio * slotWidth;
    const QRectF front(14, S::kPhotoSlotTop, slotWidth, slotHeight);
    const QRectF back(front.right() + 14, S::kPhotoSlotTop, slotWidth, slotHeight);
    m_idCardFrontBtn->setFrame(front);
    m_idCardBackBtn->setFrame(back);
    const double d = S::kDeleteButtonSide;
    m_deleteIdCardFrontBtn->setFrame(QRectF(front.right() - d / 2, front.top() - d / 2, d, d));
    m_deleteIdCardBackBtn->setFrame(QRectF(back.right() - d / 2, back.top() - d / 2, d, d));
    m_deleteIdCardFrontBtn->raise();
    m_deleteIdCardBackBtn->raise();

    m_setDefoutView->setGeometry(0, photoTop + int(S::kPhotoSectionHeight) + 10, w, int(S::kFormRowHeight));
    m_setDefoutBtn->setFrame(QRectF(w - S::kSwitchSide, 5, S::kSwitchSide, S::kSwitchSide));

    const QRectF bar = PZButton::frameOf(m_bottomView);
    const int barHeight = bar.height() > 0 ? qRound(bar.height()) : m_bottomView->height();
    m_bottomView->setGeometry(0, height() - barHeight, w, barHeight);
    m_bottomView->raise();
}

void QNAddIdentityInfoVC::mousePressEvent(QMouseEvent *event)
{
    endEditing();
    QNBaseViewController::mousePressEvent(event);
}

void QNAddIdentityInfoVC::endEditing()
{
    for (QLineEdit *input : {m_idCardNameTextField, m_idCardNumberTextField})
        if (input && input->hasFocus())
            input->clearFocus();
}

void QNAddIdentityInfoVC::clearPhoto(bool isIdCardFront)
{
    PZButton *slot = isIdCardFront ? m_idCardFrontBtn : m_idCardBackBtn;
    updateIdCardBackgroundImage(QImage(), identityPicture(QStringLiteral("qn_icon_add_black_41_40")), slot,
                                isIdCardFront ? kIdentityFrontTitle : kIdentityBackTitle);
    (isIdCardFront ? m_deleteIdCardFrontBtn : m_deleteIdCardBackBtn)->hide();
    if (!m_viewModel)
        return;
    const auto record = m_viewModel->addIdentityInfoMode();
    (isIdCardFront ? record->idCardFrontUrl : record->idCardBackUrl) = QString(QLatin1String(""));
}

void QNAddIdentityInfoVC::updateIdCardBackgroundImage(const QImage &backgroundImage, const QImage &image,
                                                      PZButton *btn, const QString &title)
{
    if (!btn)
        return;
    const PZImage background{backgroundImage, {}, false};
    for (UIControlState state : {UIControlState::normal, UIControlState::highlighted, UIControlState::selected}) {
        btn->setBackgroundImage(background, state);
        btn->setTitle(title, state);
    }
    btn->setImage(image);
    btn->update();
}

void QNAddIdentityInfoVC::sheetCameraAlbumWithIsIdCardFront(bool isIdCardFront)
{
    QPointer<QNAddIdentityInfoVC> self(this);
    PZAlertController::sheetWithActions({QStringLiteral("拍照"), QStringLiteral("相册")}, QStringLiteral("取消"),
                                        [self, isIdCardFront](PZButton *, int index) {
                                            if (!self)
                                                return;
                                            if (index == 0)
                                                self->openCameraWithIsIdCardFront(isIdCardFront);
                                            else if (index == 1)
                                                self->openAlbumWithIsIdCardFront(isIdCardFront);
                                        });
}

void QNAddIdentityInfoVC::openCameraWithIsIdCardFront(bool isIdCardFront)
{
    PZCameraAlbumService::defoutConfiguration();
    PZPickerConfiguration &config = PZPickerConfiguration::shared();
    config.allowTakePhoto = true;
    config.allowSelectImage = true;
    config.allowRecordVideo = false;
    config.allowSelectVideo = false;
    config.bottomBtnsNormalBgColor = UIColor_PZ::brandColor(1);
    QPointer<QNAddIdentityInfoVC> self(this);
    auto *camera = new PZCameraPanel(window(), [self, isIdCardFront](const QImage &image, const QUrl &) {
        if (self && !image.isNull())
            self->uploadImageWithImage(image, isIdCardFront);
    });
    // The guide the card is lined up with, and which side it is.
    auto *guide = new QLabel(camera);
    guide->setObjectName(QStringLiteral("identityGuide"));
    guide->setPixmap(QPixmap::fromImage(identityPicture(isIdCardFront
                                                            ? QStringLiteral("qn_public_image_identityInfo_ portrait")
                                                            : QStringLiteral("qn_public_image_identityInfo_emblem"))));
    guide->setScaledContents(true);
    const QRect area = camera->rect();
    const QRect guideRect(area.center().x() - int(S::kGuideWidth) / 2, area.center().y() - int(S::kGuideHeight) / 2,
                          int(S::kGuideWidth), int(S::kGuideHeight));
    guide->setGeometry(guideRect);
    guide->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *side = new QLabel(isIdCardFront ? QStringLiteral("人像面") : QStringLiteral("国徽面"), camera);
    side->setObjectName(QStringLiteral("identitySide"));
    side->setAlignment(Qt::AlignCenter);
    side->setFont(UIFont_PZ::barndFont(18));
    QPalette palette = side->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    side->setPalette(palette);
    side->setGeometry(area.center().x() - 40, guideRect.top() - 50, 80, 25);
    side->setAttribute(Qt::WA_TransparentForMouseEvents);
    guide->show();
    side->show();
    guide->raise();
    side->raise();
}

void QNAddIdentityInfoVC::openAlbumWithIsIdCardFront(bool isIdCardFront)
{
    QPointer<QNAddIdentityInfoVC> self(this);
    PZCameraAlbumService::openAlbumWithSender(
        this, PZMediaType::image, 1, [self, isIdCardFront](const QList<QImage> &images, const QList<PZAsset> &, bool) {
            if (self && !images.isEmpty() && !images.constFirst().isNull())
                self->uploadImageWithImage(images.constFirst(), isIdCardFront);
        });
}

void QNAddIdentityInfoVC::uploadImageWithImage(const QImage &image, bool isIdCardFront)
{
    showLoading();
    QPointer<QNAddIdentityInfoVC> self(this);
    // The photo is encoded and sent from memory; no copy of it is written to disk.
    PZMediaCenterUpload::uploadImage(
        image, [](float) {},
        [self, image, isIdCardFront](const QString &url, const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            if (self->m_viewModel) {
                const auto record = self->m_viewModel->addIdentityInfoMode();
                (isIdCardFront ? record->idCardFrontUrl : record->idCardBackUrl) = url;
            }
            self->updateIdCardBackgroundImage(image, QImage(), isIdCardFront ? self->m_idCardFrontBtn : self->m_idCardBackBtn,
                                              QString());
            (isIdCardFront ? self->m_deleteIdCardFrontBtn : self->m_deleteIdCardBackBtn)->show();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->makeToastWithMessage(message);
        });
}

void QNAddIdentityInfoVC::saveIdCard()
{
    if (!m_viewModel)
        return;
    const auto record = m_viewModel->addIdentityInfoMode();
    record->idCardName = m_idCardNameTextField->text();
    record->idCardNumber = m_idCardNumberTextField->text();
    showLoading();
    QPointer<QNAddIdentityInfoVC> self(this);
    m_viewModel->saveIdCardFinish([self, record](bool success, const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        if (!message.isEmpty())
            self->makeToastWithMessage(message);
        if (!success)
            return;
        if (self->m_didAddIdentityInfoBlock)
            self->m_didAddIdentityInfoBlock(*record);
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
            nav->popViewControllerAnimated(true);
    });
}

#include "moc_QNAddIdentityInfoVC.cpp"
