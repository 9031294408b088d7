#pragma once
// The program's version information: what the application reports as its
// name and version.

namespace desktop {

inline constexpr char16_t kProductName[] = u"ミズナラ字盤２（１００問）";
inline constexpr char kVersion[] = "1.00";
inline constexpr char kInternalName[] = "mizunara9";

}  // namespace desktop
