#pragma once
// Base of the code-built e-commerce cells: a white row whose subclass builds its views once in
// addAllSubViewsToContentView(). cellFromTableView<T>() hands out a waiting row of T (reuse
// identifier: T's class name) or a new one, built and set up (no preserved margins, separator
// inset 15 left and right, zero layout margins). Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class ECBaseTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECBaseTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    template<class T>
    static T *cellFromTableView(QNTableView *tableView)
    {
        static_assert(std::is_base_of_v<ECBaseTableViewCell, T>);
        const QString identifier = QString::fromLatin1(T::staticMetaObject.className());
        if (tableView) {
            if (auto *reused = qobject_cast<T *>(tableView->dequeueReusableCellWithIdentifier(identifier)))
                return reused;
        }
        auto *cell = new T(CellStyle::Default, identifier);
        cell->buildContentIfNeeded();
        cell->setUpCell();
        return cell;
    }

    // Runs addAllSubViewsToContentView() the first time; cells made without the factory call it
    // once constructed.
    void buildContentIfNeeded();
    // How often the content was built (once per cell).
    int contentBuildCount() const { return m_contentBuildCount; }

protected:
    // Builds the cell's views into `contentView`; empty here.
    virtual void addAllSubViewsToContentView(QWidget *contentView) { Q_UNUSED(contentView); }

private:
    int m_contentBuildCount = 0;
};
