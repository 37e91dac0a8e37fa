#include "Sounds.h"

bool writeSounds(const QDir& /*gameDir*/, QString* /*error*/)
{
    return true;
}
