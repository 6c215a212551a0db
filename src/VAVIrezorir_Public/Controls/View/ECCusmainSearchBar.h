#pragma once
// A search bar at the head of a list that opens the page's search page: a button showing the
// placeholder; any touch on the bar is reported. It takes no text. GUI thread.

#include <QWidget>

#include <functional>

class QPushButton;

class ECCusmainSearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit ECCusmainSearchBar(QWidget *parent = nullptr);
    // The bar as its layout gives it (45 high).
    static ECCusmainSearchBar *xibView(QWidget *parent = nullptr);

    QPushButton *searchButton() const { return m_searchButton; }
    QString searchPlaceholder() const { return m_placeholder; }
    void setSearchPlaceholder(const QString &placeholder);
    std::function<void()> didClickSearchBarBlock;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_searchButton = nullptr;
    QString m_placeholder;
};
