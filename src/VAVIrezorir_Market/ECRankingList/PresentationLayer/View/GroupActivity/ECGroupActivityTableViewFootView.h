#pragma once
// The group leaderboard table's footer: a decorative picture and the event's one line of rule
// text. GUI thread; owned by the table.

#include <QString>
#include <QWidget>

class PZImageView;
class QLabel;

class ECGroupActivityTableViewFootView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupActivityTableViewFootView(QWidget *parent = nullptr);

    QString contentStr() const { return m_contentStr; }
    void setContentStr(const QString &text);
    PZImageView *bgImageView() const { return m_bgImageView; }
    QLabel *contentLabel() const { return m_contentLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_contentStr;
    PZImageView *m_bgImageView = nullptr;
    QLabel *m_contentLabel = nullptr;
};
