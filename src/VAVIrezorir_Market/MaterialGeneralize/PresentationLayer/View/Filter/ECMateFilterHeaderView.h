#pragma once
// A section header of the material filter panel: the section's name and, right of it, whether
// it is single or multiple choice. The texts are the page's; the labels read "添加时间" and
// "单选" until it sets them. GUI thread; owned by the panel's table.

#include <QWidget>

class QLabel;

class ECMateFilterHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMateFilterHeaderView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }

    void setTitle(const QString &title);
    void setSubTitle(const QString &subTitle);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLabels();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
};
