// The table of the window's controls and their names.
#include "desktop/ControlNames.h"

#include <utility>

namespace desktop {

// Controls are matched by address, not by caption or value: first against the single controls,
// then against each element of the control arrays.
std::string controlName(const Form1& f, const forms::Control& c) {
    // The member's own spelling, so the table cannot drift from Form1.
#define MIZUNARA_NAMED(control) \
    { &f.control, #control }
    const std::pair<const forms::Control*, const char*> singles[] = {
        MIZUNARA_NAMED(Label1),    MIZUNARA_NAMED(Label2),   MIZUNARA_NAMED(Label3),
        MIZUNARA_NAMED(Label4),    MIZUNARA_NAMED(Label5),   MIZUNARA_NAMED(Label6),
        MIZUNARA_NAMED(Label7),    MIZUNARA_NAMED(Label8),   MIZUNARA_NAMED(Label9),
        MIZUNARA_NAMED(Label10),   MIZUNARA_NAMED(Label11),  MIZUNARA_NAMED(Label12),
        MIZUNARA_NAMED(Label13),   MIZUNARA_NAMED(Label15),  MIZUNARA_NAMED(Label17),
        MIZUNARA_NAMED(Label20),   MIZUNARA_NAMED(Label21),  MIZUNARA_NAMED(Label22),
        MIZUNARA_NAMED(Text1),     MIZUNARA_NAMED(Text2),    MIZUNARA_NAMED(Text3),
        MIZUNARA_NAMED(Command1),  MIZUNARA_NAMED(Command2), MIZUNARA_NAMED(Command3),
        MIZUNARA_NAMED(Command4),  MIZUNARA_NAMED(Command5), MIZUNARA_NAMED(Command6),
        MIZUNARA_NAMED(Command7),  MIZUNARA_NAMED(Command8), MIZUNARA_NAMED(Command9),
        MIZUNARA_NAMED(Command10),
    };
    // A single control returns at once, so the array scan below runs only for array elements and
    // for controls not found here.
    for (const auto& [control, name] : singles) {
        if (control == &c) return name;
    }
    std::string found;
    const auto inArray = [&](const auto& controls, const char* name) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // The index is the element's place in its array, so the fourth tile becomes
            // "Label16_3"; distinct elements have distinct addresses, so at most one assignment
            // happens across all arrays.
            if (&controls[i] == &c) found = std::string(name) + "_" + std::to_string(i);
        }
    };
#define MIZUNARA_ARRAY(controls) inArray(f.controls, #controls)
    MIZUNARA_ARRAY(Label16);
    MIZUNARA_ARRAY(Label18);
    MIZUNARA_ARRAY(Label19);
    MIZUNARA_ARRAY(Picture5);
    MIZUNARA_ARRAY(Picture6);
#undef MIZUNARA_ARRAY
#undef MIZUNARA_NAMED
    // Still empty when `c` is in none of the tables, such as a control of another Form1.
    return found;
}

}  // namespace desktop
