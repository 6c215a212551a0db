#pragma once
// The detail of one verification of the history ("优惠券核销详情" / "优惠码核销详情" by
// verificationType): the server's rows of the code as the confirmation shows them, and the
// bottom button "返回". Shows no rows until its request succeeded; a failure (toasted by the
// network layer) leaves it empty. Opened by class name with "verificationType" and "code".
// GUI thread; owned by its navigation stack.

#include "ECVerificationRowsTable.h"
#include "QNBaseTableViewController.h"

#include <QString>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECVerificationHistoryDetailViewModel;
class QNGeneralButtonsView;

class ECVerificationHistoryDetailController : public QNBaseTableViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 verificationType READ verificationType WRITE setVerificationType)
    Q_PROPERTY(QString code READ code WRITE setCode)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> verificationType;
        std::optional<QString> code;
    };
    static ECVerificationHistoryDetailController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECVerificationHistoryDetailController(QWidget *parent = nullptr);
    ~ECVerificationHistoryDetailController() override;

    qint64 verificationType() const { return m_verificationType; }
    void setVerificationType(qint64 type) { m_verificationType = type; }
    QString code() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    ECVerificationHistoryDetailViewModel *viewModel();
    QNGeneralButtonsView *footerButtons() const { return m_footer; }

    int numberOfSectionsInTableView(QNTableView *) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    qint64 m_verificationType = 0;
    QString m_code;
    ECVerificationRowsTable m_rows;
    std::unique_ptr<ECVerificationHistoryDetailViewModel> m_viewModel;
    QNGeneralButtonsView *m_footer = nullptr;
};
