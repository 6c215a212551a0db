#pragma once
// One section of "接口详情": its title, its text (selectable, not editable), a "复制" button that
// hands the text to the page, and a rule. Its height follows the text at the screen's width.

#include <QWidget>
#include <functional>

class QLabel;
class QNButton;
class QTextEdit;

class PZNetWorkLogDetailSubView : public QWidget
{
    Q_OBJECT
public:
    explicit PZNetWorkLogDetailSubView(QWidget *parent = nullptr);

    bool isShow = true;
    std::function<void(const QString &text)> copyBlock;
    double viewHeight() const { return m_viewHeight; }
    QString logString() const { return m_logString; }
    QString title() const;
    QString detail() const;
    QNButton *button() const { return m_button; }

    void setTitle(const QString &title, const QString &detail, int screenWidth);

private:
    void copyDetail();
    double m_viewHeight = 0;
    QString m_logString;
    QLabel *m_titleLabel = nullptr;
    QTextEdit *m_detailTextView = nullptr;
    QNButton *m_button = nullptr;
    QWidget *m_bottomLineView = nullptr;
};
