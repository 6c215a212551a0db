/*
 * Creates the shared loader on first use, and anew if the earlier one has since been destroyed.
 */
#include "ECPrescriptionImageLoader.h"

#include "QNImageLoader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

QNImageLoader *ECPrescriptionImageLoader::shared()
{
    static QPointer<QNImageLoader> instance;
    if (!instance)
        instance = new QNImageLoader(QString(), QCoreApplication::instance());
    return instance;
}
