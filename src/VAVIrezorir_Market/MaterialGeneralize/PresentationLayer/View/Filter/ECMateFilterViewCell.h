#pragma once
// A material-group row of the material filter panel: the group's name and, while it is chosen,
// a tick on the right. A tap calls tapBlock. GUI thread; owned by the panel's row.

#include "ECMateFilterModels.h"

#include <QWidget>

#include <functional>

class QLabel;

class ECMateFilterViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECMateFilterViewCell(QWidget *parent = nullptr);

    ECMateFilterCellValueInfoModelPtr cellModel() const { return m_cellModel; }
    void setCellModel(const ECMateFilterCellValueInfoModelPtr &cellModel);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *selectedImg() const { return m_selectedImg; }

    std::function<void()> tapBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ECMateFilterCellValueInfoModelPtr m_cellModel;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_selectedImg = nullptr;
    bool m_pressed = false;
};
