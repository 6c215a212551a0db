#pragma once
// One small figure of the reward account card: a grey title over a bold amount. GUI thread.

#include <QWidget>

class QLabel;

class ECGuideRewardInfoItemView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideRewardInfoItemView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    void setTitleStr(const QString &title);
    void setContentStr(const QString &content);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
