#pragma once
// The combination sheet's list header: its title and a close button that runs closeAction.
// GUI thread; owned by the table that shows it.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECTSGoodsCombinationHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kDefaultTitle = "组合商品明细";

    explicit ECTSGoodsCombinationHeader(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *closeButton() const { return m_closeButton; }
    QString title() const;
    void setTitle(const QString &title);

    std::function<void()> closeAction;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void closeActionTapped();

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
