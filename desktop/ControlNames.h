#pragma once
// Each control's name in the window, for its widget and for messages that
// must say which control they mean.
#include <string>

#include "board/Form1.h"

namespace desktop {

// "Command1", "Text1"; a member of a control array with its index, as
// "Label16_3". Empty for a control that is not one of `form`'s.
std::string controlName(const Form1& form, const forms::Control& control);

}  // namespace desktop
