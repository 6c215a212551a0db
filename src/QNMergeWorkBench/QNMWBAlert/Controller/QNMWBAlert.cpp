#include "QNMWBAlert.h"

#include "PZButton.h"
#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"
#include "QNAdvertAlertContentView.h"
#include "QNAlertController.h"
#include "QNAlertSortManager.h"
#include "QNAppConfigRouterHelper.h"
#include "QNCommonTool.h"
#include "QNMWBAlertRecord.h"
#include "QNNetworkGlobal.h"
#include "QNSessionParams.h"
#include "QNMergeWorkBenchStyle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QJsonArray>

namespace {
QList<QNAdvertRemindAlertModel> QNMWBAlertModels;
quint64 QNMWBAlertIndex = 0;
// The dialog on screen, and whether a new list arrived while it was: then the sequence starts
// again from the first message once it has been answered, instead of showing a second dialog.
QPointer<QWidget> s_currentAlert;
bool s_restartPending = false;

constexpr int kAdvertWidth = 300;
constexpr int kAdvertHeight = 460;

// The advert's presenter: an overlay covering the window of the page on screen with a dim
// backdrop, the content centred on it. Not a window of its own.
class AdvertAlert : public QWidget
{
public:
    AdvertAlert(QNAdvertAlertContentView *content, QWidget *page)
        : QWidget(page ? page->window() : nullptr)
        , m_content(content)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        // Taps on the backdrop stop here: the advert closes through its button or picture only.
        setAttribute(Qt::WA_NoMousePropagation);
        content->setParent(this);
        content->resize(kAdvertWidth, kAdvertHeight);
        if (QWidget *host = parentWidget()) {
            host->installEventFilter(this);
            setGeometry(host->rect());
        }
    }

    void dismissAlertView() { close(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        m_content->move((width() - m_content->width()) / 2, (height() - m_content->height()) / 2);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QNMergeWorkBenchStyle::kAlertDimColor);
    }

private:
    QNAdvertAlertContentView *m_content;
};

void sequenceStarter()
{
    if (s_currentAlert) {
        s_restartPending = true;
    } else {
        QNMWBAlertIndex = 0;
        QNMWBAlert::alertRemindOrAdvert();
    }
    QNAlertSortManager::sharedManager().setNeedAlertAdvertRemind(false);
}

QWidget *presentingPage()
{
    return QNCommonTool::getCurrentVC();
}
} // namespace

void QNMWBAlert::getCommonDialogMsg()
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    QVariantMap params;
    params.insert(QStringLiteral("targetId"), session.wid().isNull() ? QStringLiteral("") : session.wid());
    params.insert(QStringLiteral("targetType"), QStringLiteral("1"));
    QNSessionParams::insertInto(params, QNSessionParams::BosId | QNSessionParams::Vid);
    const QVariantMap common{{QStringLiteral("appApiName"), QString::fromLatin1(kAppApiName)}};
    PZNetworkServiceManager::POST(QString::fromLatin1(kBusiness), QString(), QString(), params, common, true, false, 0,
                                  [](bool succeeded, const PZNetworkResponseModel &response) {
                                      if (!succeeded || !response.data.isArray())
                                          return; // the previous list and flags stay
                                      QNMWBAlertIndex = 0;
                                      QNMWBAlertModels = QNAdvertRemindAlertModel::listFromJson(response.data.toArray());
                                      QNAlertSortManager::sharedManager().setNeedAlertAdvertRemind(
                                          !QNMWBAlertModels.isEmpty());
                                  });
    QNAlertSortManager::sharedManager().setAlertAdvertRemindBlock(&sequenceStarter);
}

void QNMWBAlert::alertRemindOrAdvert()
{
    if (QNMWBAlertIndex >= quint64(QNMWBAlertModels.size()))
        return;
    const QNAdvertRemindAlertModel model = QNMWBAlertModels.at(qsizetype(QNMWBAlertIndex));
    const QString rule = model.displayRule;
    const bool knownRule = rule == QLatin1String(QNAdvertRemindAlertModel::kRuleDay)
                           || rule == QLatin1String(QNAdvertRemindAlertModel::kRuleWeek)
                           || rule == QLatin1String(QNAdvertRemindAlertModel::kRuleMonth);
    const bool knownType = model.msgType == QLatin1String(QNAdvertRemindAlertModel::kMsgTypeRemind)
                           || model.msgType == QLatin1String(QNAdvertRemindAlertModel::kMsgTypeAdvert);
    const bool advertWithoutPicture =
        model.msgType == QLatin1String(QNAdvertRemindAlertModel::kMsgTypeAdvert) && model.msgContent.isEmpty();
    // A message that cannot be shown is passed over like one already answered, so the messages
    // behind it are not held up until the next fetch.
    if (!knownRule || model.alertId.isEmpty() || !knownType || advertWithoutPicture) {
        alertNext();
        return;
    }
    const qint64 today = QNMWBAlertRecord::currentPeriodForRule(rule);
    if (getAlertDateForAlertModel(model) == today) {
        alertNext();
        return;
    }
    auto finish = [model, today] { setAlertDate(today, model); };
    if (model.msgType == QLatin1String(QNAdvertRemindAlertModel::kMsgTypeRemind))
        alertRemindWithModel(model, finish);
    else
        alertAdvertWithModel(model, finish);
}

void QNMWBAlert::alertRemindWithModel(const QNAdvertRemindAlertModel &model, std::function<void()> finish)
{
    const std::optional<QNAdvertRemindAlertButtonModel> first =
        model.buttons.isEmpty() ? std::nullopt : std::optional(model.buttons.at(0));
    const std::optional<QNAdvertRemindAlertButtonModel> second =
        model.buttons.size() >= 2 ? std::optional(model.buttons.at(1)) : std::nullopt;

    auto *alert = new QNAlertController(model.msgTitle, model.msgContent, QNAlertController::Style::Alert, presentingPage());
    auto handled = std::make_shared<bool>(false);
    auto answer = [finish, first, second, handled](int index) {
        *handled = true;
        s_currentAlert = nullptr;
        const std::optional<QNAdvertRemindAlertButtonModel> &button = index == -2 ? first : second;
        if (finish)
            finish();
        if (button && !button->buttonLinkUrl.isEmpty())
            enterWithUrl(button->buttonLinkUrl);
        else
            alertNext();
    };
    const QString cancel = first ? first->buttonName : QString();
    const QString sure = second ? second->buttonName : QString();
    if (!cancel.isEmpty())
        alert->addAction(cancel, QNAlertController::ActionStyleCancel, [answer] { answer(-2); });
    if (!sure.isEmpty())
        alert->addAction(sure, QNAlertController::ActionStyleDefault, [answer] { answer(-1); });
    if (cancel.isEmpty() && sure.isEmpty())
        alert->addAction(QString::fromUtf8(kCloseTitle), QNAlertController::ActionStyleCancel, [answer] { answer(-2); });
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // Closed without a button (Escape, the window closing): not answered, so it is not recorded
    // and comes back next time; the sequence goes on.
    QObject::connect(alert, &QObject::destroyed, [handled] {
        if (!*handled)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { if (!s_currentAlert) alertNext(); }, Qt::QueuedConnection);
    });
    s_currentAlert = alert;
    alert->show();
}

void QNMWBAlert::alertAdvertWithModel(const QNAdvertRemindAlertModel &model, std::function<void()> finish)
{
    if (model.msgContent.isEmpty())
        return;
    auto *content = new QNAdvertAlertContentView(QRect(0, 0, kAdvertWidth, kAdvertHeight), model.msgContent);
    auto *alert = new AdvertAlert(content, presentingPage());
    QPointer<AdvertAlert> guard(alert);
    const QString link = model.msgLinkUrl;
    auto close = [guard] {
        if (guard) {
            guard->dismissAlertView();
            s_currentAlert = nullptr;
        }
    };
    content->closeButton()->setActionBlock([finish, close](PZButton *, int) {
        if (finish)
            finish();
        close();
        alertNext();
    });
    content->imageTapActionBlock = [finish, close, link] {
        if (finish)
            finish();
        close();
        if (!link.isEmpty())
            enterWithUrl(link);
        else
            alertNext();
    };
    s_currentAlert = alert;
    if (alert->parentWidget()) {
        alert->show();
        alert->raise();
    } else {
        // No page on screen to cover: nothing to show it in.
        s_currentAlert = nullptr;
        delete alert;
    }
}

void QNMWBAlert::alertNext()
{
    if (s_currentAlert && !s_currentAlert->isVisible())
        s_currentAlert = nullptr;
    if (s_restartPending) {
        s_restartPending = false;
        QNMWBAlertIndex = 0;
    } else {
        ++QNMWBAlertIndex;
    }
    alertRemindOrAdvert();
}

void QNMWBAlert::enterWithUrl(const QString &url)
{
    s_currentAlert = nullptr;
    const QVariantMap params{{QStringLiteral("comeFromType"), QStringLiteral("workbench-common-dialog")}};
    QNAppConfigRouterHelper::routerForChangeKeysWithPath(
        url, params, true, [](bool success, const PZAppConfigRouterItemPtr &, const QString &message) {
            if (success)
                return; // the page opens; the rest waits for the next time the workbench shows
            if (!message.isEmpty())
                PZToastPresenter::makeToastWithMessage(message);
            alertNext();
        });
}

qint64 QNMWBAlert::getAlertDateForAlertModel(const QNAdvertRemindAlertModel &model)
{
    return QNMWBAlertRecord::getAlertDateForAlertModel(model);
}

void QNMWBAlert::setAlertDate(qint64 period, const QNAdvertRemindAlertModel &model)
{
    QNMWBAlertRecord::setAlertDate(period, model);
}

QList<QNAdvertRemindAlertModel> QNMWBAlert::alertModels()
{
    return QNMWBAlertModels;
}

quint64 QNMWBAlert::alertIndex()
{
    return QNMWBAlertIndex;
}

QWidget *QNMWBAlert::currentAlert()
{
    return s_currentAlert && s_currentAlert->isVisible() ? s_currentAlert.data() : nullptr;
}

void QNMWBAlert::resetForTesting()
{
    QNMWBAlertModels.clear();
    QNMWBAlertIndex = 0;
    s_restartPending = false;
    if (s_currentAlert)
        delete s_currentAlert.data();
    s_currentAlert = nullptr;
}
