#pragma once

#include <string_view>
#include <vector>

// Where each interface text lands when a language file is applied: the caption keys and
// the message keys that are also shown by controls, each with the controls it writes.
namespace captiontargets {

struct CaptionTarget {
    std::string_view key;
    std::string_view window;  // objectName of the window
    std::string_view control; // objectName of the control inside it
    int page = -1;            // >= 0: the caption of that page of the tab control `control`
};

// In writing order (the order of the keys in i18n::kTextKeys, so page captions first and
// the menu titles last), and for one key in the order its controls are listed. Keys that
// are recognised but write nothing (Ligne07033 to Ligne07042) have no row.
const std::vector<CaptionTarget> &all();

} // namespace captiontargets
