/*
 * Asks for confirmation before a coupon is deleted and reports the choice through one of two
 * callbacks. The constructor loads the view at once, and viewDidLoad builds the background layer,
 * the box and its buttons. Both buttons go through closeThen, which copies the chosen callback,
 * closes the dialog and runs the copy at the end. placeBox lays out both layers after loading and
 * on every resize.
 */
#include "ECDeleteCouponsAlertViewController.h"

#include "ECCouponsPageStyle.h"
#include "QNStylePalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace cpStyle = ECCouponsPageStyle;
constexpr int kDeleteCouponsBoxInset = 40;
constexpr int kDeleteCouponsBoxHeight = 160;

QPushButton *deleteCouponsButton(const QString &title, const char *name, bool primary, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setFixedHeight(40);
    button->setFont(cpStyle::systemFont(15));
    button->setCursor(Qt::PointingHandCursor);
    const QColor face = primary ? cpStyle::hex(cpStyle::kCursorHex) : cpStyle::hex(cpStyle::kUnchosenButtonHex);
    // The object name is the selector, so it must be unique and valid as a style sheet id. The
    // radius of 20 is half the fixed height of 40, which gives fully round ends.
    button->setStyleSheet(QStringLiteral("QPushButton#%1 { background: %2; color: %3; border: none; border-radius: 20px; }")
                              .arg(button->objectName(), face.name(), cpStyle::hex(cpStyle::kBrightTextHex).name()));
    return button;
}
} // namespace

ECDeleteCouponsAlertViewController::ECDeleteCouponsAlertViewController(QWidget *parent)
    : ECBasePresentViewController(parent)
{
    // Virtual calls made during construction stop at this class, so a subclass's viewDidLoad would
    // not be reached from here.
    loadViewIfNeeded();
}

void ECDeleteCouponsAlertViewController::viewDidLoad()
{
    ECBasePresentViewController::viewDidLoad();
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("deleteCouponsBackground"));
    // Taps pass through this layer to the dialog beneath, so it does not swallow a tap made
    // outside the box.
    m_bgView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bgView->show();

    m_contentBgView = new QWidget(this);
    m_contentBgView->setObjectName(QStringLiteral("deleteCouponsBox"));
    m_contentBgView->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector confines the background and the rounded corners to the box; without it the
    // label and the buttons inside would inherit the rule.
    m_contentBgView->setStyleSheet(QStringLiteral("#deleteCouponsBox { background: %1; border-radius: 10px; }")
                                       .arg(cpStyle::hex(cpStyle::kDialogBoxHex).name()));
    auto *layout = new QVBoxLayout(m_contentBgView);
    layout->setContentsMargins(20, 30, 20, 20);
    layout->setSpacing(24);
    m_titleLabel = new QLabel(QStringLiteral("确定删除该优惠券吗？"), m_contentBgView);
    m_titleLabel->setObjectName(QStringLiteral("deleteCouponsTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(cpStyle::systemFont(16, true));
    cpStyle::setTextColor(m_titleLabel, cpStyle::hex(cpStyle::kEditableTextHex));
    // The stretch gives the question all the height the rest leaves: 160 - 30 - 20 for the
    // margins, - 40 for the buttons and - 24 for the spacing leaves 46.
    layout->addWidget(m_titleLabel, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(15);
    m_cancelButton = deleteCouponsButton(QStringLiteral("取消"), "deleteCouponsCancel", false, m_contentBgView);
    m_deleteButton = deleteCouponsButton(QStringLiteral("删除"), "deleteCouponsDelete", true, m_contentBgView);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_deleteButton);
    layout->addLayout(buttons);
    m_contentBgView->show();

    // A pointer to the member is passed, not its value, so the callback is looked up at the click.
    // Callers can therefore set it after construction, although the buttons are connected during
    // it.
    connect(m_cancelButton, &QPushButton::clicked, this,
            [this] { closeThen(&ECDeleteCouponsAlertViewController::onClickCancelButtonBlock); });
    connect(m_deleteButton, &QPushButton::clicked, this,
            [this] { closeThen(&ECDeleteCouponsAlertViewController::onClickDeleteButtonBlock); });
    placeBox();
}

void ECDeleteCouponsAlertViewController::closeThen(const std::function<void()> ECDeleteCouponsAlertViewController::*block)
{
    // A click while the dialog is not presented does nothing and its callback is not run.
    if (!isPresented())
        return;
    // The callback is taken now: the dialog is deleted once closed, and it runs after that.
    std::function<void()> callback = this->*block;
    // Only the copied callback is captured, never this, because the dialog may no longer exist
    // when the block runs.
    closeWithCompletion(false, [callback] {
        if (callback)
            callback();
    });
}

void ECDeleteCouponsAlertViewController::resizeEvent(QResizeEvent *event)
{
    ECBasePresentViewController::resizeEvent(event);
    placeBox();
}

void ECDeleteCouponsAlertViewController::placeBox()
{
    // A resize can come before viewDidLoad. The box is created after the background, so testing
    // the box covers both.
    if (!m_contentBgView)
        return;
    m_bgView->setGeometry(rect());
    const int w = qMax(0, width() - 2 * kDeleteCouponsBoxInset);
    // In a window of 375 by 667 the box is 375 - 80 = 295 wide and starts at y = (667 - 160) / 2 =
    // 253.
    m_contentBgView->setGeometry(kDeleteCouponsBoxInset, (height() - kDeleteCouponsBoxHeight) / 2, w,
                                 kDeleteCouponsBoxHeight);
    m_contentBgView->raise();
}

#include "moc_ECDeleteCouponsAlertViewController.cpp"
