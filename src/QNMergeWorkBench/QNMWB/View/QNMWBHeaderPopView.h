#pragma once
// One row of the more menu: icon, title and a separator under it. A tap reports the row's
// entry. 40 high. GUI thread.

#include "QNMWBHeaderPopModel.h"

#include <QWidget>

#include <functional>

class QLabel;

class QNMWBHeaderPopView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 40;

    QNMWBHeaderPopView(const QNMWBHeaderPopModel &model, std::function<void(const QNMWBHeaderPopModel &)> clickBlock,
                       QWidget *parent = nullptr);

    const QNMWBHeaderPopModel &model() const { return m_model; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *iconImageView() const { return m_icon; }
    QWidget *lineView() const { return m_line; }
    // Icon, gaps and the whole title.
    int preferredWidth() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QNMWBHeaderPopModel m_model;
    std::function<void(const QNMWBHeaderPopModel &)> m_clickBlock;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_icon = nullptr;
    QWidget *m_line = nullptr;
    bool m_pressed = false;
};
