#pragma once
// The top of one explanation group's grey card: 10 of white, then the card part with its two
// upper corners rounded and the group's title. Made anew for each section; owned by its table.
// GUI thread.

#include <QWidget>

class QLabel;

class ECGuideDataDescSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideDataDescSectionHeaderView(QWidget *parent = nullptr);

    QString titleStr() const { return m_titleStr; }
    void setTitleStr(const QString &titleStr);
    QWidget *contentView() const { return m_contentView; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_titleStr;
    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
};
