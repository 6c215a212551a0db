#pragma once
// A value chip of the material filter panel: the value's name, centred in a pill that shows
// whether the value is chosen. A tap (press and release on the chip) calls tapBlock. GUI thread;
// owned by the panel's row.

#include "ECMateFilterModels.h"

#include <QWidget>

#include <functional>

class QLabel;

class ECMateFilterViewItemCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECMateFilterViewItemCell(QWidget *parent = nullptr);

    ECMateFilterItemValueInfoModelPtr cellModel() const { return m_cellModel; }
    void setCellModel(const ECMateFilterItemValueInfoModelPtr &cellModel);
    QLabel *titleLabel() const { return m_titleLabel; }
    // Whether the pill shows the chosen look.
    bool showsChosen() const { return m_showsChosen; }

    std::function<void()> tapBlock;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ECMateFilterItemValueInfoModelPtr m_cellModel;
    QLabel *m_titleLabel = nullptr;
    bool m_showsChosen = false;
    bool m_pressed = false;
};
