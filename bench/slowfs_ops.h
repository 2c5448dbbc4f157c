// SPDX-License-Identifier: GPL-3.0-or-later
/* The kinds of operation slowfs counts, in the order of its counters file: one unsigned 64-bit
 * count per kind, written by slowfs and read by share_bench while it runs. A lookup of a name
 * reaches slowfs as getattr, so that count holds the lookups too. */
#ifndef VELTO_BENCH_SLOWFS_OPS_H
#define VELTO_BENCH_SLOWFS_OPS_H

/* Kept out of clang-format, which lays a list of macro calls out anew on each pass. */
/* clang-format off */
#define SLOWFS_OPS(X)                                                                   \
  X(getattr) X(readdir) X(opendir) X(releasedir) X(rename) X(link) X(unlink) X(create) \
  X(open) X(read) X(write) X(flush) X(release) X(fsync) X(fsyncdir) X(mkdir) X(rmdir)  \
  X(statfs) X(access) X(chmod) X(chown) X(truncate) X(utimens) X(getxattr)             \
  X(setxattr) X(listxattr) X(removexattr) X(readlink) X(symlink) X(mknod)
/* clang-format on */

enum SlowfsOp {
#define SLOWFS_ENUM(name) SLOWFS_OP_##name,
  SLOWFS_OPS(SLOWFS_ENUM)
#undef SLOWFS_ENUM
      SLOWFS_OP_COUNT
};

#endif
