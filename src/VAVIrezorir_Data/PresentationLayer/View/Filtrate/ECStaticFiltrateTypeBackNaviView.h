#pragma once
// The back bar above a nested filter sheet: a back control and a title. The back control runs
// backCallback. GUI thread; owned by the sheet.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECStaticFiltrateTypeBackNaviView : public QWidget
{
    Q_OBJECT
public:
    explicit ECStaticFiltrateTypeBackNaviView(QWidget *parent = nullptr);

    std::function<void()> backCallback;

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *backButton() const { return m_backButton; }
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // The back control's action.
    void backAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_backButton = nullptr;
    QString m_title;
};
