#pragma once
// One row of the environment list: its text centred, red when it is the chosen row.
// GUI thread; owned by its table.

#include "QNTableViewCell.h"

class QLabel;

class PZSwitchEnvironmentCell : public QNTableViewCell
{
    Q_OBJECT
public:
    PZSwitchEnvironmentCell();
    QLabel *titleStringLabel() const { return m_titleStringLabel; }
    void fill(const QString &title, bool chosen);

private:
    QLabel *m_titleStringLabel = nullptr;
};
