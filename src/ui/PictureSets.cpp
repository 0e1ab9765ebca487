/*
 * Maps a monitor DPI to one of the fixed picture sets and turns a 96-DPI resource id or skin path
 * into the one for that set; 96 and any DPI outside kPictureDpis leave ids and paths unchanged.
 */
#include "ui/PictureSets.h"

#include <algorithm>

#include "ui/DisplayScale.h"

namespace q5 {
namespace {

// The position of `pictureDpi` among the sets, or none.
std::ptrdiff_t SetIndex(int pictureDpi) {
    const auto found = std::find(kPictureDpis.begin(), kPictureDpis.end(), pictureDpi);
    return found == kPictureDpis.end() ? -1 : found - kPictureDpis.begin();
}

}  // namespace

int PictureDpiFor(int dpi) {
    // Takes the first set at or above the DPI DisplayScale holds: 130 picks 144, anything above
    // 192 gets 192.
    const int wanted = DisplayScale(dpi).dpi();
    const auto found = std::find_if(kPictureDpis.begin(), kPictureDpis.end(),
                                    [wanted](int set) { return set >= wanted; });
    return found == kPictureDpis.end() ? kPictureDpis.back() : *found;
}

int ScaledPictureId(int baseId, int pictureDpi) {
    const std::ptrdiff_t index = SetIndex(pictureDpi);
    // Index -1 (not a set) and 0 (96) keep the base id; 144 is index 2, so id 50 becomes 2050.
    return index <= 0 ? baseId : baseId + static_cast<int>(index) * kPictureIdStride;
}

std::u16string ScaledSkinPath(std::u16string_view path, int pictureDpi) {
    if (SetIndex(pictureDpi) <= 0) {
        return std::u16string(path);
    }
    const std::size_t slash = path.find_last_of(u"\\/");
    const std::size_t nameStart = slash == std::u16string_view::npos ? 0 : slash + 1;
    // The new folder ends with the separator that ended the path's folder, or a backslash for a
    // bare file name.
    const char16_t separator = slash == std::u16string_view::npos ? u'\\' : path[slash];
    std::u16string folder;
    for (const char digit : std::to_string(pictureDpi)) {
        folder.push_back(static_cast<char16_t>(digit));
    }
    std::u16string scaled(path.substr(0, nameStart));
    scaled += folder;
    scaled.push_back(separator);
    scaled += path.substr(nameStart);
    return scaled;
}

}  // namespace q5
