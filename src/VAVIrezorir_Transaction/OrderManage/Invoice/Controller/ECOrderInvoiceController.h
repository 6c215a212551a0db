#pragma once
// The read-only invoice page ("开票信息"): the invoice rows the order detail already loaded,
// handed over grouped into sections, each row a key/value cell. It makes no request and keeps no
// link to the order. Opened by class name; of its parameters only keyValues is its own. GUI
// thread; owned by the navigation stack.

#include "QNBaseGeneralTableController.h"
#include "QNCommonCellModel.h"

#include <QVariant>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QNCommonCell;

class ECOrderInvoiceController : public QNBaseGeneralTableController
{
    Q_OBJECT
    // The sections: a list of QNCommonCellSection, or a list whose elements are sections given as
    // lists of rows (shared rows or the server's row objects).
    Q_PROPERTY(QVariant keyValues READ keyValuesVariant WRITE setKeyValuesVariant)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariant> keyValues;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderInvoiceController(int style = 1, QWidget *parent = nullptr);
    ~ECOrderInvoiceController() override;

    const QList<QNCommonCellSection> &keyValues() const { return m_keyValues; }
    void setKeyValues(const QList<QNCommonCellSection> &sections);
    QVariant keyValuesVariant() const;
    void setKeyValuesVariant(const QVariant &value);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    // No request is ever made.
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;

private:
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;

    QList<QNCommonCellSection> m_keyValues;
    std::unique_ptr<QNCommonCell> m_measureCell;
};
