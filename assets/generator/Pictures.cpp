#include "Pictures.h"

bool writePictures(const QDir& /*gameDir*/, QString* /*error*/)
{
    return true;
}
