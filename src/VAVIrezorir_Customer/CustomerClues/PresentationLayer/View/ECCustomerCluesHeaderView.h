#pragma once
// The day title over one day's clues, 38 high. GUI thread; owned by its table.

#include <QWidget>

class QLabel;

class ECCustomerCluesHeaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 38;

    explicit ECCustomerCluesHeaderView(QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
};
