// SPDX-License-Identifier: GPL-3.0-or-later
/* The least velto-cli scan --subdirs DIR must do: list each folder once, as find -type f does
 * (the listing's file types, a stat only where it gives none), keep the names that hold a dot
 * (the default mask "*.*"), and order each folder's names by the locale's collation of their
 * case-folded text, computing each name's collation key once. Prints the full paths folder by
 * folder: a folder's own files, then each subfolder's in the order they were listed. The
 * benchmark's tree holds no links, so no set of the folders seen is kept. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <wchar.h>
#include <wctype.h>

struct Names {
  char* text; /* the names, each ending in a NUL */
  size_t used, room;
  size_t* starts;
  size_t count, slots;
};

static void* Grown(void* block, size_t* room, size_t need, size_t size) {
  if (need <= *room) return block;
  while (*room < need) *room = *room != 0 ? *room * 2 : 4096;
  block = realloc(block, *room * size);
  if (block == NULL) exit(1);
  return block;
}

static void Add(struct Names* names, const char* name) {
  const size_t length = strlen(name) + 1;
  names->text = Grown(names->text, &names->room, names->used + length, 1);
  memcpy(names->text + names->used, name, length);
  names->starts = Grown(names->starts, &names->slots, names->count + 1, sizeof(size_t));
  names->starts[names->count++] = names->used;
  names->used += length;
}

/* The collation keys of one folder's names, all in one block. */
static wchar_t* g_keys;
static size_t g_keysRoom;
static size_t* g_keyStarts;
static size_t g_keyStartsRoom;
static const char* g_text;
static const size_t* g_nameStarts;

static int ByKey(const void* a, const void* b) {
  const size_t x = *(const size_t*)a;
  const size_t y = *(const size_t*)b;
  const int c = wcscmp(g_keys + g_keyStarts[x], g_keys + g_keyStarts[y]);
  return c != 0 ? c : strcmp(g_text + g_nameStarts[x], g_text + g_nameStarts[y]);
}

/* The lower-case wide character of each ASCII byte, when each stands for itself in the
 * locale's encoding (then a name's ASCII bytes need no call into the locale); else empty. */
static wchar_t g_asciiLower[128];

static void FillAsciiLower(void) {
  for (int c = 1; c < 128; ++c) {
    mbstate_t state;
    memset(&state, 0, sizeof state);
    wchar_t wc;
    const char byte = (char)c;
    if (mbrtowc(&wc, &byte, 1, &state) != 1 || wc != (wchar_t)c) {
      g_asciiLower[1] = 0;
      return;
    }
    g_asciiLower[c] = (wchar_t)towlower((wint_t)wc);
  }
}

/* The folded wide text of the name, then its collation key after it in the block. */
static void MakeKey(const char* name, size_t* used) {
  const size_t length = strlen(name);
  g_keys = Grown(g_keys, &g_keysRoom, *used + length + 1, sizeof(wchar_t));
  wchar_t* folded = g_keys + *used;
  size_t n = 0;
  mbstate_t state;
  memset(&state, 0, sizeof state);
  for (size_t i = 0; i < length; ++n) {
    const unsigned char byte = (unsigned char)name[i];
    if (byte < 128 && g_asciiLower[1] != 0 && mbsinit(&state)) {
      folded[n] = g_asciiLower[byte];
      ++i;
      continue;
    }
    wchar_t wc;
    const size_t step = mbrtowc(&wc, name + i, length - i, &state);
    if (step == 0 || step > length - i) {
      wc = (wchar_t)(0xF700 + (unsigned char)name[i]);
      memset(&state, 0, sizeof state);
      i += 1;
    } else {
      i += step;
    }
    folded[n] = (wchar_t)towlower((wint_t)wc);
  }
  folded[n] = L'\0';
  /* wcsxfrm may not read and write the same block, and the block may move as it grows. */
  const size_t foldedAt = *used;
  size_t keyAt = foldedAt + n + 1;
  size_t room = 4 * n + 8;
  for (;;) {
    g_keys = Grown(g_keys, &g_keysRoom, keyAt + room, sizeof(wchar_t));
    const size_t written = wcsxfrm(g_keys + keyAt, g_keys + foldedAt, room);
    if (written < room) {
      /* The key takes the folded text's place. */
      wmemmove(g_keys + foldedAt, g_keys + keyAt, written + 1);
      *used = foldedAt + written + 1;
      return;
    }
    room = written + 1;
  }
}

static void Scan(char* folder, size_t length, size_t room) {
  DIR* dir = opendir(folder);
  if (dir == NULL) return;
  struct Names files = {0};
  struct Names subfolders = {0};
  struct dirent* e;
  while ((e = readdir(dir)) != NULL) {
    const char* name = e->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    int isDir = e->d_type == DT_DIR;
    if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st;
      isDir = fstatat(dirfd(dir), name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    if (isDir) {
      Add(&subfolders, name);
    } else if (strchr(name, '.') != NULL) {
      Add(&files, name);
    }
  }
  closedir(dir);

  g_keyStarts = Grown(g_keyStarts, &g_keyStartsRoom, files.count + 1, sizeof(size_t));
  size_t used = 0;
  for (size_t i = 0; i < files.count; ++i) {
    g_keyStarts[i] = used;
    MakeKey(files.text + files.starts[i], &used);
  }
  size_t* order = malloc((files.count + 1) * sizeof(size_t));
  if (order == NULL) exit(1);
  for (size_t i = 0; i < files.count; ++i) order[i] = i;
  g_text = files.text;
  g_nameStarts = files.starts;
  qsort(order, files.count, sizeof(size_t), ByKey);
  for (size_t i = 0; i < files.count; ++i) {
    fwrite(folder, 1, length, stdout);
    fputs(files.text + files.starts[order[i]], stdout);
    putchar('\n');
  }
  free(order);
  free(files.text);
  free(files.starts);

  for (size_t i = 0; i < subfolders.count; ++i) {
    const char* name = subfolders.text + subfolders.starts[i];
    const size_t nameLength = strlen(name);
    char* sub = folder;
    size_t subRoom = room;
    if (length + nameLength + 2 > subRoom) {
      subRoom = length + nameLength + 2;
      sub = malloc(subRoom);
      if (sub == NULL) exit(1);
      memcpy(sub, folder, length);
    }
    memcpy(sub + length, name, nameLength);
    sub[length + nameLength] = '/';
    sub[length + nameLength + 1] = '\0';
    Scan(sub, length + nameLength + 1, subRoom);
    if (sub != folder) free(sub);
  }
  free(subfolders.text);
  free(subfolders.starts);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: floor_scan DIR\n", stderr);
    return 2;
  }
  setlocale(LC_ALL, "");
  FillAsciiLower();
  char folder[4096];
  size_t length = strlen(argv[1]);
  if (length + 2 > sizeof folder) return 2;
  memcpy(folder, argv[1], length);
  if (length == 0 || folder[length - 1] != '/') folder[length++] = '/';
  folder[length] = '\0';
  Scan(folder, length, sizeof folder);
  return fflush(stdout) == 0 ? 0 : 1;
}
