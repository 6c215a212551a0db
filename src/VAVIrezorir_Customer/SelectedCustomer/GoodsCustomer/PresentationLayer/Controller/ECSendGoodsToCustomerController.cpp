#include "ECSendGoodsToCustomerController.h"

#include "ECSearchCustomerBottomView.h"
#include "ECSendCustomerSubListController.h"
#include "ECSendGoodsToCustomerViewModel.h"
#include "QNHandOffMap.h"

ECSendGoodsToCustomerController::ECSendGoodsToCustomerController(QWidget *parent)
    : ECSearchCustomerViewController(parent)
{
    setFrom(1);
    setCustomerListType(2);
}

ECSendGoodsToCustomerController::~ECSendGoodsToCustomerController() = default;

ECSendGoodsToCustomerController::Args ECSendGoodsToCustomerController::fromVariantMap(const QVariantMap &params,
                                                                                      QStringList *taken)
{
    Args args;
    QStringList searchTaken;
    args.search = ECSearchCustomerViewController::fromVariantMap(params, &searchTaken);
    QNHandOffMap map(params);
    QVariantMap sendParams;
    if (map.take("sendCustomerParams", sendParams))
        args.sendCustomerParams = sendParams;
    qint64 msgType = 0;
    if (map.take("msgType", msgType))
        args.msgType = msgType;
    auto text = [&map](const char *key, std::optional<QString> &field) {
        QString value;
        if (map.take(key, value))
            field = value;
    };
    text("dataId", args.dataId);
    map.take("isAppointCustomer", args.isAppointCustomer);
    text("elementid", args.elementid);
    text("countType", args.countType);
    text("matId", args.matId);
    text("firstClassid", args.firstClassid);
    text("secondaryClassid", args.secondaryClassid);
    if (taken)
        *taken = searchTaken + map.taken();
    return args;
}

void ECSendGoodsToCustomerController::setArgs(const Args &args)
{
    ECSearchCustomerViewController::setArgs(args.search);
    if (args.sendCustomerParams)
        m_sendCustomerParams = *args.sendCustomerParams;
    if (args.msgType)
        m_msgType = *args.msgType;
    if (args.dataId)
        m_dataId = *args.dataId;
    m_isAppointCustomer = args.isAppointCustomer;
    if (args.elementid)
        m_elementid = *args.elementid;
    if (args.countType)
        m_countType = *args.countType;
    if (args.matId)
        m_matId = *args.matId;
    if (args.firstClassid)
        m_firstClassid = *args.firstClassid;
    if (args.secondaryClassid)
        m_secondaryClassid = *args.secondaryClassid;
}

ECSearchCustomerListViewController *ECSendGoodsToCustomerController::makeListViewController()
{
    return new ECSendCustomerSubListController;
}

ECSendCustomerSubListController *ECSendGoodsToCustomerController::sendListViewController()
{
    return static_cast<ECSendCustomerSubListController *>(listViewController());
}

void ECSendGoodsToCustomerController::viewDidLoad()
{
    ECSendCustomerSubListController *list = sendListViewController();
    ECSendGoodsToCustomerViewModel *send = list->sendViewModel();
    list->setIsAppointCustomer(m_isAppointCustomer);
    list->setCyclicQuestId(cyclicQuestId());
    send->isAppointCustomer = m_isAppointCustomer;
    send->cyclicQuestId = cyclicQuestId();
    send->dataId = m_dataId;
    send->msgType = m_msgType;
    // The send button stays enabled in task mode, where nothing is ticked.
    list->bottomView()->setIsAlwaysShow(m_isAppointCustomer);
    send->sendCustomerParams = m_sendCustomerParams;
    send->matId = m_matId;
    send->firstClassid = m_firstClassid;
    send->secondaryClassid = m_secondaryClassid;
    send->countType = m_countType;
    send->elementid = m_elementid;
    ECSearchCustomerViewController::viewDidLoad();
    if (m_isAppointCustomer)
        setWindowTitle(QStringLiteral("任务客户"));
}

#include "moc_ECSendGoodsToCustomerController.cpp"
