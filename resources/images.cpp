#include "resources/images.h"

#include "platform/com/error.h"

#include <QHash>
#include <QPixmap>
#include <QTransform>

#include <array>

namespace resources {

namespace {

constexpr int side = 16;
/// One letter for each pixel; see ColourOf.
using Drawing = std::array<const char*, side>;

// clang-format off
constexpr Drawing keyDrawing{
    "................",
    "...oooo.........",
    "..oyyyyo........",
    ".oyyyyyyo.......",
    ".oyooyyyo.......",
    ".oyooyyyo.......",
    ".oyyyyyyo.......",
    "..oyyyyyyo......",
    "...ooooyyyo.....",
    ".......oyyyo....",
    ".......ooyyyo...",
    ".........oyyyo..",
    ".........ooyyyo.",
    "...........oyyo.",
    "...........oooo.",
    "................"};

constexpr Drawing shieldDrawing{
    ".......nn.......",
    ".....nnbbnn.....",
    "..nnnbbbbbbnnn..",
    ".nbbbbbwwbbbbbn.",
    ".nbbbbwwwwbbbbn.",
    ".nbbbbwwwwbbbbn.",
    ".nbbbbbwwbbbbbn.",
    ".nbbbbbbbbbbbbn.",
    ".nbbbwwwwwwbbbn.",
    "..nbwwwwwwwwbn..",
    "..nbwwwwwwwwbn..",
    "...nbbbbbbbbn...",
    "....nbbbbbbn....",
    ".....nbbbbn.....",
    "......nnnn......",
    "................"};

constexpr Drawing groupDrawing{
    "................",
    "..........kkk...",
    "....kkk..ksssk..",
    "...ksssk.ksssk..",
    "...ksssk.ksssk..",
    "...ksssk..kkk...",
    "....kkk..eeeee..",
    "........eggggge.",
    "..nnnnnnnggggge.",
    ".nbbbbbbbngggge.",
    ".nbbbbbbbngggge.",
    ".nbbbbbbbngggge.",
    ".nbbbbbbbneeeee.",
    ".nbbbbbbbn......",
    ".nnnnnnnnn......",
    "................"};

constexpr Drawing arrowDrawing{
    "................",
    "................",
    "........n.......",
    "........nn......",
    "........nbn.....",
    "..nnnnnnnbbn....",
    "..nbbbbbbbbbn...",
    "..nbbbbbbbbbbn..",
    "..nbbbbbbbbbbn..",
    "..nbbbbbbbbbn...",
    "..nnnnnnnbbn....",
    "........nbn.....",
    "........nn......",
    "........n.......",
    "................",
    "................"};

constexpr Drawing copyDrawing{
    "................",
    "..kkkkkkkk......",
    "..kwwwwwwk......",
    "..kwbbbbwk......",
    "..kwwwkkkkkkkk..",
    "..kwbbkwwwwwwk..",
    "..kwwwkwbbbbwk..",
    "..kwbbkwwwwwwk..",
    "..kwwwkwbbbbwk..",
    "..kwwwkwwwwwwk..",
    "..kkkkkwbbbbwk..",
    "......kwwwwwwk..",
    "......kwwwwwwk..",
    "......kkkkkkkk..",
    "................",
    "................"};

constexpr Drawing crossDrawing{
    "................",
    "................",
    "...kk......kk...",
    "...kkk....kkk...",
    "....kkk..kkk....",
    ".....kkkkkk.....",
    "......kkkk......",
    "......kkkk......",
    ".....kkkkkk.....",
    "....kkk..kkk....",
    "...kkk....kkk...",
    "...kk......kk...",
    "................",
    "................",
    "................",
    "................"};

constexpr Drawing clipboardDrawing{
    "................",
    "......kkkk......",
    "...oookkkkooo...",
    "...oyykkkkyyo...",
    "...oywwwwwwyo...",
    "...oywbbbbwyo...",
    "...oywwwwwwyo...",
    "...oywbbbbwyo...",
    "...oywwwwwwyo...",
    "...oywbbbbwyo...",
    "...oywwwwwwyo...",
    "...oyyyyyyyyo...",
    "...oooooooooo...",
    "................",
    "................",
    "................"};

constexpr Drawing listDrawing{
    "................",
    "................",
    "..bb.kkkkkkkkk..",
    "..bb.kkkkkkkkk..",
    "................",
    "................",
    "..bb.kkkkkkkkk..",
    "..bb.kkkkkkkkk..",
    "................",
    "................",
    "..bb.kkkkkkkkk..",
    "..bb.kkkkkkkkk..",
    "................",
    "................",
    "................",
    "................"};
// clang-format on

QRgb ColourOf(char letter)
{
    static const QHash<char, QRgb> colours{
        {'k', 0xFF3A3A3A}, {'w', 0xFFFFFFFF}, {'b', 0xFF3B82D0}, {'n', 0xFF1B4573}, {'y', 0xFFF5C842},
        {'o', 0xFF8F6510}, {'s', 0xFFF2CBA0}, {'g', 0xFF62B35C}, {'e', 0xFF2A6328},
    };
    constexpr QRgb transparentMagenta = 0x00FF00FF;
    return colours.value(letter, transparentMagenta);
}

QImage Paint(const Drawing& drawing, QImage::Format format)
{
    QImage image(side, side, format);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, ColourOf(drawing[y][x]));
    }
    return image;
}

template <class T>
T Lookup(const QHash<QString, T>& images, const QString& key)
{
    if (!images.contains(key))
        throw com::Error(com::ResourceNotFound, "There is no image " + key + ".");
    return images.value(key);
}

} // namespace

QImage TreeImage(const QString& key)
{
    const QHash<QString, Drawing> drawings{
        {icoRightsClass, keyDrawing}, {icoUserAdminEditor, shieldDrawing}, {icoUserClass, groupDrawing}};
    return Paint(Lookup(drawings, key), QImage::Format_RGB888);
}

QIcon ButtonImage(const QString& key)
{
    const QHash<QString, std::pair<Drawing, int>> drawingsAndAngles{
        {"Copy", {copyDrawing, 0}},     {"Delete", {crossDrawing, 0}}, {"Paste", {clipboardDrawing, 0}},
        {"Flat", {listDrawing, 0}},     {"btnAdd", {arrowDrawing, 0}}, {"btnDel", {arrowDrawing, 180}},
        {"btnUp", {arrowDrawing, 270}}, {"btnDn", {arrowDrawing, 90}},
    };
    const auto [drawing, angle] = Lookup(drawingsAndAngles, key);
    return QPixmap::fromImage(Paint(drawing, QImage::Format_ARGB32).transformed(QTransform().rotate(angle)));
}

} // namespace resources
