#pragma once
// One line of the latest-messages card: "· text" followed by the message's time. GUI thread.

#include <QWidget>

class QLabel;

class QNMWBMessageView : public QWidget
{
    Q_OBJECT
public:
    explicit QNMWBMessageView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }

    void setUpTitle(const QString &title, const QString &lastTime);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
};
