/*
 * Builds the form for an order's receiver details and ID card, fills it from the values handed to
 * the page, checks the input and submits it. The values have to be set before viewDidLoad, which
 * reads them once. A picked region goes straight into the view model, while typed texts stay in
 * their fields until configEdit has checked them and copies them over. After a successful update
 * the order list and detail pages are told to refresh and this page is popped. Network and picker
 * callbacks hold the page weakly, so an answer that arrives after it has closed does nothing.
 */
#include "ECOrderEditIDCartController.h"

#include "QNTextBaseline.h"

#include "ECTSPublicStyle.h"
#include "QNGeneralButtonsModel.h"
#include "QNGeneralButtonsView.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNSelectReceiveAddressController.h"
#include "QNString.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"
#include "WBPhoto.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr int kEICRowHeight = 50;
constexpr int kEICTitleWidth = 90;
constexpr int kEICPhotoWidth = 150;
constexpr int kEICPhotoHeight = 95;
constexpr int kEICFooterHeight = 60;

// A field whose length is limited where the edit happens: typed, pasted or composed text
// replaces the selection (or goes in at the cursor), and only the inserted text is cut to fit.
class EICLimitedLineEdit : public QLineEdit
{
public:
    // `refused` runs after an edit that had to be cut, once the field already shows the shortened
    // text. It may be empty.
    EICLimitedLineEdit(int limit, std::function<void()> refused, QWidget *parent)
        : QLineEdit(parent), m_limit(limit), m_refused(std::move(refused))
    {
    }

protected:
    // Takes over the two ways a key press puts text in, pasting and printable characters.
    // Deleting, moving the cursor and other shortcuts stay with QLineEdit.
    void keyPressEvent(QKeyEvent *event) override
    {
        // Tested before the printable check, which turns away keys with Ctrl or Meta held; a paste
        // would otherwise reach QLineEdit's own handling, which does not know m_limit.
        if (event->matches(QKeySequence::Paste)) {
            insertLimited(QGuiApplication::clipboard()->text());
            event->accept();
            return;
        }
        const QString text = event->text();
        // Enter, Backspace and the like can carry control characters as their text, so a non-empty
        // text is not enough; the first character has to be printable. With Ctrl, Alt or Meta held
        // the key is a shortcut, not input.
        const bool printable = !text.isEmpty() && text.at(0).isPrint()
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (printable) {
            insertLimited(text);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent *event) override
    {
        // Only a finished commit is taken over. While composition goes on, or when the input
        // method replaces text around the cursor, QLineEdit has to handle the event itself to keep
        // its composition state right.
        if (!event->commitString().isEmpty() && event->preeditString().isEmpty() && event->replacementLength() == 0) {
            insertLimited(event->commitString());
            event->accept();
            return;
        }
        QLineEdit::inputMethodEvent(event);
    }

private:
    void insertLimited(const QString &inserted)
    {
        // The cursor may stand at either end of a selection, so the start is asked for explicitly.
        // The selected length is passed on because those characters make room: a full field of 50
        // with 3 selected can take 3 new ones.
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const int removed = hasSelectedText() ? int(selectedText().size()) : 0;
        const ECOrderEditIDCartViewModel::LimitedEdit edit =
            ECOrderEditIDCartViewModel::limitedEdit(text(), start, removed, inserted, m_limit);
        if (!edit.refused) {
            // insert() replaces the selection itself and keeps the undo history, which setText()
            // would clear. That is why text that fits goes this way.
            insert(inserted);
            return;
        }
        setText(edit.text);
        // Has to follow setText(), which moves the cursor to the end of the text.
        setCursorPosition(edit.cursor);
        if (m_refused)
            m_refused();
    }

    int m_limit;
    std::function<void()> m_refused;
};

// Builds one caption-and-field row of fixed height. The field may come without a parent; it is
// reparented to the row, which owns it from then on. `name` becomes the row's object name.
QWidget *eicRow(QWidget *parent, const QString &title, QWidget *field, const char *name)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    row->setFixedHeight(kEICRowHeight);
    row->setAutoFillBackground(true);
    // Its own role: a row inside a button would otherwise fill with the button's colour.
    row->setBackgroundRole(QPalette::Window);
    QPalette pal = row->palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    row->setPalette(pal);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(15, 0, 15, 0);
    auto *caption = new QLabel(title, row);
    caption->setFixedWidth(kEICTitleWidth);
    caption->setFont(ECTSPublicStyle::systemFont(15));
    ECTSPublicStyle::setTextColor(caption, ECTSPublicStyle::theme("kMain_two"));
    layout->addWidget(caption);
    field->setParent(row);
    layout->addWidget(field, 1);
    // The value on its title's line: the field takes the row's height and its text the title's
    // baseline.
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        // A line edit's own vertical policy is fixed, which would hold it at its natural height
        // instead of letting it fill the row.
        edit->setSizePolicy(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QNTextBaseline::keepAligned(edit, caption);
    }
    return row;
}

// Returns the field it was given, so that creating, naming and storing a field fit in one
// expression. Ownership is settled later, in eicRow.
QLineEdit *eicField(QLineEdit *field, const QString &placeholder, const char *name)
{
    field->setObjectName(QString::fromLatin1(name));
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    field->setFont(ECTSPublicStyle::systemFont(15));
    return field;
}
} // namespace

ECOrderEditIDCartController::ECOrderEditIDCartController(QWidget *parent)
    : QNBaseViewController(parent)
{
    // ID-card photos are personal data: kept in memory only, never in the disk image cache.
    m_photoLoader = new QNImageLoader(QString(), this);
}

ECOrderEditIDCartController::~ECOrderEditIDCartController() = default;

// Made on first use and bound to this page. The page keeps ownership, so callers must not delete
// the pointer they get.
ECOrderEditIDCartViewModel *ECOrderEditIDCartController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderEditIDCartViewModel>(this);
    return m_viewModel.get();
}

// The sheet is made the first time the region row is tapped and used again afterwards. It is a
// child of the page, and a chosen region comes back through loadSelectAreatDataUI.
QNSelectReceiveAddressController *ECOrderEditIDCartController::selectArea()
{
    if (!m_selectArea) {
        auto *sheet = new QNSelectReceiveAddressController(this);
        sheet->setShowCountry(false);
        sheet->setAreasType(1);
        QPointer<ECOrderEditIDCartController> self(this);
        sheet->setSelectAreasClose([self](const QNSTAreaModel &area) {
            if (self)
                self->loadSelectAreatDataUI(area);
        });
        m_selectArea = sheet;
    }
    return m_selectArea;
}

void ECOrderEditIDCartController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("修改收货信息"));
    viewModel()->orderNo = orderNo;
    // The fields exist only from here on. The lines below write into them without a null check, so
    // nothing that touches a field may move above this call.
    setUpUI();
    // The ID section shows when isHaiTao is set or a number was handed in. With neither it stays
    // hidden, and configEdit then skips its check and sends an empty number.
    m_IDCartBGView->setVisible(isHaiTao || !idCardNo.isEmpty());
    m_IDcartTextField->setText(idCardNo);
    m_userNameTextField->setText(receiverName);
    m_phoneTextField->setText(receiverMobile);
    m_postcodeTextField->setText(receiverZip);
    // The region and the detailed address start empty: they are picked and typed each time.
    loadPhoto(m_IDCartZImageView, frontImg, QStringLiteral("EC_upload_idnumber_positive"));
    loadPhoto(m_IDCartFImageView, behindImg, QStringLiteral("EC_upload_idnumber_other_side"));
    addFooterBtn();
    // The check in validateIdentityCard looks at the view model's copies, so an order that came
    // with both photos passes without a new upload.
    viewModel()->frontImg = frontImg;
    viewModel()->behindImg = behindImg;
}

// Builds the whole form once; the order of the addWidget calls is the order on screen. It only
// creates widgets and connections, and viewDidLoad fills in the values.
void ECOrderEditIDCartController::setUpUI()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kAssistSexId));
    setPalette(pal);
    setAutoFillBackground(true);

    // The form has its own container, so that layoutFooter can end it above the confirm button
    // without touching the rows.
    m_content = new QWidget(this);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 10, 0, 0);
    // The gap of one pixel lets the page's background show between the white rows, which makes the
    // dividing lines.
    column->setSpacing(1);

    // The ID-card section: number and both photos.
    m_IDCartBGView = new QWidget(m_content);
    m_IDCartBGView->setObjectName(QStringLiteral("IDCartBGView"));
    auto *idColumn = new QVBoxLayout(m_IDCartBGView);
    idColumn->setContentsMargins(0, 0, 0, 10);
    idColumn->setSpacing(1);
    m_IDcartTextField = eicField(new QLineEdit, QStringLiteral("请输入收货人身份证号码"), "IDcartTextField");
    idColumn->addWidget(eicRow(m_IDCartBGView, QStringLiteral("身份证号"), m_IDcartTextField, "idCardRow"));
    auto *photos = new QWidget(m_IDCartBGView);
    photos->setAutoFillBackground(true);
    QPalette white = photos->palette();
    white.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    photos->setPalette(white);
    auto *photoRow = new QHBoxLayout(photos);
    photoRow->setContentsMargins(15, 10, 15, 10);
    // Makes one photo button with its picture label and writes both into the members passed by
    // reference. The label covers the whole button, so it has to let mouse events through or the
    // button would never see a click.
    const auto makePhoto = [this, photos, photoRow](int tag, const char *name, QLabel *&view, QPushButton *&control) {
        control = new QPushButton(photos);
        control->setObjectName(QString::fromLatin1(name) + QStringLiteral("Control"));
        // imageIDCartAction reads this tag to tell the front of the card from the back.
        control->setProperty("tag", tag);
        control->setFixedSize(kEICPhotoWidth, kEICPhotoHeight);
        control->setFlat(true);
        control->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
        view = new QLabel(control);
        view->setObjectName(QString::fromLatin1(name));
        view->setGeometry(0, 0, kEICPhotoWidth, kEICPhotoHeight);
        view->setScaledContents(true);
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        photoRow->addWidget(control);
        connect(control, &QPushButton::clicked, this, [this, control] { imageIDCartAction(control); });
    };
    makePhoto(kFrontTag, "IDCartZImageView", m_IDCartZImageView, m_frontControl);
    photoRow->addStretch(1);
    makePhoto(kBackTag, "IDCartFImageView", m_IDCartFImageView, m_backControl);
    idColumn->addWidget(photos);
    column->addWidget(m_IDCartBGView);

    m_userNameTextField = eicField(new QLineEdit, QStringLiteral("请输入收货人姓名"), "userNameTextField");
    m_nameRow = eicRow(m_content, QStringLiteral("收货人"), m_userNameTextField, "nameRow");
    column->addWidget(m_nameRow);
    m_phoneTextField = eicField(new QLineEdit, QStringLiteral("请输入手机号码"), "phoneTextField");
    column->addWidget(eicRow(m_content, QStringLiteral("手机号码"), m_phoneTextField, "phoneRow"));

    m_areaRow = new QPushButton(m_content);
    m_areaRow->setObjectName(QStringLiteral("areaRow"));
    m_areaRow->setFixedHeight(kEICRowHeight);
    m_areaRow->setFlat(true);
    // Only the button itself is see-through: its row keeps its own background.
    m_areaRow->setStyleSheet(QStringLiteral("QPushButton#areaRow{background:transparent;border:none;}"));
    m_areLabel = new QLabel(QStringLiteral("请选择省/市/区"));
    m_areLabel->setObjectName(QStringLiteral("areLabel"));
    m_areLabel->setFont(ECTSPublicStyle::systemFont(15));
    // The hint colour marks the text as a prompt; loadSelectAreatDataUI changes it to the main
    // text colour once a region is picked.
    ECTSPublicStyle::setTextColor(m_areLabel, ECTSPublicStyle::theme(ECTSPublicStyle::kMainFourId));
    m_areLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget *areaRowView = eicRow(m_content, QStringLiteral("所在地区"), m_areLabel, "areaLabelRow");
    // Both the label and this row let the mouse through, so a tap anywhere on the line reaches the
    // button around them.
    areaRowView->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *areaLayout = new QHBoxLayout(m_areaRow);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    // eicRow made the row a child of m_content; it belongs inside the button, so that the two move
    // and resize together.
    areaRowView->setParent(m_areaRow);
    areaLayout->addWidget(areaRowView);
    column->addWidget(m_areaRow);
    connect(m_areaRow, &QPushButton::clicked, this, [this] { btnAction(); });

    QPointer<ECOrderEditIDCartController> self(this);
    // The field is made without a parent, and eicRow takes it over. The refusal callback holds the
    // page weakly and only shows the message; the cutting has already been done by the field.
    m_areDetailTextField = eicField(new EICLimitedLineEdit(kAddressLimit,
                                                           [self] {
                                                               if (self)
                                                                   self->toast(1, QStringLiteral("最多 50 个字"));
                                                           },
                                                           nullptr),
                                    QStringLiteral("请输入详细地址"), "areDetailTextField");
    m_addressRow = eicRow(m_content, QStringLiteral("详细地址"), m_areDetailTextField, "addressRow");
    column->addWidget(m_addressRow);
    m_postcodeTextField = eicField(new EICLimitedLineEdit(kPostcodeLimit,
                                                          [self] {
                                                              if (self)
                                                                  self->toast(1, QStringLiteral("最多 10 个字"));
                                                          },
                                                          nullptr),
                                   QStringLiteral("请输入邮政编码"), "postcodeTextField");
    column->addWidget(eicRow(m_content, QStringLiteral("邮政编码"), m_postcodeTextField, "postcodeRow"));
    // Takes up the spare height, so that the rows stay together at the top.
    column->addStretch(1);
}

// Puts the confirm button on the page itself, not in m_content, so it stays at the bottom. A tap
// leads to configEdit.
void ECOrderEditIDCartController::addFooterBtn()
{
    QNGeneralButtonsModel model;
    model.title = QStringLiteral("确定");
    model.generalButtonType = 1;
    model.font = ECTSPublicStyle::systemFont(18);
    m_footer = QNGeneralButtonsView::buttonsViewWithFrame(QRect(0, 0, width(), kEICFooterHeight), 0, {model});
    m_footer->addSuperView(this);
    QPointer<ECOrderEditIDCartController> self(this);
    m_footer->setActionBlock([self](qint64, const QNGeneralButtonsModel &) {
        if (self)
            self->configEdit();
    });
    // Needed because any earlier resize laid the form out without the bar; now that m_footer
    // exists, the form has to be shortened to end above it.
    layoutFooter();
}

void ECOrderEditIDCartController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutFooter();
}

void ECOrderEditIDCartController::layoutFooter()
{
    // A resize can arrive before setUpUI has made the container.
    if (!m_content)
        return;
    int footerTop = height();
    if (m_footer) {
        // The bar sits on its background panel, which addSuperView put at the bottom.
        QWidget *panel = m_footer->parentWidget() != this ? m_footer->parentWidget() : nullptr;
        // Without a panel the bar's own height is taken off: a page 600 high leaves 540 for the
        // form.
        footerTop = panel ? panel->y() : height() - kEICFooterHeight;
    }
    // On a page lower than the bar the difference would be negative; it is held at zero.
    m_content->setGeometry(0, 0, width(), qMax(0, footerTop));
}

// The placeholder goes in first and simply stays when there is no url or when the loaded image is
// null. The label is held weakly, because the picture may arrive after it is gone.
void ECOrderEditIDCartController::loadPhoto(QLabel *view, const QString &url, const QString &placeholder)
{
    view->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(placeholder)));
    if (url.isEmpty())
        return;
    QPointer<QLabel> target(view);
    m_photoLoader->load(QUrl(url), view, [target](const QImage &image, const QString &) {
        if (target && !image.isNull())
            target->setPixmap(QPixmap::fromImage(image));
    });
}

void ECOrderEditIDCartController::toast(int type, const QString &message)
{
    QNSVP::showSVPWithType(type, message, kToastSeconds, true, {});
}

void ECOrderEditIDCartController::resignTextField()
{
    for (QLineEdit *field : {m_IDcartTextField, m_userNameTextField, m_phoneTextField, m_areDetailTextField})
        if (field)
            field->clearFocus();
}

void ECOrderEditIDCartController::btnAction()
{
    resignTextField();
    selectArea()->show(this);
}

void ECOrderEditIDCartController::loadSelectAreatDataUI(const QNSTAreaModel &area)
{
    // configEdit reads the region from the view model, not from the label, so this line is what
    // makes the choice count.
    viewModel()->stAreaModel = area;
    const auto name = [](const std::optional<QNAreaModel> &node) { return node ? node->name : QString(); };
    // A level that was not chosen leaves its place empty: province A and district C without a city
    // read "A//C". A street, when there is one, is added as a fourth part, "A/B/C/D".
    QString text = QStringLiteral("%1/%2/%3").arg(name(area.stprovinceModel), name(area.stcityModel),
                                                  name(area.stdistrictModel));
    if (area.ststreedModel)
        text = QStringLiteral("%1/%2").arg(text, area.ststreedModel->name);
    m_areLabel->setText(text);
    ECTSPublicStyle::setTextColor(m_areLabel, ECTSPublicStyle::theme("kMain_two"));
}

void ECOrderEditIDCartController::imageIDCartAction(QPushButton *control)
{
    // Anything but the front tag counts as the back, a null control included.
    const bool front = control && control->property("tag").toInt() == kFrontTag;
    // 0 is the front and 1 the back. It has to be set before the picker opens, because the later
    // upload call passes only the image and not its side.
    viewModel()->idCartType = front ? 0 : 1;
    choosePhoto(front ? m_IDCartZImageView : m_IDCartFImageView);
}

// Lets the user pick a photo and passes it on to the upload. Picking takes time, so both the page
// and the label are held weakly and may be gone when the photo arrives.
void ECOrderEditIDCartController::choosePhoto(QLabel *imageView)
{
    QPointer<ECOrderEditIDCartController> self(this);
    QPointer<QLabel> target(imageView);
    viewModel()->showChoosePhotoActionSheetPhotoBlock(this, [self, target](const WBPhoto &photo) {
        // A null image means there is nothing to send, so neither the loading indicator nor an
        // upload is started.
        if (!self || photo.originalImage.isNull())
            return;
        self->requsetUpLoadImage(photo.originalImage, photo.referenceURL, target);
    });
}

// Uploads the image and shows it only once the upload has succeeded; after a failure the former
// picture or the placeholder is still there. The picture shown is the local image, not one loaded
// back from the server. The url argument is not used.
void ECOrderEditIDCartController::requsetUpLoadImage(const QImage &image, const QString &, QLabel *imageView)
{
    // Both callbacks below hide the indicator again; a new way out of this method has to do the
    // same.
    showLoading();
    QPointer<ECOrderEditIDCartController> self(this);
    QPointer<QLabel> target(imageView);
    viewModel()->requesetUploadImage(
        image,
        [self, target, image](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            if (target)
                target->setPixmap(QPixmap::fromImage(image));
        },
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            self->toast(2, QStringLiteral("上传失败"));
        });
}

// The common end of a failed check: shakes the row concerned, keeps it in m_lastShaken and shows
// the message. The caller still has to return by itself.
void ECOrderEditIDCartController::fail(QWidget *row, const QString &message)
{
    m_lastShaken = row;
    UIView_Extension::shake(row);
    toast(2, message);
}

// Two sets of rules apply. Without isHaiTao the number is optional and only checked when something
// is entered, and the photos are not looked at. With isHaiTao the number has to pass and both
// photos have to be there. Each failure has already been reported through fail() when this returns
// false.
bool ECOrderEditIDCartController::validateIdentityCard()
{
    const QString number = m_IDcartTextField->text();
    if (!isHaiTao) {
        if (number.isEmpty() || QNString::validateIdentityCard(number))
            return true;
        fail(m_IDCartBGView, QStringLiteral("身份证号码有误，请重新输入"));
        return false;
    }
    if (!QNString::validateIdentityCard(number)) {
        fail(m_IDCartBGView, QStringLiteral("身份证号码有误，请重新输入"));
        return false;
    }
    // One missing side is enough to fail. The urls are the view model's, which start out as the
    // ones handed to the page.
    if (viewModel()->frontImg.isEmpty() || viewModel()->behindImg.isEmpty()) {
        fail(m_IDCartBGView, QStringLiteral("身份证照片，请重新选择"));
        return false;
    }
    return true;
}

// Checks the form from top to bottom and stops at the first problem, so the user sees one message
// and one shaken row at a time. The typed texts reach the view model only after the last check has
// passed, and then the update is sent.
void ECOrderEditIDCartController::configEdit()
{
    resignTextField();
    // A hidden section sends an empty number and is not checked.
    if (m_IDCartBGView->isVisibleTo(this) && !validateIdentityCard())
        return;
    if (m_userNameTextField->text().isEmpty()) {
        fail(m_nameRow, QStringLiteral("请输入联系人姓名"));
        return;
    }
    // A region has to be chosen down to the district, while the street is optional. As the region
    // starts empty on each visit, it has to be picked again even when only the name changes.
    if (!viewModel()->stAreaModel || !viewModel()->stAreaModel->stdistrictModel) {
        fail(m_areaRow, QStringLiteral("请选择地址"));
        return;
    }
    if (m_areDetailTextField->text().isEmpty()) {
        fail(m_addressRow, QStringLiteral("请输入详细地址"));
        return;
    }
    ECOrderEditIDCartViewModel *vm = viewModel();
    // isVisibleTo(this) asks whether the section itself is hidden within the page, whether or not
    // the page is on screen. The check above uses the same test, so a number is sent exactly when
    // it was checked.
    vm->IDcart = m_IDCartBGView->isVisibleTo(this) ? m_IDcartTextField->text() : QString();
    vm->receiverName = m_userNameTextField->text();
    vm->receiverMobile = m_phoneTextField->text();
    vm->detailAddress = m_areDetailTextField->text();
    vm->postcode = m_postcodeTextField->text();
    // Comes after the last early return, so the failed checks have no indicator to hide.
    showLoading();
    QPointer<ECOrderEditIDCartController> self(this);
    vm->updateReceiverInfoSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->toast(2, message);
            // Leaves the page, so it comes last, after the indicator is hidden and the message
            // shown.
            self->upDateDetail_ListVC();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->toast(2, message);
        });
}

// Tells the order list and order detail pages that this order has changed. filterType and orderNo
// go in only when they hold something, while indexPath is sent every time. The receivers are named
// by their class names as text, so renaming either class means changing it here too.
void ECOrderEditIDCartController::refreshOrderList()
{
    QVariantMap params;
    if (filterType.isValid() && !filterType.isNull())
        params.insert(QStringLiteral("filterType"), filterType);
    params.insert(QStringLiteral("indexPath"), QVariant::fromValue(indexPath));
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController")}, params);
}

void ECOrderEditIDCartController::upDateDetail_ListVC()
{
    // The refresh is sent while this page is still in the navigation stack; popping comes second.
    refreshOrderList();
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

// Reads the hand-off values by key into Args, whose members are optional, so setArgs can tell a
// value that is absent from one that is empty. The keys have to match those the calling page uses.
// `taken` may be null; otherwise it receives the map's record of the keys that were taken.
ECOrderEditIDCartController::Args ECOrderEditIDCartController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("isHaiTao", args.isHaiTao);
    map.take("orderNo", args.orderNo);
    map.take("receiverName", args.receiverName);
    map.take("receiverMobile", args.receiverMobile);
    map.take("idCardNo", args.idCardNo);
    map.take("receiverZip", args.receiverZip);
    map.take("frontImg", args.frontImg);
    map.take("behindImg", args.behindImg);
    map.take("indexPath", args.indexPath);
    map.take("filterType", args.filterType);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderEditIDCartController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Overwrites only the fields whose value is present; the others keep what they had. An empty text
// that is present does replace the old one. Has an effect on the form only when called before
// viewDidLoad.
void ECOrderEditIDCartController::setArgs(const Args &args)
{
    if (args.behindImg)
        behindImg = *args.behindImg;
    if (args.filterType)
        filterType = *args.filterType;
    if (args.frontImg)
        frontImg = *args.frontImg;
    if (args.idCardNo)
        idCardNo = *args.idCardNo;
    if (args.indexPath)
        indexPath = *args.indexPath;
    // Tests presence, not truth: a false that was handed over is stored as well.
    if (args.isHaiTao)
        isHaiTao = *args.isHaiTao;
    if (args.orderNo)
        orderNo = *args.orderNo;
    if (args.receiverMobile)
        receiverMobile = *args.receiverMobile;
    if (args.receiverName)
        receiverName = *args.receiverName;
    if (args.receiverZip)
        receiverZip = *args.receiverZip;
}

#include "moc_ECOrderEditIDCartController.cpp"
