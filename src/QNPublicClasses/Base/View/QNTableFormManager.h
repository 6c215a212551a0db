#pragma once
// A table built as a form: sections of rows, each row a title, a height and what a tap on it
// does. Made for a table, it is from then on that table's data source and delegate, in place of
// whoever answered it before. The table's owner (a table page) owns the manager; the manager
// lets go of the table when it goes first. GUI thread.

#include "QNTableView.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QNTableFormManager : public QNTableViewDataSource, public QNTableViewDelegate
{
public:
    struct Row
    {
        QString title;
        double height = 44;
        std::function<void()> selectionHandler;
    };
    using Section = QList<Row>;

    explicit QNTableFormManager(QNTableView *tableView);
    ~QNTableFormManager() override;
    QNTableFormManager(const QNTableFormManager &) = delete;
    QNTableFormManager &operator=(const QNTableFormManager &) = delete;

    QNTableView *tableView() const { return m_tableView; }
    const QList<Section> &sections() const { return m_sections; }
    // Adds a section at the end and shows it.
    void addSection(const Section &section);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

private:
    const Row *rowAt(const QNIndexPath &indexPath) const;

    QPointer<QNTableView> m_tableView;
    QList<Section> m_sections;
};
