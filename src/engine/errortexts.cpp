// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/errortexts.h"

#include "engine/tagfamilies.h"

namespace velto::engine {

ErrorTexts::ErrorTexts()
    : m_texts{"OK",
              "Unknown Error",
              std::string(kForbiddenChars) + " is not supported in filename",
              "Charactor from 0 to 31 is not allowed",
              "Filename too long",
              "File allready exists",
              "Directory does not exist",
              "Cannot find source file",
              "Filename not specified",
              "Might be more files with this name",
              "Renaming method is not valid",
              "Not valid image format",
              "No ID3 TAG found",
              "Too many files for <IncAlpha>"},
      m_noExifValue("No EXIF value found"),
      m_belowZero("Numbering went below 0") {
  for (std::uint8_t number = 0; number == 0 || !TagOfNumber(number).empty(); ++number) {
    m_notRenamed.push_back("not renamed: no value for " +
                           std::string(number == 0 ? "a tag" : TagOfNumber(number)));
  }
}

const std::string& ErrorTexts::Text(int code) const {
  static const std::string kNone;
  if (code < kCodeOk || code > kCodeAlphaOverflow) return kNone;
  return m_texts[static_cast<std::size_t>(code - kCodeOk)];
}

const std::string& ErrorTexts::Text(int code, const FileEntry& entry) const {
  if (IsWarning(code) && entry.KeptForMissing && entry.MissingTag < m_notRenamed.size()) {
    return m_notRenamed[entry.MissingTag];
  }
  if (code == kCodeNoID3 && entry.ExifWarning) return m_noExifValue;
  if (code == kCodeAlphaOverflow && entry.CountedBelowZero) return m_belowZero;
  return Text(code);
}

}  // namespace velto::engine
