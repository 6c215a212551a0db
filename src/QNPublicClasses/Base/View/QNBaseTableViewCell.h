#pragma once
// Base of the app's table cells: keeps the model it shows and fills itself from it through
// dataFill(), which subclasses override when they show a model. GUI thread; owned by its table.

#include "QNBaseViewModel.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"

#include <functional>

class QNBaseTableViewCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit QNBaseTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    // A reused cell of T whose identifier is T's class name, else a new T set up as a base cell.
    // initCellBlock runs once for a new cell and is handed T's meta-object (the class, not the cell).
    template<class T>
    static T *cellFromTableView(QNTableView *tableView,
                                const std::function<void(const QMetaObject &)> &initCellBlock = {})
    {
        static_assert(std::is_base_of_v<QNBaseTableViewCell, T>);
        const QString identifier = QString::fromLatin1(T::staticMetaObject.className());
        if (tableView) {
            if (auto *reused = qobject_cast<T *>(tableView->dequeueReusableCellWithIdentifier(identifier)))
                return reused;
        }
        auto *cell = new T(CellStyle::Default, identifier);
        cell->setUpCell();
        if (initCellBlock)
            initCellBlock(T::staticMetaObject);
        return cell;
    }

    const QNBaseModelPtr &baseModel() const { return m_baseModel; }
    // Stores the model, then fills the cell through dataFill().
    void setBaseModel(const QNBaseModelPtr &model);
    // The cell already shows what `model` holds (an equal copy): it takes it without filling
    // its views again.
    void keepBaseModel(const QNBaseModelPtr &model) { m_baseModel = model; }

    // How often the cell was handed a model; shows measuring and reuse at work.
    int dataFillCount() const { return m_dataFillCount; }

protected:
    // Fill the cell's views from `model`. The base shows nothing.
    virtual void dataFill(const QNBaseModelPtr &model) { Q_UNUSED(model); }
    // Separator inset 15 left and right, zero layout margins, own margins.
    void setUpCell();

private:
    QNBaseModelPtr m_baseModel;
    int m_dataFillCount = 0;
};
