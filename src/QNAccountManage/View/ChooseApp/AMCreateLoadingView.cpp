#include "AMCreateLoadingView.h"

#include "UIView_PZ.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

AMCreateLoadingView::AMCreateLoadingView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("createLoadingImageView"));
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    auto *layout = new QVBoxLayout(this);
    auto *image = new QLabel(this);
    image->setFixedSize(135, 180);
    auto *movie = new QMovie(QStringLiteral(":/images/am_gif_create_loding.gif"), QByteArray(), image);
    if (movie->isValid()) {
        image->setMovie(movie);
        movie->start();
    }
    layout->addWidget(image, 0, Qt::AlignCenter);
    hide();
}
