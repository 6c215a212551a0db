/*
 * Puts the tagging page in the shared class registry for opening by name.
 */
#include "VAVIrezorir_CustomerTaggingRegistration.h"

#include "ECTaggingViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerTagging()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECTaggingViewController>();
}
