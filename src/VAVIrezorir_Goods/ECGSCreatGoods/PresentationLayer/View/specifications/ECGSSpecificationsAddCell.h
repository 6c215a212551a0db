#pragma once
// The add-attribute row of the sale-attributes page: one button. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

class QPushButton;

class ECGSSpecificationsAddCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 64;

    explicit ECGSSpecificationsAddCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                       QWidget *parent = nullptr);

    QPushButton *addBtn() const { return m_addBtn; }
    std::function<void()> addSpecificationsBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_addBtn = nullptr;
};
