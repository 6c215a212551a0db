/*
 * Builds the three workbench cards, each by the same path: make the widget by class name, request
 * its list through the view model, push the list into the card by setter name, then answer with
 * the card and a height. A failed request takes the same path with an empty list, so the receiver
 * still gets a card. The callbacks hold the card through a guarded pointer and the answer block by
 * value, and use nothing of the controller.
 */
#include "GCMainViewController.h"

#include "GCMainViewModel.h"
#include "QNClassRegistry.h"

#include <QPointer>

namespace {
// Returns a card without a parent, or null when the registry gives nothing or an object that is no
// widget. Such an object is deleted here because nobody else would hold it; deleting null does
// nothing.
QWidget *gcMainMakeCard(const char *className)
{
    QObject *object = QNClassRegistry::instance().create(QString::fromLatin1(className));
    auto *card = qobject_cast<QWidget *>(object);
    if (!card)
        delete object;
    return card;
}

// Hands the list to the card through its setter (a Q_INVOKABLE taking the list).
template<class T>
void gcMainSetList(QWidget *card, const char *setter, const QList<T> &list)
{
    // The call finds the setter by name and by the spelling of its argument type, so both must
    // agree with the card's declaration; the compiler checks neither. The direct connection runs
    // the setter before this function returns, so the list reference stays valid and the card is
    // filled before its height is reported.
    const QMetaType type = QMetaType::fromType<QList<T>>();
    const bool delivered =
        QMetaObject::invokeMethod(card, setter, Qt::DirectConnection, QArgument<QList<T>>(type.name(), list));
    // The assertion disappears in builds without asserts; the line after it then keeps the
    // variable from counting as unused.
    Q_ASSERT_X(delivered, "GCMainViewController", "a card without its list setter");
    Q_UNUSED(delivered);
}
} // namespace

GCMainViewController::GCMainViewController(QWidget *parent) : QNBaseViewController(parent) {}

// Defined here, where GCMainViewModel is a complete type: the unique_ptr member cannot delete a
// type that is only forward declared.
GCMainViewController::~GCMainViewController() = default;

GCMainViewModel *GCMainViewController::viewModel()
{
    // Made on first use and kept for the controller's lifetime, so repeated calls share one view
    // model.
    if (!m_viewModel)
        m_viewModel = GCMainViewModel::viewModelWithVC<GCMainViewModel>(this);
    return m_viewModel.get();
}

bool GCMainViewController::creatMineCustomerViewWithFinishedBlock(CardBlock block)
{
    QWidget *card = gcMainMakeCard("GCMainMineCustomerView");
    if (!card)
        return false;
    // The card is guarded: a receiver may have gone and taken it down meanwhile.
    QPointer<QWidget> guard(card);
    viewModel()->requestGCMainMineCustomerListSuccessBlock(
        [guard, block](const QList<GCMainMineCustomerBehaviorListModel> &list) {
            if (!guard)
                return;
            // The list goes in before the answer, so the receiver never gets an unfilled card.
            gcMainSetList(guard.data(), "setCustomerInfoList", list);
            if (block)
                block(guard.data(), list.isEmpty() ? 185 : 370);
        },
        [guard, block](const QString &) {
            if (!guard)
                return;
            // The error text is dropped; a failure looks like an empty list and reports the same
            // height, 185.
            gcMainSetList(guard.data(), "setCustomerInfoList", QList<GCMainMineCustomerBehaviorListModel>());
            if (block)
                block(guard.data(), 185);
        });
    return true;
}

bool GCMainViewController::creatHotGoodSViewWithFinishedBlock(CardBlock block)
{
    QWidget *card = gcMainMakeCard("GCMainHotGoodsView");
    if (!card)
        return false;
    QPointer<QWidget> guard(card);
    viewModel()->requestGCMainHotGoodsListSuccessBlock(
        [guard, block](const QList<GCMainHotGoodInfoModel> &list) {
            if (!guard)
                return;
            gcMainSetList(guard.data(), "setGoosList", list);
            // The height grows in steps: no goods 140, one to three 270, four or more 480. So 3
            // goods give 270 and 4 give 480.
            const double height = list.isEmpty() ? 140 : (list.size() <= 3 ? 270 : 480);
            if (block)
                block(guard.data(), height);
        },
        [guard, block](const QString &) {
            if (!guard)
                return;
            gcMainSetList(guard.data(), "setGoosList", QList<GCMainHotGoodInfoModel>());
            if (block)
                block(guard.data(), 140);
        });
    return true;
}

bool GCMainViewController::creatMineTaskViewWithFinishedBlock(CardBlock block)
{
    QWidget *card = gcMainMakeCard("GCMainMineTaskView");
    if (!card)
        return false;
    QPointer<QWidget> guard(card);
    viewModel()->requestGCMainMineTaskListSuccessBlock(
        [guard, block](const QList<GCMainMineTaskCyclicQuestInfoModel> &list) {
            if (!guard)
                return;
            gcMainSetList(guard.data(), "setCyclicQuestList", list);
            // Any number of tasks gives 175; only an empty list gives 145.
            if (block)
                block(guard.data(), list.isEmpty() ? 145 : 175);
        },
        [guard, block](const QString &) {
            if (!guard)
                return;
            gcMainSetList(guard.data(), "setCyclicQuestList", QList<GCMainMineTaskCyclicQuestInfoModel>());
            if (block)
                block(guard.data(), 145);
        });
    return true;
}

#include "moc_GCMainViewController.cpp"
