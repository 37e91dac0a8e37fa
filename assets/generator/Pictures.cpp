#include "Pictures.h"

bool writePictures(const QDir& /*gameDir*/, QString* /*error*/)
{
    return true;
}

bool writeDialogPictures(const QDir& /*dir*/, QString* /*error*/)
{
    return true;
}
