/*
 * The scales the program's pictures are drawn for. Each window picture is
 * stored once per set, under its own resource id, and each picture file
 * of the skins folder once per set, in a sub-folder named by the set's DPI.
 * A window takes the set drawn for its monitor's DPI, or the next larger
 * one shrunk where the DPI falls between sets: a picture is never stretched
 * up from a smaller one, but above the largest set.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace q5 {

// 100 %, 125 %, 150 %, 175 % and 200 %.
inline constexpr std::array<int, 5> kPictureDpis{96, 120, 144, 168, 192};

// Resource ids of one picture's sets lie this far apart.
inline constexpr int kPictureIdStride = 1000;

// The set to draw a window at `dpi` from: the smallest set at or above it,
// else the largest.
int PictureDpiFor(int dpi);

// The resource id of picture `baseId` drawn for set `pictureDpi` (the base
// id itself at 96 DPI, and for a DPI that is not a set).
int ScaledPictureId(int baseId, int pictureDpi);

// The file of a skin picture drawn for set `pictureDpi`: the path itself at
// 96 DPI (and for a DPI that is not a set), else the same name in the
// sub-folder named by the DPI ("skins\Menu\MenuNor.BMP" at 144 is
// "skins\Menu\144\MenuNor.BMP"). Either separator ends the folder.
std::u16string ScaledSkinPath(std::u16string_view path, int pictureDpi);

}  // namespace q5
