#pragma once
// The preheat rules card: the title "活动规则" between two small ornaments and the activity's
// rules in a scrolling area below it (the label sized to the measured text, so long rules
// scroll). The owner gives it its place and plate. Owns its views. GUI thread.

#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;

class ECActivityPreheatingRulesView : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivityPreheatingRulesView(QWidget *parent = nullptr);
    ~ECActivityPreheatingRulesView() override;

    QLabel *contentTitle() const { return m_contentTitle; }
    QLabel *leftIcon() const { return m_leftIcon; }
    QLabel *rightIcon() const { return m_rightIcon; }
    QScrollArea *contentScrollView() const { return m_contentScrollView; }
    QLabel *contentLabel() const { return m_contentLabel; }

    QString contentStr() const { return m_contentStr; }
    // Shows the rules as plain text; an empty text leaves the area empty.
    void setContentStr(const QString &contentStr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCard();

    QLabel *m_contentTitle = nullptr;
    QLabel *m_leftIcon = nullptr;
    QLabel *m_rightIcon = nullptr;
    QScrollArea *m_contentScrollView = nullptr;
    QLabel *m_contentLabel = nullptr;
    QString m_contentStr;
};
