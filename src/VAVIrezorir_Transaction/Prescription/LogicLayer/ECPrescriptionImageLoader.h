#pragma once
// The loader of a prescription's pictures (the prescription itself, the patient's disease
// pictures, the picture rows of a form's detail): the app's image loader without a disk cache,
// so a patient's medical pictures are held in memory only and never written under the cache
// folder. One per process, owned by the application; GUI thread.

class QNImageLoader;

class ECPrescriptionImageLoader
{
public:
    static QNImageLoader *shared();
};
