#pragma once
// The page on which a shopping guide sends one goods item or one piece of material to customers
// as a message: the customer search page with its result list replaced by the send list
// (ECSendCustomerSubListController). Free choice: search, tick up to 20, "发送". Task mode
// (`isAppointCustomer`): "任务客户", the task's appointed customers without check boxes, and
// "发送" reaches all of them. The answer is summed up in an alert whose button closes the page.
// Opened by the router's "GoodsSelectCustomer" with the caller's parameters, read by
// fromVariantMap (unknown keys ignored). GUI thread; owns its list.

#include "ECSearchCustomerViewController.h"

class ECSendCustomerSubListController;

class ECSendGoodsToCustomerController : public ECSearchCustomerViewController
{
    Q_OBJECT
public:
    struct Args
    {
        ECSearchCustomerViewController::Args search;
        std::optional<QVariantMap> sendCustomerParams;
        std::optional<qint64> msgType;
        std::optional<QString> dataId;
        bool isAppointCustomer = false;
        std::optional<QString> elementid;
        std::optional<QString> countType;
        std::optional<QString> matId;
        std::optional<QString> firstClassid;
        std::optional<QString> secondaryClassid;
    };

    // `from` 1 and list type 2 until a caller's parameters say otherwise.
    Q_INVOKABLE explicit ECSendGoodsToCustomerController(QWidget *parent = nullptr);
    ~ECSendGoodsToCustomerController() override;

    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params)
    {
        return qnHandOffParameters(this, params);
    }
    void setArgs(const Args &args);

    ECSendCustomerSubListController *sendListViewController();

    QVariantMap sendCustomerParams() const { return m_sendCustomerParams; }
    qint64 msgType() const { return m_msgType; }
    QString dataId() const { return m_dataId; }
    bool isAppointCustomer() const { return m_isAppointCustomer; }
    QString elementid() const { return m_elementid; }
    QString countType() const { return m_countType; }
    QString matId() const { return m_matId; }
    QString firstClassid() const { return m_firstClassid; }
    QString secondaryClassid() const { return m_secondaryClassid; }

protected:
    ECSearchCustomerListViewController *makeListViewController() override;
    void viewDidLoad() override;
    bool isTaskMode() const override { return m_isAppointCustomer; }

private:
    QVariantMap m_sendCustomerParams;
    qint64 m_msgType = 0;
    QString m_dataId;
    bool m_isAppointCustomer = false;
    QString m_elementid;
    QString m_countType;
    QString m_matId;
    QString m_firstClassid;
    QString m_secondaryClassid;
};
