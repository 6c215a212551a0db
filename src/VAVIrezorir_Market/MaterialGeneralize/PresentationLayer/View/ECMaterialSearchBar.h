#pragma once
// The white search band of the material search pages: a rounded text field with the magnifier
// and the "搜索" button on its right. GUI thread; owned by its page.

#include <QWidget>

class QLineEdit;
class QNButton;

class ECMaterialSearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit ECMaterialSearchBar(QWidget *parent = nullptr);

    QLineEdit *textField() const { return m_textField; }
    QNButton *searchButton() const { return m_searchButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_textField = nullptr;
    QNButton *m_searchButton = nullptr;
};
