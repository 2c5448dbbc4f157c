#pragma once
// FileInfoPanel: the box below the method panel that shows the facts of the active list's first
// selected entry (the facts the tags use): a title band, the type's icon, seven caption and
// value pairs, and one page for a folder, a picture or a music file. Selection changes reach it
// through a 100 ms delay, so moving through a list loads it once, after the last move.
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "engine/entry.h"
#include "platform/localeformats.h"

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
  // An entry was shown (its icon, type and picture loaded); not sent when the panel is cleared.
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
  bool ShowPicture(const engine::FileEntry& entry);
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
};

}  // namespace velto::ui
