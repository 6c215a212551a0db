/*
 * Runs a lookup in three steps on one overlay, with one step view alive at a time. Each step
 * clears the former view, makes its own, hooks up its callbacks and calls resizeEvent(nullptr),
 * which is what places and shows the new view. The phone is kept from the second step because the
 * final callback needs it along with the chosen identity. The identities themselves stay in the
 * view model, which both the list's height and the final choice read.
 */
#include "ECGuidePayEditInfoViewController.h"

#include "ECGuideRewardStyle.h"
#include "ECGuideWechatLookupViews.h"
#include "ECGuideWechatPayEditViewModel.h"
#include "QNSVP.h"

#include <QPainter>

#include <cmath>

ECGuidePayEditInfoViewController::ECGuidePayEditInfoViewController(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("ECGuidePayEditInfoViewController { background: rgba(0, 0, 0, 128); }"));
    hide();
}

ECGuidePayEditInfoViewController::~ECGuidePayEditInfoViewController() = default;

ECGuideWechatPayEditViewModel *ECGuidePayEditInfoViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideWechatPayEditViewModel>(this);
    return m_viewModel.get();
}

// Often called from inside a callback of the very view being removed, so deletion is deferred
// until control is back in the event loop. The pointers are cleared at once, so that a layout in
// between does not show the old view again.
void ECGuidePayEditInfoViewController::clearViews()
{
    for (QWidget *view : {static_cast<QWidget *>(m_binding.data()), static_cast<QWidget *>(m_search.data()),
                          static_cast<QWidget *>(m_list.data())})
        if (view)
            view->deleteLater();
    m_binding = nullptr;
    m_search = nullptr;
    m_list = nullptr;
}

void ECGuidePayEditInfoViewController::placeCentred(QWidget *view, int height, int above)
{
    const int w = qMax(0, width() - 20);
    // For an overlay 820 high, a view of 206 raised by 50 gets its top at (820 - 206) / 2 - 50 =
    // 257.
    view->setGeometry((width() - w) / 2, (this->height() - height) / 2 - above, w, height);
    view->show();
    view->raise();
}

void ECGuidePayEditInfoViewController::show(QWidget *host)
{
    clearViews();
    QWidget *window = host ? host->window() : nullptr;
    if (!window)
        return;
    // Reparenting hides a widget in Qt, so the overlay must be shown after this call. The base
    // class's show() is named in full because the one here takes a host and would start over.
    setParent(window);
    setGeometry(window->rect());
    QWidget::show();
    raise();
    m_binding = new ECGuideBindingWeChatView(this);
    QPointer<ECGuidePayEditInfoViewController> self(this);
    m_binding->submitBlock = [self] {
        if (self)
            self->showSearch();
    };
    resizeEvent(nullptr);
}

void ECGuidePayEditInfoViewController::showSearch()
{
    clearViews();
    m_search = new ECGuideSearchWechatInfoView(this);
    QPointer<ECGuidePayEditInfoViewController> self(this);
    m_search->callBackBlock = [self](const QString &phone) {
        if (!self)
            return;
        self->m_wechatPhone = phone;
        self->lookUp();
    };
    m_search->cancleBlock = [self] {
        if (self)
            self->close();
    };
    resizeEvent(nullptr);
    m_search->phoneNumField()->setFocus();
}

void ECGuidePayEditInfoViewController::lookUp()
{
    QPointer<ECGuidePayEditInfoViewController> self(this);
    viewModel()->guideGetWechatInFoListByPhone(
        m_wechatPhone, isOnline,
        [self](const QJsonValue &) {
            if (!self)
                return;
            const QList<ECGuideWeChatChannelInfoModel> found = self->viewModel()->wechatInfoArr();
            // With nothing found the phone entry stays open, so another number can be tried.
            if (found.isEmpty()) {
                QNSVP::showSVPWithType(1, QStringLiteral("未查询出对应微信账号，请按弹窗提示操作"), 2.0, true, nullptr);
                return;
            }
            self->clearViews();
            self->m_list = new ECGuideWechatInfoListView(self);
            self->m_list->setWechatInfoList(found);
            self->m_list->callBackBlock = [self](int position) {
                if (!self)
                    return;
                const QList<ECGuideWeChatChannelInfoModel> choices = self->viewModel()->wechatInfoArr();
                // The position is checked against the list as it stands at the tap, and one out of
                // range closes the overlay without reporting a choice.
                if (position >= 0 && position < choices.size() && self->callBackBlock)
                    self->callBackBlock(self->m_wechatPhone, choices.at(position));
                self->close();
            };
            self->m_list->cancleBlock = [self] {
                if (self)
                    self->close();
            };
            self->resizeEvent(nullptr);
        },
        nullptr);
}

void ECGuidePayEditInfoViewController::close()
{
    clearViews();
    hide();
}

void ECGuidePayEditInfoViewController::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    // (W − 20) / 9 × 10 worked out in points, not in whole-number steps: 394 at W = 375, not 390.
    const double inner = qMax(0, width() - 20);
    if (m_binding)
        placeCentred(m_binding, int(std::lround(inner / 9.0 * 10.0)), 50);
    if (m_search)
        placeCentred(m_search, 206, 50);
    if (m_list) {
        // Each identity adds 100 up to three, after which the height stops growing: two give 320,
        // three give 420, and four or more give 440.
        const int entries = int(viewModel()->wechatInfoArr().size());
        placeCentred(m_list, 120 + (entries > 3 ? 320 : entries * 100), 0);
    }
}

#include "moc_ECGuidePayEditInfoViewController.cpp"
