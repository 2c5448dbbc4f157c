// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ID3 tag of a file as the entry keeps it: the two loaders, each copying one reader's
// result into the entry when that reader finds a tag, and the sequence that picks which loader
// runs first and whether the other one runs when the first finds nothing. An entry whose file
// has no readable tag is left exactly as it was.
#include "engine/entry.h"
#include "metadata/bytesource.h"

namespace velto::metadata {

// The values of the sequence settings that name a loader.
inline constexpr int kID3v1 = 1;
inline constexpr int kID3v2 = 2;

// Read the file at the entry's FullPath; true, with HasID3 set and the ID3 fields copied, when
// a tag was found.
bool LoadID3v1(engine::FileEntry& entry);
bool LoadID3v2(engine::FileEntry& entry);

// Runs the loader named by first (1 ID3v1, 2 ID3v2, anything else none) and, when that finds
// no tag, the one named by second. True when either found a tag.
bool LoadID3Tags(engine::FileEntry& entry, int first, int second);
// The same from the file already opened as source.
bool LoadID3Tags(engine::FileEntry& entry, int first, int second, const ByteSource& source);

}  // namespace velto::metadata
