#pragma once
// The search row both after-sale search pages show: the search-type button with its arrow, the
// number field and "搜索". The pages connect its parts. GUI thread; a child of its page.

#include <QWidget>

class QLineEdit;
class QNButton;
class QPushButton;

class ECRightsSearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit ECRightsSearchBar(QWidget *parent = nullptr);

    QNButton *typeBtn() const { return m_typeBtn; }
    QNButton *typeArrowBtn() const { return m_typeArrowBtn; }
    QLineEdit *textField() const { return m_textField; }
    QPushButton *searchButton() const { return m_searchButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNButton *m_typeBtn = nullptr;
    QNButton *m_typeArrowBtn = nullptr;
    QLineEdit *m_textField = nullptr;
    QPushButton *m_searchButton = nullptr;
};
