// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Any path, however long, as a folder descriptor and a name for the *at system calls. A path
// the kernel takes whole (shorter than PATH_MAX) is passed on as it is; a longer one, reached
// with deep folders of long names, is walked a piece at a time with openat, each piece shorter
// than PATH_MAX, so that such files can be looked up and renamed from any working folder.
#include <string>

namespace velto::platform {

class AtPath {
 public:
  explicit AtPath(const std::string& path);
  ~AtPath();
  AtPath(const AtPath&) = delete;
  AtPath& operator=(const AtPath&) = delete;

  int Dir() const { return m_dir; }
  const char* Name() const { return m_name; }
  // 0, or the errno of opening a folder on the way; then no call on Dir() can succeed.
  int Error() const { return m_error; }

 private:
  void Fail(int err);

  int m_dir;
  const char* m_name;
  std::string m_lastName;
  int m_error = 0;
};

}  // namespace velto::platform
