#include "engine/tagfamilies.h"

namespace velto::engine {

std::span<const TagFamily* const> TagFamilies() {
  // The EXIF tags came after the first six, so every stored category position keeps naming its
  // page.
  static const TagFamily* const families[] = {&DefaultTags(), &ID3Tags(),     &ImageTags(),
                                              &RunDateTags(), &CreatedTags(), &ModifiedTags(),
                                              &ExifTags()};
  return families;
}

}  // namespace velto::engine
