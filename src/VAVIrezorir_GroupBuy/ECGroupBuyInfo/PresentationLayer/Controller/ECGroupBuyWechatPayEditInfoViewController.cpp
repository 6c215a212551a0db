/*
 * Runs the search for a WeChat account by phone number in a dim layer over the app's window.
 * show() opens the phone search, search() hands the number to the view model, and the answer opens
 * either the account list or the nothing-found notice. Each step goes through layOver(), which
 * closes the pop-up before it, so one at most is open. The chosen account leaves through
 * callBackBlock together with the phone last searched, both held in members between the steps.
 */
#include "ECGroupBuyWechatPayEditInfoViewController.h"

#include "ECGroupBuyWechatInfoViews.h"
#include "ECGroupBuyWechatPayEditViewModel.h"
#include "QNCommonTool.h"
#include "QNSVP.h"
#include "QNString.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLineEdit>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

ECGroupBuyWechatPayEditInfoViewController::ECGroupBuyWechatPayEditInfoViewController(QWidget *parent) : QWidget(parent)
{
    // A plain QWidget subclass paints a style sheet background only with this attribute. The rule
    // is bound to the object name so that the pop-ups inside do not inherit the dim colour.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("wechatPayEditLayer"));
    setStyleSheet(QStringLiteral("#wechatPayEditLayer { background: rgba(0, 0, 0, 128); }"));
    QWidget::hide();
}

// Defaulted where the view model's type is complete, which its unique_ptr needs for deletion.
ECGroupBuyWechatPayEditInfoViewController::~ECGroupBuyWechatPayEditInfoViewController() = default;

ECGroupBuyWechatPayEditViewModel *ECGroupBuyWechatPayEditInfoViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = std::make_unique<ECGroupBuyWechatPayEditViewModel>();
    return m_viewModel.get();
}

void ECGroupBuyWechatPayEditInfoViewController::show()
{
    showSearchPhoneNum();
}

// Closes what is open, then moves the layer onto the key window. False means there is no window:
// the former pop-up is already gone, and the caller must not create a new one.
bool ECGroupBuyWechatPayEditInfoViewController::layOver()
{
    hiddenSelf();
    // Only ever inside the app's window, never a window of its own.
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return false;
    // setParent() hides a widget, so show() has to come after it.
    setParent(window);
    setGeometry(window->rect());
    QWidget::show();
    raise();
    return true;
}

void ECGroupBuyWechatPayEditInfoViewController::showSearchPhoneNum()
{
    if (!layOver())
        return;
    m_search = new ECGroupBuySearchWechatInfoView(this);
    QPointer<ECGroupBuyWechatPayEditInfoViewController> self(this);
    m_search->callBackBlock = [self](const QString &text) {
        if (self)
            self->search(text);
    };
    m_search->cancleBlock = [self] {
        if (self)
            self->hiddenSelf();
    };
    // The layer is already visible, and Qt does not show a child added later by itself, so the
    // pop-up is placed and then shown explicitly.
    placePopUps();
    m_search->show();
    m_search->phoneNumField()->setFocus();
}

void ECGroupBuyWechatPayEditInfoViewController::search(const QString &text)
{
    if (QNString::isEmpty(text)) {
        QNSVP::showSVPWithType(1, QStringLiteral("请输入正确的手机号"), 2, false, nullptr);
        return;
    }
    // The search stays open and "下一步" can be tapped again: each tap asks anew, and only the
    // newest lookup's answer is shown.
    m_phone = text;
    QPointer<ECGroupBuyWechatPayEditInfoViewController> self(this);
    viewModel()->groupBuyGetWechatInFoListByPhone(
        text,
        [self](const QList<ECGroupWechatInfoModel> &accounts) {
            if (!self)
                return;
            if (accounts.isEmpty()) {
                self->showNoneWechatInfo();
                return;
            }
            // Stored before the list opens, because the list's height and the tapped position are
            // both taken from this member.
            self->m_accounts = accounts;
            self->showWechatInfoList(self->m_accounts);
        },
        [](const QString &) {
            // The message was shown; the search stays with the typed number to retry or cancel.
        });
}

void ECGroupBuyWechatPayEditInfoViewController::showNoneWechatInfo()
{
    if (!layOver())
        return;
    m_none = new ECGroupBuyNoneWechatInfoView(this);
    QPointer<ECGroupBuyWechatPayEditInfoViewController> self(this);
    m_none->cancleBlock = [self] {
        if (self)
            self->hiddenSelf();
    };
    placePopUps();
    m_none->show();
}

// m_accounts must already hold the same accounts as the argument: the argument fills the list,
// while the callback and placePopUps() read the member.
void ECGroupBuyWechatPayEditInfoViewController::showWechatInfoList(const QList<ECGroupWechatInfoModel> &accounts)
{
    if (!layOver())
        return;
    m_list = new ECGroupBuyWechatInfoListView(this);
    m_list->setWechatInfoList(accounts);
    QPointer<ECGroupBuyWechatPayEditInfoViewController> self(this);
    m_list->callBackBlock = [self](int position) {
        if (!self)
            return;
        if (position >= 0 && position < self->m_accounts.size() && self->callBackBlock) {
            // A copy: the caller may drop this flow from inside.
            const auto heard = self->callBackBlock;
            // Phone and account are copied out before the flow closes, and nothing of the flow is
            // touched after the call, since it may no longer exist.
            const QString phone = self->m_phone;
            const ECGroupWechatInfoModel account = self->m_accounts.at(position);
            self->hiddenSelf();
            heard(phone, account);
            return;
        }
        // A position outside the list, or no listener, just closes the flow.
        self->hiddenSelf();
    };
    m_list->cancleBlock = [self] {
        if (self)
            self->hiddenSelf();
    };
    placePopUps();
    m_list->show();
}

// Often called from a block owned by the very pop-up it closes, so the pop-up is hidden now and
// deleted later, once its own code has returned. The pointers are cleared at once, so neither
// placePopUps() nor the accessors meet a pop-up that is about to go.
void ECGroupBuyWechatPayEditInfoViewController::hiddenSelf()
{
    // A lookup on its way is not tied to the pop-ups: its answer, even after "取消", still opens
    // the list or the notice (it dies only with this flow).
    for (QWidget *popUp : {static_cast<QWidget *>(m_search.data()), static_cast<QWidget *>(m_none.data()),
                           static_cast<QWidget *>(m_list.data())}) {
        if (popUp) {
            popUp->hide();
            popUp->deleteLater();
        }
    }
    m_search.clear();
    m_none.clear();
    m_list.clear();
    QWidget::hide();
}

// Sizes come from the screen's width, positions from the layer's own size. The search sits 50
// above the centre: in a layer 800 high, a box 200 high starts at 250 instead of 300.
void ECGroupBuyWechatPayEditInfoViewController::placePopUps()
{
    const double screen = Style::screenWidth();
    if (m_search) {
        const QSize size = ECGroupBuySearchWechatInfoView::sizeFor(screen);
        m_search->setGeometry((width() - size.width()) / 2, height() / 2 - 50 - size.height() / 2, size.width(), size.height());
    }
    if (m_none) {
        const QSize size = ECGroupBuyNoneWechatInfoView::sizeFor(screen);
        m_none->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    }
    if (m_list) {
        const QSize size = ECGroupBuyWechatInfoListView::sizeFor(screen, m_accounts.size());
        m_list->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    }
}

void ECGroupBuyWechatPayEditInfoViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePopUps();
}

#include "moc_ECGroupBuyWechatPayEditInfoViewController.cpp"
