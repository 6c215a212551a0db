#pragma once
// One entry of the quick-operation and common-function grids: its icon above its name. Icons
// named by the bundle show at once; icons given as addresses show the shared placeholder until
// the image loader brings them.
// GUI thread.

#include "QNMWBItemBaseModel.h"

#include <QWidget>

class QLabel;

class QNMWBEntryItemView : public QWidget
{
    Q_OBJECT
public:
    QNMWBEntryItemView(const QNMWBItemBaseModel &entry, int iconSize, QWidget *parent = nullptr);

    QLabel *iconLabel() const { return m_icon; }
    QLabel *nameLabel() const { return m_name; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    int m_iconSize;
};
