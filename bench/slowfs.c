// SPDX-License-Identifier: GPL-3.0-or-later
/* A passthrough file system for share_bench: it shows a folder of the local disk at a mount
 * point, waits a set time before every operation (a share's round trip) and counts the
 * operations by kind into a file that share_bench reads.
 *
 *   slowfs --source=DIR --counters=FILE [--delay-us=N] [--cache=SECONDS] [--no-rename2]
 *          MOUNTPOINT -f [FUSE OPTIONS]
 *
 * --cache lets the kernel keep names and attributes that long, as the clients of real shares
 * do; 0 (the default) asks the file system every time. --no-rename2 refuses renames with flags
 * (RENAME_NOREPLACE, RENAME_EXCHANGE) as a share without them does: the first such request
 * fails with ENOSYS, and from then on the kernel refuses them itself with EINVAL. */
#define _GNU_SOURCE
#define FUSE_USE_VERSION 31
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include "slowfs_ops.h"

static struct {
  int Source;
  const char* SourcePath;
  uint64_t* Counts;
  long DelayUs;
  double Cache;
  int NoRename2;
} g;

/* Every operation starts here: it is counted, then it waits out the round trip. */
static void Count(enum SlowfsOp op) {
  __atomic_fetch_add(&g.Counts[op], 1, __ATOMIC_RELAXED);
  if (g.DelayUs > 0) {
    struct timespec wait = {g.DelayUs / 1000000, (g.DelayUs % 1000000) * 1000};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
  }
}

/* The path below the source folder, for the *at calls. */
static const char* Rel(const char* path) {
  return path[1] == '\0' ? "." : path + 1;
}

/* The full path in the source folder, for the calls without an *at form. */
static void Full(char* out, size_t room, const char* path) {
  snprintf(out, room, "%s%s", g.SourcePath, path);
}

static int Result(int rc) {
  return rc < 0 ? -errno : rc;
}

static void* Init(struct fuse_conn_info* conn, struct fuse_config* cfg) {
  (void)conn;
  cfg->use_ino = 1;
  cfg->entry_timeout = g.Cache;
  cfg->attr_timeout = g.Cache;
  cfg->negative_timeout = g.Cache;
  return NULL;
}

static int Getattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
  Count(SLOWFS_OP_getattr);
  if (fi != NULL) return Result(fstat((int)fi->fh, st));
  return Result(fstatat(g.Source, Rel(path), st, AT_SYMLINK_NOFOLLOW));
}

struct Listing {
  DIR* Dir;
  struct dirent* Next;
  off_t Offset;
};

static int Opendir(const char* path, struct fuse_file_info* fi) {
  Count(SLOWFS_OP_opendir);
  const int fd = openat(g.Source, Rel(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -errno;
  struct Listing* listing = calloc(1, sizeof *listing);
  listing->Dir = fdopendir(fd);
  if (listing->Dir == NULL) {
    const int error = errno;
    close(fd);
    free(listing);
    return -error;
  }
  fi->fh = (uint64_t)(uintptr_t)listing;
  return 0;
}

/* Each request of the kernel is one round trip that returns as many names as fit. */
static int Readdir(const char* path, void* buf, fuse_fill_dir_t fill, off_t offset,
                   struct fuse_file_info* fi, enum fuse_readdir_flags flags) {
  (void)path;
  Count(SLOWFS_OP_readdir);
  struct Listing* listing = (struct Listing*)(uintptr_t)fi->fh;
  if (offset != listing->Offset) {
    seekdir(listing->Dir, offset);
    listing->Next = NULL;
    listing->Offset = offset;
  }
  for (;;) {
    if (listing->Next == NULL && (listing->Next = readdir(listing->Dir)) == NULL) break;
    struct stat st = {0};
    enum fuse_fill_dir_flags plus = 0;
    if ((flags & FUSE_READDIR_PLUS) != 0 &&
        fstatat(dirfd(listing->Dir), listing->Next->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
      plus = FUSE_FILL_DIR_PLUS;
    } else {
      st.st_ino = listing->Next->d_ino;
      st.st_mode = (mode_t)(listing->Next->d_type << 12);
    }
    const off_t next = telldir(listing->Dir);
    if (fill(buf, listing->Next->d_name, &st, next, plus) != 0) break;
    listing->Next = NULL;
    listing->Offset = next;
  }
  return 0;
}

static int Releasedir(const char* path, struct fuse_file_info* fi) {
  (void)path;
  Count(SLOWFS_OP_releasedir);
  struct Listing* listing = (struct Listing*)(uintptr_t)fi->fh;
  closedir(listing->Dir);
  free(listing);
  return 0;
}

static int Rename(const char* from, const char* to, unsigned int flags) {
  Count(SLOWFS_OP_rename);
  if (flags != 0 && g.NoRename2) return -ENOSYS;
  return Result(renameat2(g.Source, Rel(from), g.Source, Rel(to), flags));
}

static int Link(const char* from, const char* to) {
  Count(SLOWFS_OP_link);
  return Result(linkat(g.Source, Rel(from), g.Source, Rel(to), 0));
}

static int Unlink(const char* path) {
  Count(SLOWFS_OP_unlink);
  return Result(unlinkat(g.Source, Rel(path), 0));
}

static int Create(const char* path, mode_t mode, struct fuse_file_info* fi) {
  Count(SLOWFS_OP_create);
  const int fd = openat(g.Source, Rel(path), fi->flags | O_CREAT | O_CLOEXEC, mode);
  if (fd < 0) return -errno;
  fi->fh = (uint64_t)fd;
  return 0;
}

static int Open(const char* path, struct fuse_file_info* fi) {
  Count(SLOWFS_OP_open);
  const int fd = openat(g.Source, Rel(path), fi->flags | O_CLOEXEC);
  if (fd < 0) return -errno;
  fi->fh = (uint64_t)fd;
  return 0;
}

static int Read(const char* path, char* buf, size_t size, off_t offset, struct fuse_file_info* fi) {
  (void)path;
  Count(SLOWFS_OP_read);
  return Result((int)pread((int)fi->fh, buf, size, offset));
}

static int Write(const char* path, const char* buf, size_t size, off_t offset,
                 struct fuse_file_info* fi) {
  (void)path;
  Count(SLOWFS_OP_write);
  return Result((int)pwrite((int)fi->fh, buf, size, offset));
}

static int Flush(const char* path, struct fuse_file_info* fi) {
  (void)path;
  (void)fi;
  Count(SLOWFS_OP_flush);
  return 0;
}

static int Release(const char* path, struct fuse_file_info* fi) {
  (void)path;
  Count(SLOWFS_OP_release);
  close((int)fi->fh);
  return 0;
}

static int Fsync(const char* path, int dataOnly, struct fuse_file_info* fi) {
  (void)path;
  Count(SLOWFS_OP_fsync);
  return Result(dataOnly ? fdatasync((int)fi->fh) : fsync((int)fi->fh));
}

static int Fsyncdir(const char* path, int dataOnly, struct fuse_file_info* fi) {
  (void)path;
  (void)dataOnly;
  Count(SLOWFS_OP_fsyncdir);
  return Result(fsync(dirfd(((struct Listing*)(uintptr_t)fi->fh)->Dir)));
}

static int Mkdir(const char* path, mode_t mode) {
  Count(SLOWFS_OP_mkdir);
  return Result(mkdirat(g.Source, Rel(path), mode));
}

static int Rmdir(const char* path) {
  Count(SLOWFS_OP_rmdir);
  return Result(unlinkat(g.Source, Rel(path), AT_REMOVEDIR));
}

static int Statfs(const char* path, struct statvfs* st) {
  (void)path;
  Count(SLOWFS_OP_statfs);
  return Result(fstatvfs(g.Source, st));
}

static int Access(const char* path, int mode) {
  Count(SLOWFS_OP_access);
  return Result(faccessat(g.Source, Rel(path), mode, AT_SYMLINK_NOFOLLOW));
}

static int Chmod(const char* path, mode_t mode, struct fuse_file_info* fi) {
  Count(SLOWFS_OP_chmod);
  if (fi != NULL) return Result(fchmod((int)fi->fh, mode));
  return Result(fchmodat(g.Source, Rel(path), mode, 0));
}

static int Chown(const char* path, uid_t uid, gid_t gid, struct fuse_file_info* fi) {
  Count(SLOWFS_OP_chown);
  if (fi != NULL) return Result(fchown((int)fi->fh, uid, gid));
  return Result(fchownat(g.Source, Rel(path), uid, gid, AT_SYMLINK_NOFOLLOW));
}

static int Truncate(const char* path, off_t size, struct fuse_file_info* fi) {
  Count(SLOWFS_OP_truncate);
  if (fi != NULL) return Result(ftruncate((int)fi->fh, size));
  char full[PATH_MAX];
  Full(full, sizeof full, path);
  return Result(truncate(full, size));
}

static int Utimens(const char* path, const struct timespec times[2], struct fuse_file_info* fi) {
  Count(SLOWFS_OP_utimens);
  if (fi != NULL) return Result(futimens((int)fi->fh, times));
  return Result(utimensat(g.Source, Rel(path), times, AT_SYMLINK_NOFOLLOW));
}

static int Getxattr(const char* path, const char* name, char* value, size_t size) {
  Count(SLOWFS_OP_getxattr);
  char full[PATH_MAX];
  Full(full, sizeof full, path);
  return Result((int)lgetxattr(full, name, value, size));
}

static int Setxattr(const char* path, const char* name, const char* value, size_t size, int flags) {
  Count(SLOWFS_OP_setxattr);
  char full[PATH_MAX];
  Full(full, sizeof full, path);
  return Result(lsetxattr(full, name, value, size, flags));
}

static int Listxattr(const char* path, char* list, size_t size) {
  Count(SLOWFS_OP_listxattr);
  char full[PATH_MAX];
  Full(full, sizeof full, path);
  return Result((int)llistxattr(full, list, size));
}

static int Removexattr(const char* path, const char* name) {
  Count(SLOWFS_OP_removexattr);
  char full[PATH_MAX];
  Full(full, sizeof full, path);
  return Result(lremovexattr(full, name));
}

static int Readlink(const char* path, char* buf, size_t size) {
  Count(SLOWFS_OP_readlink);
  const ssize_t n = readlinkat(g.Source, Rel(path), buf, size - 1);
  if (n < 0) return -errno;
  buf[n] = '\0';
  return 0;
}

static int Symlink(const char* target, const char* path) {
  Count(SLOWFS_OP_symlink);
  return Result(symlinkat(target, g.Source, Rel(path)));
}

static int Mknod(const char* path, mode_t mode, dev_t dev) {
  Count(SLOWFS_OP_mknod);
  return Result(mknodat(g.Source, Rel(path), mode, dev));
}

static const struct fuse_operations kOperations = {
    .init = Init,
    .getattr = Getattr,
    .opendir = Opendir,
    .readdir = Readdir,
    .releasedir = Releasedir,
    .rename = Rename,
    .link = Link,
    .unlink = Unlink,
    .create = Create,
    .open = Open,
    .read = Read,
    .write = Write,
    .flush = Flush,
    .release = Release,
    .fsync = Fsync,
    .fsyncdir = Fsyncdir,
    .mkdir = Mkdir,
    .rmdir = Rmdir,
    .statfs = Statfs,
    .access = Access,
    .chmod = Chmod,
    .chown = Chown,
    .truncate = Truncate,
    .utimens = Utimens,
    .getxattr = Getxattr,
    .setxattr = Setxattr,
    .listxattr = Listxattr,
    .removexattr = Removexattr,
    .readlink = Readlink,
    .symlink = Symlink,
    .mknod = Mknod,
};

/* Maps the counters file, made as long as the counters need and set to zero. */
static uint64_t* MapCounters(const char* path) {
  const int fd = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const size_t size = SLOWFS_OP_COUNT * sizeof(uint64_t);
  if (fd < 0 || ftruncate(fd, (off_t)size) != 0) return NULL;
  void* counts = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  return counts == MAP_FAILED ? NULL : counts;
}

int main(int argc, char** argv) {
  const char* counters = NULL;
  int first = 1;
  for (; first < argc && strncmp(argv[first], "--", 2) == 0; ++first) {
    const char* arg = argv[first];
    if (strncmp(arg, "--source=", 9) == 0) g.SourcePath = arg + 9;
    if (strncmp(arg, "--counters=", 11) == 0) counters = arg + 11;
    if (strncmp(arg, "--delay-us=", 11) == 0) g.DelayUs = atol(arg + 11);
    if (strncmp(arg, "--cache=", 8) == 0) g.Cache = atof(arg + 8);
    if (strcmp(arg, "--no-rename2") == 0) g.NoRename2 = 1;
  }
  if (g.SourcePath == NULL || counters == NULL || first == argc) {
    fprintf(stderr,
            "usage: slowfs --source=DIR --counters=FILE [--delay-us=N] [--cache=S] "
            "[--no-rename2] MOUNTPOINT [FUSE OPTIONS]\n");
    return 2;
  }
  g.Source = open(g.SourcePath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  g.Counts = MapCounters(counters);
  if (g.Source < 0 || g.Counts == NULL) {
    perror(g.Source < 0 ? g.SourcePath : counters);
    return 1;
  }
  argv[first - 1] = argv[0];
  return fuse_main(argc - first + 1, argv + first - 1, &kOperations, NULL);
}
