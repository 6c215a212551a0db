#pragma once
// One appointment item of the filter panel's name list: its name, and a check mark with the
// name in the main colour while it is the chosen item. GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECApptListFiltrateCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECApptListFiltrateCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                                QWidget *parent = nullptr);

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *selectImage() const { return m_selectImage; }

    void setName(const QString &name, bool chosen);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_nameLabel = nullptr;
    QLabel *m_selectImage = nullptr;
};
