// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tags of music files that carry no ID3 tag: the Vorbis comments of FLAC, Ogg Vorbis and Opus,
// MP4/M4A atoms, WMA attributes and APE tags, read through TagLib into the ID3 fields of the
// entry, so the ID3 tags, columns and info panel show them. The file is picked by its
// extension and read through the program's own bounded reads, never for its audio properties;
// damaged data gives no tag, never an exception.
#include <string_view>

#include "engine/entry.h"
#include "metadata/bytesource.h"

namespace velto::metadata {

// Whether files of the extension (any letter case, without its dot) are read for such tags.
bool IsOtherMusicExtension(std::string_view extension);

// True, with HasID3 set and the ID3 fields filled, when the file at the entry's FullPath holds
// a tag with any value; otherwise the entry is left as it was.
bool LoadOtherMusicTag(engine::FileEntry& entry);
// The same for bytes read as a file of the given extension.
bool LoadOtherMusicTag(engine::FileEntry& entry, const ByteSource& source,
                       std::string_view extension);

}  // namespace velto::metadata
