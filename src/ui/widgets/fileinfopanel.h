// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FileInfoPanel: the box below the method panel that shows the facts of the active list's first
// selected entry (the facts the tags use): a title band, the type's icon, seven caption and
// value pairs, and one page for a folder, a picture or a music file. Selection changes reach it
// through a 100 ms delay, so moving through a list loads it once, after the last move. The facts
// show at once; a picture is decoded on a worker and shown when it is ready, unless another
// entry was shown meanwhile, which cancels it.
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/entry.h"
#include "platform/localeformats.h"
#include "ui/widgets/previewloader.h"

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace velto::ui {

class PictureBox;
class ValueLabel;

class FileInfoPanel : public QWidget {
  Q_OBJECT

 public:
  // Which entry the delay shows when it runs out: the active list's first selected entry, or
  // nullptr when nothing is selected.
  using EntrySource = std::function<const engine::FileEntry*()>;

  // The entry with every fact the panel shows, read now where its list has not read them.
  using FactReader = std::function<engine::FileEntry(const engine::FileEntry&)>;

  explicit FileInfoPanel(QWidget* parent = nullptr);
  ~FileInfoPanel() override;

  void SetEntrySource(EntrySource source) { m_source = std::move(source); }
  void SetFactReader(FactReader reader) { m_readFacts = std::move(reader); }
  void SetLocaleFormats(const platform::LocaleFormats& formats) { m_formats = formats; }

  // Shows the entry, or clears and greys the panel for nullptr.
  void ShowFileInfo(const engine::FileEntry* entry);
  const std::string& ShownPath() const { return m_shownPath; }
  // An entry changed its selection: unless it is the one shown, or the panel is hidden, the
  // delay starts again.
  void SelectionChanged(const std::string& path);

  QSize minimumSizeHint() const override;

 signals:
  // An entry was shown whole (its icon, type and picture loaded, or its picture found
  // unreadable); not sent when the panel is cleared, nor for an entry whose picture was
  // cancelled by the next.
  void EntryShown();

 private:
  enum Value { kName, kDirectory, kSize, kCreated, kModified, kType, kAttributes, kValueCount };
  enum Id3Value { kTitle, kArtist, kAlbum, kTrack, kYear, kGenre, kId3Count };

  QWidget* BuildFacts();
  QWidget* BuildImagePage();
  QWidget* BuildId3Page();
  QWidget* BuildDirPage();
  void AlignCaptions();
  void ShowPage(QWidget* page);
  void Clear();
  void ShowTypeAndIcon(const engine::FileEntry& entry);
  // Starts decoding the picture of an image file; false for an entry that is none.
  bool StartPicture(const engine::FileEntry& entry);
  void PictureLoaded(std::uint64_t request, const std::optional<PreviewPicture>& loaded);
  void CancelPicture();
  void ShowExif(const engine::FileEntry& entry);
  void ShowId3(const engine::FileEntry& entry);

  QLabel* m_title = nullptr;
  QLabel* m_icon = nullptr;
  std::array<QLabel*, kValueCount> m_captions{};
  std::array<ValueLabel*, kValueCount> m_values{};
  std::array<ValueLabel*, kId3Count> m_id3{};
  ValueLabel* m_dimensions = nullptr;
  // When the photo was taken and its camera, from its EXIF data: their rows show only for a
  // photo that has them.
  ValueLabel* m_taken = nullptr;
  ValueLabel* m_camera = nullptr;
  QLabel* m_takenCaption = nullptr;
  QLabel* m_cameraCaption = nullptr;
  ValueLabel* m_contains = nullptr;
  PictureBox* m_picture = nullptr;
  QScrollArea* m_scroll = nullptr;
  QStackedWidget* m_pages = nullptr;
  QWidget* m_imagePage = nullptr;
  QWidget* m_id3Page = nullptr;
  QWidget* m_dirPage = nullptr;
  QTimer m_delay;
  EntrySource m_source;
  FactReader m_readFacts;
  platform::LocaleFormats m_formats;
  std::string m_shownPath;
  // The picture being decoded: its request number (a result of another is dropped), what
  // cancels it, and the entry it belongs to, whose tag shows if the picture cannot.
  std::uint64_t m_pictureRequest = 0;
  std::shared_ptr<std::atomic<bool>> m_pictureCancelled;
  engine::FileEntry m_pictureEntry;
  // Two decodes at most, so the memory limits of each hold for the panel; declared last, so
  // that it waits for a decode still going before the panel goes.
  QThreadPool m_decoders;
};

}  // namespace velto::ui
