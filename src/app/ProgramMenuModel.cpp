/*
 * Turns the program choices into menu rows whose command numbers count up from
 * kFirstProgramCommand, and maps a chosen command back to a program index or to Browse.
 */
#include "app/ProgramMenuModel.h"

namespace q5 {

ProgramMenuModel::ProgramMenuModel(const std::vector<ProgramChoice>& choices,
                                   const TextLookup& texts)
    : programs_(choices.size()) {
    const auto text = [&texts](std::string_view key) {
        return texts ? texts(key) : std::u16string();
    };
    using Kind = ProgramMenuRow::Kind;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Program i gets command i + 1, which leaves 0 free to mean no choice.
        rows_.push_back({Kind::Program, choices[i].exeName, choices[i].title,
                         kFirstProgramCommand + static_cast<std::uint32_t>(i), i});
    }
    if (choices.empty()) {
        rows_.push_back({Kind::NoPrograms, text("tc_app_no_programs"), {}, 0, 0});
    }
    rows_.push_back({Kind::Separator, {}, {}, 0, 0});
    rows_.push_back({Kind::Browse, text("tc_app_browse"), {}, kBrowseCommand, 0});
}

ProgramMenuModel::Picked ProgramMenuModel::Resolve(std::uint32_t command) const {
    if (command == kBrowseCommand) {
        return {Picked::What::Browse, 0};
    }
    // The subtraction happens only once the lower bound holds, so it cannot wrap: with 3 programs,
    // commands 1 to 3 resolve to choices 0 to 2, and 4 resolves to nothing.
    if (command >= kFirstProgramCommand && command - kFirstProgramCommand < programs_) {
        return {Picked::What::Program, command - kFirstProgramCommand};
    }
    return {};
}

}  // namespace q5
