/*
 * Fills the menu library's item records from one fixed table of functions and builds the paths of
 * the menu images. Each table entry gives a function's code, its parent as an index into the table
 * and the key of its label, which the TextLookup turns into text. BuildFunctionMenuItems copies
 * the entries into records in table order, moving them and their parents one record along when the
 * follow-all item takes record 0.
 */
#include "ui/FunctionMenu.h"

#include <span>

#include "model/ByteImage.h"

namespace q5 {
namespace {

// parent is kTop for a top-level item, else the table index of its heading.
struct FunctionMenuEntry {
    std::uint8_t code;
    std::uint8_t parent;
    const char* label;
};

constexpr std::uint8_t kTop = MenuItemRecord::kTopLevelParent;
// Indices of the five headings.
constexpr std::uint8_t kBasic = 4, kAdvanced = 5, kMouse = 6, kMedia = 7, kWindows8 = 8;

// The nine top-level items come first, so a heading's table index is its record index when nothing
// is put above them; kBasic to kWindows8 are the five that have sub-items.
constexpr std::array<FunctionMenuEntry, kFunctionMenuItemCount> kFunctionMenu = {{
    {19, kTop, "tc_combokey"},
    {8, kTop, "tc_flip_3d"},
    {20, kTop, "tc_mac_def"},
    {21, kTop, "tc_key_off"},
    {23, kTop, "tc_base_fun"},
    {22, kTop, "tc_advance"},
    {26, kTop, "tc_mouse_fun"},
    {24, kTop, "tc_media"},
    {32, kTop, "tc_win8"},
    {64, kBasic, "tc_cut"},
    {65, kBasic, "tc_copy"},
    {66, kBasic, "tc_past"},
    {68, kBasic, "tc_all"},
    {101, kBasic, "tc_kbmedia_search"},
    {70, kBasic, "tc_new"},
    {71, kBasic, "tc_print"},
    {72, kBasic, "tc_save"},
    {80, kAdvanced, "tc_swap"},
    {81, kAdvanced, "tc_close"},
    {83, kAdvanced, "tc_explor"},
    {84, kAdvanced, "tc_run"},
    {85, kAdvanced, "tc_show"},
    {82, kAdvanced, "tc_lock"},
    {88, kAdvanced, "tc_max_win"},
    {89, kAdvanced, "tc_min_win"},
    {86, kAdvanced, "tc_zoomin"},
    {87, kAdvanced, "tc_zoomout"},
    {1, kMouse, "tc_click"},
    {2, kMouse, "tc_menu"},
    {3, kMouse, "tc_middle"},
    {4, kMouse, "tc_forward"},
    {5, kMouse, "tc_back"},
    {9, kMouse, "tc_scrollup"},
    {10, kMouse, "tc_scrolldw"},
    {16, kMouse, "tc_scrolllt"},
    {17, kMouse, "tc_scrollrt"},
    {110, kMedia, "tc_PL"},
    {114, kMedia, "tc_stop"},
    {112, kMedia, "tc_kbmedia_pre"},
    {113, kMedia, "tc_kbmedia_next"},
    {116, kMedia, "tc_vol_up"},
    {117, kMedia, "tc_vol_dw"},
    {115, kMedia, "tc_mute"},
    {33, kWindows8, "tc_win8_desktop"},
    {34, kWindows8, "tc_win8_allapp"},
    {163, kWindows8, "tc_win8_warechange"},
    {37, kWindows8, "tc_win8_charms"},
    {35, kWindows8, "tc_win8_zoomin"},
    {36, kWindows8, "tc_win8_zoomout"},
}};

// Indexed as the header lists the eight images; the fourth of each group of four is the same file
// as the first.
constexpr std::array<std::u16string_view, kMenuImageCount> kMenuImageFiles = {
    u"MenuNor.BMP",        u"MenuOver.BMP",        u"MenuDown.BMP",        u"MenuNor.BMP",
    u"MenuNorHaveSub.BMP", u"MenuOverHaveSub.BMP", u"MenuDownHaveSub.BMP", u"MenuNorHaveSub.BMP",
};

// Appended straight after programFolder with no separator added, then followed by a file name.
constexpr std::u16string_view kMenuImageFolder = u"skins\\Menu\\";

}  // namespace

std::uint32_t MenuItemRecord::Parent() const {
    return LoadU32(bytes.data() + kParentOffset);
}

std::uint32_t MenuItemRecord::Code() const {
    return LoadU32(bytes.data() + kCodeOffset);
}

std::u16string MenuItemRecord::Label() const {
    return LoadUtf16(std::span<const std::uint8_t>(bytes).subspan(kLabelOffset, kLabelBytes));
}

void MenuItemRecord::SetParent(std::uint32_t parent) {
    StoreU32(bytes.data() + kParentOffset, parent);
}

void MenuItemRecord::SetCode(std::uint32_t code) {
    StoreU32(bytes.data() + kCodeOffset, code);
}

void MenuItemRecord::SetLabel(std::u16string_view label) {
    StoreUtf16(std::span<std::uint8_t>(bytes).subspan(kLabelOffset, kLabelBytes), label);
}

MenuItemArray BuildFunctionMenuItems(const TextLookup& texts, FunctionMenuTop top) {
    MenuItemArray items{};
    // An empty TextLookup gives empty labels, leaving only parents and codes.
    auto textOf = [&texts](std::string_view key) { return texts ? texts(key) : std::u16string(); };
    // Records of the functions start after the items put above them; a
    // parent is a record's index, so it moves along.
    const std::size_t first = FunctionMenuItemCount(top) - kFunctionMenuItemCount;
    if (top == FunctionMenuTop::WithFollowAll) {
        items[0].SetParent(kTop);
        items[0].SetCode(kFollowAllMenuCode);
        items[0].SetLabel(textOf(kFollowAllLabelKey));
    }
    for (std::size_t i = 0; i < kFunctionMenu.size(); ++i) {
        const std::uint8_t parent = kFunctionMenu[i].parent;
        MenuItemRecord& item = items[first + i];
        // With WithFollowAll, first is 1: tc_cut (i = 9, parent kBasic = 4) lands in record 10
        // with parent 5, the record that tc_base_fun (i = 4) now fills. kTop stays as it is, and
        // no moved parent reaches it, the largest being 9.
        item.SetParent(parent == kTop ? kTop : static_cast<std::uint32_t>(parent + first));
        item.SetCode(kFunctionMenu[i].code);
        item.SetLabel(textOf(kFunctionMenu[i].label));
    }
    return items;
}

// Each path is programFolder, the skins folder and one file name, in the order of kMenuImageFiles.
std::array<std::u16string, kMenuImageCount> FunctionMenuImagePaths(
    std::u16string_view programFolder) {
    std::array<std::u16string, kMenuImageCount> paths;
    for (std::size_t i = 0; i < kMenuImageCount; ++i) {
        paths[i].append(programFolder).append(kMenuImageFolder).append(kMenuImageFiles[i]);
    }
    return paths;
}

}  // namespace q5
