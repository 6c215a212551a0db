#pragma once
// The head of the tagging page for a batch: "已选%ld人" and the avatars of the first five chosen
// customers in one overlapping row. Avatars come from their addresses through the app's image
// loader, with the shared head placeholder for a customer without one. GUI thread; a child of
// the tagging page.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

class ECTaggingHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECTaggingHeaderView(QWidget *parent = nullptr);

    // One address per chosen customer, in order (empty text: no avatar address). Setting it
    // refills the label and the avatar row.
    QStringList imageMArr() const { return m_imageMArr; }
    void setImageMArr(const QStringList &addresses);

    QLabel *numberLabel() const { return m_numberLabel; }
    QWidget *bgImgView() const { return m_bgImgView; }
    // The avatar containers now shown, left to right.
    QList<QWidget *> avatarViews() const { return m_avatars; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutHeader();

    QStringList m_imageMArr;
    QLabel *m_numberLabel = nullptr;
    QWidget *m_bgImgView = nullptr;
    QList<QWidget *> m_avatars;
};
