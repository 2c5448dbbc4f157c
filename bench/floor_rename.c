// SPDX-License-Identifier: GPL-3.0-or-later
/* The least a rename run must do for each entry: one renameat2 that replaces nothing and a
 * journal row, the journal written and fdatasynced once at the end. Reads lines "OLD\tNEW"
 * from PAIRS (with -r it renames NEW back to OLD) and writes the journal to JOURNAL. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
  int reverse = argc == 4 && strcmp(argv[1], "-r") == 0;
  if (argc != 3 + reverse) {
    fputs("usage: floor_rename [-r] PAIRS JOURNAL\n", stderr);
    return 2;
  }
  FILE* in = fopen(argv[1 + reverse], "r");
  if (in == NULL) return 2;
  char* journal = NULL;
  size_t used = 0;
  size_t room = 0;
  char* line = NULL;
  size_t cap = 0;
  ssize_t n;
  long failed = 0;
  while ((n = getline(&line, &cap, in)) > 0) {
    if (line[n - 1] == '\n') line[--n] = '\0';
    char* tab = strchr(line, '\t');
    if (tab == NULL) continue;
    *tab = '\0';
    const char* from = reverse ? tab + 1 : line;
    const char* to = reverse ? line : tab + 1;
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) != 0) {
      ++failed;
      continue;
    }
    if (used + (size_t)n + 2 > room) {
      room = (room + (size_t)n + 2) * 2;
      journal = realloc(journal, room);
      if (journal == NULL) return 1;
    }
    memcpy(journal + used, from, strlen(from) + 1);
    used += strlen(from) + 1;
    memcpy(journal + used, to, strlen(to) + 1);
    used += strlen(to) + 1;
  }
  free(line);
  fclose(in);
  int fd = open(argv[2 + reverse], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || write(fd, journal, used) != (ssize_t)used || fdatasync(fd) != 0) return 1;
  close(fd);
  free(journal);
  printf("%ld failed\n", failed);
  return failed == 0 ? 0 : 1;
}
