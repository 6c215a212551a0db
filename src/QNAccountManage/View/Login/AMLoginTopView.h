#pragma once
// A header of the account pages: a large title and the subtitle "泰珑店宝". GUI thread; owned
// by its page.

#include <QWidget>

class QLabel;

class AMLoginTopView : public QWidget
{
    Q_OBJECT
public:
    explicit AMLoginTopView(QWidget *parent = nullptr);

    void setTitleStr(const QString &title);
    void setSubTitleStr(const QString &subTitle);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubviews();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
};
