// What the program says about itself: the platform it was built for and its
// project site, as the version banner and the generator meta element give.
#pragma once

namespace quarv {

#if defined(_WIN32)
inline constexpr const char* kPlatformName = "Windows";
#elif defined(__APPLE__)
inline constexpr const char* kPlatformName = "Mac OS X";
#elif defined(__linux__)
inline constexpr const char* kPlatformName = "Linux";
#else
inline constexpr const char* kPlatformName = "Unix";
#endif

inline constexpr const char* kProjectSite = "https://quarv.example.org/";

}  // namespace quarv
