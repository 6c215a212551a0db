#pragma once
// The header of one section of the basic information page: a white band 10 points below the
// top with the bold title and a hairline under it. An empty title hides all three, so an
// untitled group keeps only the gap. GUI thread; owned by its table.

#include <QWidget>

class QLabel;

class ECCustomerBasicSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerBasicSectionHeaderView(QWidget *parent = nullptr);

    QString titleStr() const { return m_titleStr; }
    void setTitleStr(const QString &title);

    QWidget *contentBgView() const { return m_contentBgView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *line() const { return m_line; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_titleStr;
    QWidget *m_contentBgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_line = nullptr;
};
