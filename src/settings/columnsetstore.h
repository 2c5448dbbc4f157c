// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Customize Columns dialog reads and writes while it is open: the list's column sets
// and the widths of its captions. Save, Delete and the width box take effect at once, before
// the dialog is closed, so the dialog is given a store rather than values. ColumnSetFiles is the
// store over the data folder: the list's sets file and the widths section of the settings file.
// Writes the system refuses throw WriteError.
#include <string>
#include <string_view>
#include <vector>

#include "settings/inistore.h"

namespace velto::settings {

class ColumnSetStore {
 public:
  virtual ~ColumnSetStore() = default;

  // Sorted alphabetically without regard to case.
  virtual std::vector<std::string> SetNames() const = 0;
  // Set names match without regard to case, as sections of the sets file do.
  virtual bool HasSet(std::string_view name) const = 0;
  // The set's captions in the order they stand in the file.
  virtual std::vector<std::string> SetCaptions(std::string_view name) const = 0;
  virtual void SaveSet(std::string_view name, const std::vector<std::string>& captions) = 0;
  virtual void DeleteSet(std::string_view name) = 0;
  // The width part of the caption's stored width when it is a number, else empty.
  virtual std::string WidthText(std::string_view caption) const = 0;
  // Stores a new width part, keeping the alignment; a text that is not a number is ignored.
  virtual void SetWidth(std::string_view caption, std::string_view widthText) = 0;
};

class ColumnSetFiles : public ColumnSetStore {
 public:
  // The Files list's store when fileList, else the Folders list's.
  explicit ColumnSetFiles(bool fileList);
  ColumnSetFiles(bool fileList, IniStore sets, IniStore settings);

  std::vector<std::string> SetNames() const override;
  bool HasSet(std::string_view name) const override;
  std::vector<std::string> SetCaptions(std::string_view name) const override;
  void SaveSet(std::string_view name, const std::vector<std::string>& captions) override;
  void DeleteSet(std::string_view name) override;
  std::string WidthText(std::string_view caption) const override;
  void SetWidth(std::string_view caption, std::string_view widthText) override;

 private:
  bool m_fileList;
  IniStore m_sets;
  IniStore m_settings;
};

}  // namespace velto::settings
