// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result codes of a pass and their descriptions. Every entry ends a pass with one code: 100 is
// "OK", 111 and 112 are warnings (the entry is still renamed), every other code keeps the entry
// from being renamed.
#include <array>
#include <string>
#include <vector>

#include "engine/entry.h"

namespace velto::engine {

inline constexpr int kCodeOk = 100;
inline constexpr int kCodeUnknownError = 101;
inline constexpr int kCodeForbiddenChar = 102;
inline constexpr int kCodeControlChar = 103;
inline constexpr int kCodeTooLong = 104;
inline constexpr int kCodeExists = 105;
inline constexpr int kCodeNoDirectory = 106;
inline constexpr int kCodeNoSource = 107;
inline constexpr int kCodeNoName = 108;
inline constexpr int kCodeDuplicate = 109;
inline constexpr int kCodeBadMethod = 110;
inline constexpr int kCodeNoImage = 111;
inline constexpr int kCodeNoID3 = 112;
inline constexpr int kCodeAlphaOverflow = 113;

// The characters no new name may hold, so names stay portable to Windows file systems.
inline constexpr char kForbiddenChars[] = "<>:\"/\\|*";

// 111 and 112: the entry still goes through the checks and is renamed.
inline bool IsWarning(int code) {
  return code == kCodeNoImage || code == kCodeNoID3;
}
// The entry may be renamed: OK or a warning.
inline bool MayRename(int code) {
  return code == kCodeOk || IsWarning(code);
}
// The same for an entry, which "Leave entries with missing facts unchanged" may have kept.
inline bool MayRename(int code, const FileEntry& entry) {
  return MayRename(code) && !entry.KeptForMissing;
}

class ErrorTexts {
 public:
  ErrorTexts();
  // The description of a code; empty for a code outside 100 to 113.
  const std::string& Text(int code) const;
  // The description of a code that the entry got: a 112 that an EXIF tag gave, a 113 of a
  // number counted below 0 and a warning whose entry kept its name have texts of their own.
  const std::string& Text(int code, const FileEntry& entry) const;

 private:
  std::array<std::string, 14> m_texts;
  std::string m_noExifValue;
  std::string m_belowZero;
  // "not renamed: no value for <EXIF Year>", by the number of the tag (TagNumber).
  std::vector<std::string> m_notRenamed;
};

}  // namespace velto::engine
