#pragma once
// "接口详情": one network-log record as five sections in a scroll view — the address and API
// name, the request headers, the parameters, the response headers and the answer — the two
// header sections shown by their toggles (hidden at first). Each section copies its own text;
// "复制GT" copies the answer's trace ticket, "复制" the ticket and every shown section.

#include "PZNetworkLogManager.h"
#include "QNBaseViewController.h"

#include <QList>

class PZNetWorkLogDetailSubView;
class QNButton;
class QScrollArea;

class QNAlertController;

class PZNetworkLogDetailViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        PZNetworkLogModel model;
    };
    Q_INVOKABLE explicit PZNetworkLogDetailViewController(QWidget *parent = nullptr);
    static PZNetworkLogDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { m_model = args.model; }

    const QList<PZNetWorkLogDetailSubView *> &showArray();
    QString retAllString() const { return m_retAllString; }
    QNButton *requestHeaderToggle() const { return m_requestToggle; }
    QNButton *responseHeaderToggle() const { return m_responseToggle; }
    QNButton *copyTicketButton() const { return m_copyTicket; }
    QNButton *copyAllButton() const { return m_copyAll; }

    void copyGlobalTicket();
    void copyAll();
    void copyString(const QString &text);
    static void dismissAlertController(QNAlertController *alert);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZNetWorkLogDetailSubView *section(const QString &title, const QString &key);
    void calcFrameWithViews();
    void onHeaderButton(QNButton *toggle);
    QString ticket() const;
    int screenWidth() const;

    PZNetworkLogModel m_model;
    QList<PZNetWorkLogDetailSubView *> m_showArray;
    QString m_retAllString;
    QScrollArea *m_scrollBgView = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_topView = nullptr;
    QNButton *m_requestToggle = nullptr;
    QNButton *m_responseToggle = nullptr;
    QNButton *m_copyTicket = nullptr;
    QNButton *m_copyAll = nullptr;
};
