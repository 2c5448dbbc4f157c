// SPDX-License-Identifier: GPL-3.0-or-later
/* The least a preview must ask the disk for each entry: that the entry exists (one stat) and
 * that nothing holds its new name yet (one lstat). Reads lines "OLD\tNEW" from the file given
 * as its argument and prints how many entries could be renamed. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: floor_stat PAIRS\n", stderr);
    return 2;
  }
  FILE* in = fopen(argv[1], "r");
  if (in == NULL) return 2;
  char* line = NULL;
  size_t cap = 0;
  ssize_t n;
  long ok = 0;
  while ((n = getline(&line, &cap, in)) > 0) {
    if (line[n - 1] == '\n') line[n - 1] = '\0';
    char* tab = strchr(line, '\t');
    if (tab == NULL) continue;
    *tab = '\0';
    struct stat st;
    if (stat(line, &st) == 0 && lstat(tab + 1, &st) != 0) ++ok;
  }
  free(line);
  fclose(in);
  printf("%ld\n", ok);
  return 0;
}
