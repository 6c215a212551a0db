#pragma once
// The title view of a mini program's page: a bold title with a spinner before it, which the
// page's script switches on and off. Sized by the title setter only; GUI thread, owned by its
// page's navigation item.

#include <QColor>
#include <QWidget>

class QLabel;
class QVariantAnimation;

class PZPLoadingTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit PZPLoadingTitleView(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);

    void showLoading();
    void hideLoading();

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *iv() const { return m_iv; }
    // Whether the spinner turns (its animation runs).
    bool isSpinning() const;

protected:
    QSize sizeHint() const override { return size(); }

private:
    void layout();

    QString m_title;
    QColor m_titleColor = Qt::black;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_iv = nullptr;
    QVariantAnimation *m_spin = nullptr;
};
