#pragma once
// One job's row in the material share pop-up: a centred text with, left of it, the result icon
// or the running spinner. A failed row shows its text's count (what stands between the first
// "(" and the next ")") in red. GUI thread; owned by its parent.

#include "QNActivityIndicatorView.h"
#include "QNMarkupLabel.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;


class ECContentMaterialShareIndicatorView : public QWidget
{
    Q_OBJECT
public:
    explicit ECContentMaterialShareIndicatorView(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // Plain text again: a failure's colouring goes.
    void setText(const QString &text);
    // Spinner on, icon cleared.
    void startLoading();
    void stopLoading();
    // The success or error icon; an error also colours the count red.
    void checkStatusIsSuccess(bool success);

    QLabel *tagImageView() const { return m_tagImageView; }
    QNActivityIndicatorView *indicatorView() const { return m_indicatorView; }
    // Markup only for the red count; shownText() is the row's plain text.
    QNMarkupLabel *textLabel() const { return m_textLabel; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addContentViews();
    void layoutContent();

    QString m_text;
    QPointer<QLabel> m_tagImageView;
    QPointer<QWidget> m_spinnerBox;
    QPointer<QNActivityIndicatorView> m_indicatorView;
    QPointer<QNMarkupLabel> m_textLabel;
};
