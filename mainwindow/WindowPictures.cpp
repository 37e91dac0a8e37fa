// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPictures.h"

#include "Canvas.h"
#include "Picture.h"
#include "PictureBox.h"

#include <utility>

namespace {

// The numbered pictures of one list, as fillImageList takes them.
struct ListFiles {
    int Count;
    const char* Folder;
    const char* Prefix;
    int Height;
    int Width;
    bool WithBlank;
};

// Reads the steps in order until one fails; the error of the first failure is kept.
class Loader {
public:
    explicit Loader(WindowPictures& pictures) : pictures_(pictures) {}

    void picture(QImage& target, const std::string& path, bool transparent)
    {
        if (!pictures_.Error.isEmpty())
            return;
        PictureResult loaded = loadPicture(path, transparent, pictures_.Ratio);
        pictures_.Error = loaded.Error;
        target = loaded.Image;
    }

    void list(ImageList& target, const ListFiles& files)
    {
        if (!pictures_.Error.isEmpty())
            return;
        target.SetRatio(pictures_.Ratio);
        pictures_.Error = fillImageList(target, files.Count, files.Folder, files.Prefix, files.Height, files.Width,
                                        files.WithBlank);
    }

private:
    WindowPictures& pictures_;
};

} // namespace

WindowPictures loadWindowPictures(qreal ratio, QSize backgroundBox)
{
    WindowPictures pictures;
    pictures.Ratio = ratio;
    Loader load(pictures);
    load.picture(pictures.Cursor, "Bauteile/cursor.bmp", true);
    load.picture(pictures.CartoucheLeft, "Bauteile/KartuscheL.bmp", true);
    load.picture(pictures.CartoucheRight, "Bauteile/KartuscheR.bmp", true);
    load.picture(pictures.Background, "Bauteile/Hintergrund.jpg", false);
    load.picture(pictures.Falcon, "Bauteile/falke5.bmp", true);
    load.picture(pictures.Bar, "Bauteile/balken.bmp", true);
    load.list(pictures.Assia, {32, "himmelAssia/", "Assia", 40, 120, true});
    load.list(pictures.HebrewWords, {32, "hebWord/", "hebr", 40, 120, true});
    load.list(pictures.Letters, {27, "Buchstaben/", "", 50, 50, true});
    load.list(pictures.Symbols, {34, "Symbol/", "", 50, 50, true});
    load.list(pictures.Spheres, {10, "Sephs/", "True", 41, 41, true});
    load.list(pictures.Spheres, {10, "Sephs/", "False", 41, 41, false});
    load.list(pictures.Spheres, {10, "Sephs/", "High", 41, 41, false});
    load.list(pictures.Spheres, {10, "Sephs/", "Virgin", 41, 41, false});
    if (!pictures.Background.isNull())
        pictures.Background = stretchPicture(
            std::move(pictures.Background), deviceRect(QRect(QPoint(0, 0), backgroundBox), ratio).size(), ratio);
    return pictures;
}
