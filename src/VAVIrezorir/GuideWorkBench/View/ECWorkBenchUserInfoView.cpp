#include "ECWorkBenchUserInfoView.h"

#include "ECGuideWorkBenchStyle.h"
#include "ECGuideWorkBenchViewModel.h"
#include "ECMenuView.h"
#include "PZImageView.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "UIImageView_QNExtension.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kUserInfoBarHeight = 44;
constexpr int kUserInfoAvatar = 30;
} // namespace

ECWorkBenchUserInfoView::ECWorkBenchUserInfoView(QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    setObjectName(QStringLiteral("guiderInfoView"));
    setAttribute(Qt::WA_StyledBackground);
    m_avatarView = new PZImageView(this);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setFont(semibold(15));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_storeLabel = new QLabel(this);
    m_storeLabel->setFont(regular(11));
    m_storeLabel->setTextFormat(Qt::PlainText);
    m_switchStoreButton = new QPushButton(QStringLiteral("切换"), this);
    m_switchStoreButton->setFont(regular(12));
    connect(m_switchStoreButton, &QPushButton::clicked, this, [this] {
        if (m_subBtnActionBlock)
            m_subBtnActionBlock(0);
    });
    m_quickEntryButton = new QPushButton(this);
    m_quickEntryButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECGuide_WB_QuickEntry_Icon")))));
    m_quickEntryButton->setIconSize(QSize(22, 22));
    connect(m_quickEntryButton, &QPushButton::clicked, this, &ECWorkBenchUserInfoView::showQuickEntries);
    m_redPoint = new QWidget(m_quickEntryButton);
    m_redPoint->setAttribute(Qt::WA_StyledBackground);
    m_redPoint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_redPoint->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(css(theme("kAssist_red"))));
    m_redPoint->hide();
    applyLook();
    resize(int(QNScreen::mainScreenWidth()), headerHeight());
    layoutHeader();
}

ECWorkBenchUserInfoView::~ECWorkBenchUserInfoView()
{
    if (m_menuView)
        m_menuView->hiddenMenu();
}

int ECWorkBenchUserInfoView::statusBarHeight()
{
    // No status bar on the desktop: it counts as a hidden one does on the phones.
    return PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
}

int ECWorkBenchUserInfoView::headerHeight()
{
    return statusBarHeight() + kUserInfoBarHeight;
}

QString ECWorkBenchUserInfoView::nameText(const QString &jobNumber, const QString &guiderName)
{
    if (jobNumber.trimmed().isEmpty())
        return guiderName;
    return jobNumber + QStringLiteral(" · ") + guiderName;
}

void ECWorkBenchUserInfoView::setDataPerformanceModel(const ECGuideWorkBenchDataPerformanceModel &model)
{
    m_nameLabel->setText(nameText(model.jobNumber, model.guiderName));
    m_storeLabel->setText(model.storeName);
    UIImageView_QNExtension::qn_setImageWithURLString(m_avatarView, model.avatarUrl);
    layoutHeader();
}

void ECWorkBenchUserInfoView::setIsHighlighted(bool highlighted)
{
    if (m_isHighlighted == highlighted)
        return;
    m_isHighlighted = highlighted;
    applyLook();
}

void ECWorkBenchUserInfoView::setIsShowRedPoint(bool show)
{
    m_isShowRedPoint = show;
    m_redPoint->setVisible(show);
}

void ECWorkBenchUserInfoView::applyLook()
{
    using namespace ECGuideWorkBenchStyle;
    const QString background = m_isHighlighted ? QStringLiteral("white") : css(kBlueHeader);
    const QString text = m_isHighlighted ? css(theme("kMain_four")) : QStringLiteral("white");
    setStyleSheet(QStringLiteral("#guiderInfoView { background: %1; } QLabel { color: %2; background: transparent; }"
                                 " QPushButton { color: %2; background: transparent; border: 1px solid %2;"
                                 " border-radius: 10px; }")
                      .arg(background, text));
    m_quickEntryButton->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
}

void ECWorkBenchUserInfoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutHeader();
}

void ECWorkBenchUserInfoView::layoutHeader()
{
    const int top = statusBarHeight();
    const int mid = top + kUserInfoBarHeight / 2;
    m_avatarView->setGeometry(10, mid - kUserInfoAvatar / 2, kUserInfoAvatar, kUserInfoAvatar);
    const int textLeft = 10 + kUserInfoAvatar + 8;
    const int right = width() - 10 - 30;
    m_quickEntryButton->setGeometry(width() - 10 - 30, mid - 15, 30, 30);
    m_redPoint->setGeometry(22, 4, 6, 6);
    m_switchStoreButton->setGeometry(right - 8 - 44, mid - 10, 44, 20);
    const int textWidth = qMax(0, m_switchStoreButton->x() - 8 - textLeft);
    m_nameLabel->setGeometry(textLeft, mid - 19, textWidth, 20);
    m_storeLabel->setGeometry(textLeft, mid + 2, textWidth, 16);
}

void ECWorkBenchUserInfoView::showQuickEntries()
{
    if (m_menuView && m_menuView->isShowed()) {
        m_menuView->hiddenMenu();
        return;
    }
    // A new menu each time: the rights and the red point may have changed, and its size with them.
    delete m_menuView.data();
    const QList<ECMenuModel> entries = ECGuideWorkBenchViewModel::quickEntryDataList(m_isShowRedPoint);
    const int menuWidth = 130;
    const int menuHeight = 50 * int(entries.size()) + 5;
    const QRect frame(int(QNScreen::mainScreenWidth()) - 10 - menuWidth, headerHeight() - 10, menuWidth, menuHeight);
    m_menuView = ECMenuView::createMenuWithFrame(frame, entries, this);
    QPointer<ECWorkBenchUserInfoView> self(this);
    m_menuView->setMenuItemActionBlock([self](const ECMenuModel &model) {
        if (self && self->m_subBtnActionBlock)
            self->m_subBtnActionBlock(model.ecMenuType);
    });
    m_menuView->showMenu();
}
