#pragma once
// The header of the card sheets: a centred bold title and a "不使用" button on the right that
// calls onClickUnuseBlock. Owned by its sheet; GUI thread.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECSettlementGiftCardHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECSettlementGiftCardHeaderView(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *unuseButton() const { return m_unuseButton; }

    std::function<void()> onClickUnuseBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QString m_title;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_unuseButton = nullptr;
};
