// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/fileinfopanel.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMimeDatabase>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "filelist/celltext.h"
#include "metadata/imagesize.h"
#include "ui/support/qtext.h"
#include "ui/widgets/picturebox.h"
#include "ui/widgets/valuelabel.h"

namespace velto::ui {
namespace {

constexpr int kDelayMs = 100;
constexpr int kIconSize = 32;
constexpr int kMaxTypeName = 80;
constexpr int kIconGap = 6;
constexpr int kLeastPictureHeight = 96;
// The pages' captions line up with the captions beside the icon.
constexpr int kPageIndent = 4 + kIconSize + kIconGap;

ValueLabel* AddPair(QGridLayout* grid, int row, const QString& caption, const QString& name,
                    QLabel** captionOut = nullptr, Qt::TextElideMode elide = Qt::ElideRight) {
  auto* label = new QLabel(caption);
  auto* value = new ValueLabel(elide);
  value->setObjectName(name);
  grid->addWidget(label, row, 0);
  grid->addWidget(value, row, 1);
  if (captionOut != nullptr) *captionOut = label;
  return value;
}

QGridLayout* PairGrid(QWidget* owner) {
  auto* grid = new QGridLayout(owner);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(1);
  grid->setColumnStretch(1, 1);
  return grid;
}

}  // namespace

FileInfoPanel::FileInfoPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FileInfoPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  // A panel too short for its rows scrolls them rather than take height from the method panel.
  layout->setSizeConstraint(QLayout::SetNoConstraint);

  m_title = new QLabel;
  m_title->setObjectName(QStringLiteral("FileInfoTitle"));
  m_title->setAutoFillBackground(true);
  QPalette band = m_title->palette();
  band.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
  band.setColor(QPalette::WindowText, Qt::white);
  m_title->setPalette(band);
  QFont bold = m_title->font();
  bold.setBold(true);
  m_title->setFont(bold);
  m_title->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(m_title);

  auto* body = new QWidget;
  auto* rows = new QVBoxLayout(body);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(4);
  rows->addWidget(BuildFacts());
  m_pages = new QStackedWidget;
  m_pages->setObjectName(QStringLiteral("FileInfoPages"));
  m_imagePage = BuildImagePage();
  m_id3Page = BuildId3Page();
  m_dirPage = BuildDirPage();
  m_pages->addWidget(m_imagePage);
  m_pages->addWidget(m_id3Page);
  m_pages->addWidget(m_dirPage);
  rows->addWidget(m_pages, 1);
  rows->addStretch(0);
  m_scroll = new QScrollArea;
  m_scroll->setObjectName(QStringLiteral("FileInfoRows"));
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroll->setWidgetResizable(true);
  m_scroll->setWidget(body);
  m_scroll->viewport()->setAutoFillBackground(false);
  body->setAutoFillBackground(false);
  layout->addWidget(m_scroll, 1);
  AlignCaptions();

  m_delay.setSingleShot(true);
  m_delay.setInterval(kDelayMs);
  connect(&m_delay, &QTimer::timeout, this,
          [this] { ShowFileInfo(m_source ? m_source() : nullptr); });
  ShowFileInfo(nullptr);
  m_decoders.setMaxThreadCount(2);
}

FileInfoPanel::~FileInfoPanel() {
  // A decode by Qt's readers stops at its next read; the pool then waits for what still goes.
  CancelPicture();
}

QSize FileInfoPanel::minimumSizeHint() const {
  // However low the window, the title and the rows beside the icon stay readable (the rows
  // scroll); the window grows rather than squeeze the panel to a strip.
  const int least = m_title->sizeHint().height() + layout()->spacing() + kIconSize + kIconGap;
  return {m_scroll->widget()->minimumSizeHint().width(), least};
}

void FileInfoPanel::AlignCaptions() {
  // The facts and each page have a grid of their own; one caption width lines their values up.
  const QList<QGridLayout*> grids = findChildren<QGridLayout*>();
  int widest = 0;
  for (QGridLayout* grid : grids) {
    for (int row = 0; row < grid->rowCount(); ++row) {
      if (QLayoutItem* caption = grid->itemAtPosition(row, 0))
        widest = std::max(widest, caption->sizeHint().width());
    }
  }
  for (QGridLayout* grid : grids) grid->setColumnMinimumWidth(0, widest);
}

QWidget* FileInfoPanel::BuildFacts() {
  auto* facts = new QWidget;
  auto* row = new QHBoxLayout(facts);
  row->setContentsMargins(4, 0, 4, 0);
  row->setSpacing(kIconGap);
  m_icon = new QLabel;
  m_icon->setObjectName(QStringLiteral("FileInfoIcon"));
  m_icon->setFixedSize(kIconSize, kIconSize);
  row->addWidget(m_icon, 0, Qt::AlignTop);
  auto* pairs = new QWidget;
  QGridLayout* grid = PairGrid(pairs);
  const std::array<std::pair<const char*, const char*>, kValueCount> names = {{
      {QT_TR_NOOP("Filename: "), "FileInfoFilename"},
      {QT_TR_NOOP("Directory:"), "FileInfoDirectory"},
      {QT_TR_NOOP("Size:"), "FileInfoSize"},
      {QT_TR_NOOP("Date Created:"), "FileInfoDateCreated"},
      {QT_TR_NOOP("Date Modified:"), "FileInfoDateModified"},
      {QT_TR_NOOP("Filetype:"), "FileInfoFiletype"},
      {QT_TR_NOOP("Attributes:"), "FileInfoAttributes"},
  }};
  for (int i = 0; i < kValueCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    m_values[at] = AddPair(grid, i, tr(names[at].first), QString::fromLatin1(names[at].second),
                           &m_captions[at], i == kDirectory ? Qt::ElideMiddle : Qt::ElideRight);
  }
  row->addWidget(pairs, 1);
  return facts;
}

QWidget* FileInfoPanel::BuildImagePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("Img"));
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(kPageIndent, 0, 4, 4);
  auto* pairs = new QWidget;
  QGridLayout* grid = PairGrid(pairs);
  m_dimensions = AddPair(grid, 0, tr("Dimensions:"), QStringLiteral("FileInfoDimensions"));
  m_taken = AddPair(grid, 1, tr("Taken:"), QStringLiteral("FileInfoTaken"), &m_takenCaption);
  m_camera = AddPair(grid, 2, tr("Camera:"), QStringLiteral("FileInfoCamera"), &m_cameraCaption);
  column->addWidget(pairs);
  m_picture = new PictureBox;
  m_picture->setObjectName(QStringLiteral("FileInfoPicture"));
  // A panel too short for the picture scrolls to a preview of some size rather than a sliver.
  m_picture->setMinimumHeight(kLeastPictureHeight);
  column->addWidget(m_picture, 1);
  return page;
}

QWidget* FileInfoPanel::BuildId3Page() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("ID3"));
  QGridLayout* grid = PairGrid(page);
  grid->setContentsMargins(kPageIndent, 0, 4, 0);
  const std::array<std::pair<const char*, const char*>, kId3Count> names = {{
      {QT_TR_NOOP("Title:"), "FileInfoTitleValue"},
      {QT_TR_NOOP("Artist:"), "FileInfoArtist"},
      {QT_TR_NOOP("Album:"), "FileInfoAlbum"},
      {QT_TR_NOOP("Track:"), "FileInfoTrack"},
      {QT_TR_NOOP("Year:"), "FileInfoYear"},
      {QT_TR_NOOP("Genre:"), "FileInfoGenre"},
  }};
  for (int i = 0; i < kId3Count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    m_id3[at] = AddPair(grid, i, tr(names[at].first), QString::fromLatin1(names[at].second));
  }
  grid->setRowStretch(kId3Count, 1);
  return page;
}

QWidget* FileInfoPanel::BuildDirPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("Dir"));
  QGridLayout* grid = PairGrid(page);
  grid->setContentsMargins(kPageIndent, 0, 4, 0);
  m_contains = AddPair(grid, 0, tr("Contains:"), QStringLiteral("FileInfoContains"));
  grid->setRowStretch(1, 1);
  return page;
}

void FileInfoPanel::ShowPage(QWidget* page) {
  // The pages that are not shown claim no height, so a short page does not scroll for the
  // picture page's sake.
  for (QWidget* each : {m_imagePage, m_id3Page, m_dirPage}) {
    each->setSizePolicy(QSizePolicy::Preferred,
                        each == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
  }
  m_pages->setCurrentWidget(page);
  m_pages->show();
}

void FileInfoPanel::SelectionChanged(const std::string& path) {
  if (isHidden() || path == m_shownPath) return;
  m_delay.start();
}

void FileInfoPanel::Clear() {
  m_pages->hide();
  m_picture->SetPicture(QImage());
  m_title->setText(tr("FileInfo"));
  for (ValueLabel* value : m_values) value->SetValue(QString());
  for (ValueLabel* value : m_id3) value->SetValue(QString());
  m_dimensions->SetValue(QString());
  for (ValueLabel* value : {m_taken, m_camera}) value->SetValue(QString());
  for (QWidget* row : {static_cast<QWidget*>(m_taken), static_cast<QWidget*>(m_takenCaption),
                       static_cast<QWidget*>(m_camera), static_cast<QWidget*>(m_cameraCaption)})
    row->hide();
  m_contains->SetValue(QString());
}

void FileInfoPanel::ShowFileInfo(const engine::FileEntry* entry) {
  m_delay.stop();
  CancelPicture();
  Clear();
  m_shownPath = entry != nullptr ? entry->FullPath : std::string();
  const bool shown = entry != nullptr;
  for (QWidget* part : {static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_icon)}) {
    part->setEnabled(shown);
  }
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    m_values[i]->setEnabled(shown);
    m_captions[i]->setEnabled(shown);
  }
  m_pages->setEnabled(shown);
  if (!shown) {
    m_icon->clear();
    return;
  }
  engine::FileEntry described;
  if (m_readFacts) {
    described = m_readFacts(*entry);
    entry = &described;
  }
  const std::string& path = entry->FullPath;
  const std::size_t slash = path.rfind('/');
  m_values[kName]->SetValue(FromStd(slash == std::string::npos ? path : path.substr(slash + 1)));
  // An entry directly in the root has "/" as its folder.
  const std::string directory =
      slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
  m_values[kDirectory]->SetValue(FromStd(directory));
  m_values[kAttributes]->SetValue(FromStd(engine::AttribText(entry->Attrib)));
  m_values[kCreated]->SetValue(FromStd(filelist::DateText(entry->DateCreated, m_formats)));
  if (entry->IsFile) {
    m_values[kModified]->SetValue(FromStd(filelist::DateText(entry->DateModified, m_formats)));
    m_values[kSize]->SetValue(FromStd(filelist::SizeText(entry->Size, m_formats.DecimalSeparator)));
  } else {
    for (Value v : {kSize, kModified}) {
      m_values[v]->setEnabled(false);
      m_captions[v]->setEnabled(false);
    }
    m_contains->SetValue(
        (entry->NumFiles == 1 ? tr("%1 file, ") : tr("%1 files, ")).arg(entry->NumFiles) +
        (entry->NumDirs == 1 ? tr("%1 folder") : tr("%1 folders")).arg(entry->NumDirs));
    ShowPage(m_dirPage);
    m_title->setText(tr("FileInfo - Folder"));
  }
  ShowTypeAndIcon(*entry);
  // A picture's page follows when it is decoded.
  if (entry->IsFile && StartPicture(*entry)) return;
  if (entry->IsFile && entry->HasID3) ShowId3(*entry);
  emit EntryShown();
}

void FileInfoPanel::ShowTypeAndIcon(const engine::FileEntry& entry) {
  QMimeDatabase mimes;
  QMimeType type =
      entry.IsFile ? mimes.mimeTypeForFile(FromStd(entry.FullPath), QMimeDatabase::MatchExtension)
                   : mimes.mimeTypeForName(QStringLiteral("inode/directory"));
  m_values[kType]->SetValue(type.comment().left(kMaxTypeName));
  QIcon icon = QIcon::fromTheme(type.iconName());
  if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
  if (icon.isNull()) {
    icon = QFileIconProvider().icon(entry.IsFile ? QAbstractFileIconProvider::File
                                                 : QAbstractFileIconProvider::Folder);
  }
  m_icon->setPixmap(icon.pixmap(kIconSize, kIconSize));
}

bool FileInfoPanel::StartPicture(const engine::FileEntry& entry) {
  if (!metadata::IsImageExtension(entry.Ext())) return false;
  ShowExif(entry);
  // The page is shown to learn the size its picture area will have.
  ShowPage(m_imagePage);
  m_scroll->widget()->layout()->activate();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  m_pictureEntry = entry;
  m_pictureCancelled = std::make_shared<std::atomic<bool>>(false);
  const std::uint64_t request = ++m_pictureRequest;
  m_decoders.start([this, request, cancelled = m_pictureCancelled, path = entry.FullPath,
                    extension = std::string(entry.Ext()), box = m_picture->size()] {
    std::optional<PreviewPicture> loaded = LoadPreview(path, extension, box, cancelled.get());
    if (cancelled->load()) return;
    QMetaObject::invokeMethod(
        this, [this, request, loaded] { PictureLoaded(request, loaded); }, Qt::QueuedConnection);
  });
  return true;
}

void FileInfoPanel::PictureLoaded(std::uint64_t request,
                                  const std::optional<PreviewPicture>& loaded) {
  if (request != m_pictureRequest) return;
  m_pictureCancelled.reset();
  if (loaded) {
    m_picture->SetPicture(loaded->Picture);
    m_dimensions->SetValue(
        QStringLiteral("%1x%2").arg(loaded->OwnSize.width()).arg(loaded->OwnSize.height()));
    m_title->setText(tr("FileInfo - Image File"));
  } else {
    // No page for a picture no library reads; a tag shows instead, if the file has one.
    m_pages->hide();
    if (m_pictureEntry.HasID3) ShowId3(m_pictureEntry);
  }
  m_pictureEntry = engine::FileEntry();
  emit EntryShown();
}

void FileInfoPanel::CancelPicture() {
  if (m_pictureCancelled) m_pictureCancelled->store(true);
  m_pictureCancelled.reset();
  // A decode that has not begun is not begun; the result of one going is dropped.
  m_decoders.clear();
  ++m_pictureRequest;
}

void FileInfoPanel::ShowExif(const engine::FileEntry& entry) {
  if (entry.ExifDate != 0) {
    m_taken->SetValue(FromStd(filelist::DateText(entry.ExifDate, m_formats)));
    m_taken->show();
    m_takenCaption->show();
  }
  const std::string camera = filelist::CameraText(entry.ExifMake(), entry.ExifModel());
  if (!camera.empty()) {
    m_camera->SetValue(FromStd(camera));
    m_camera->show();
    m_cameraCaption->show();
  }
}

void FileInfoPanel::ShowId3(const engine::FileEntry& entry) {
  m_id3[kTitle]->SetValue(FromStd(entry.ID3Title()));
  m_id3[kArtist]->SetValue(FromStd(entry.ID3Artist()));
  m_id3[kAlbum]->SetValue(FromStd(entry.ID3Album()));
  m_id3[kTrack]->SetValue(entry.ID3Track == 0 ? QString() : QString::number(entry.ID3Track));
  m_id3[kYear]->SetValue(FromStd(entry.ID3Year()));
  m_id3[kGenre]->SetValue(FromStd(entry.ID3Genre()));
  ShowPage(m_id3Page);
  m_title->setText(tr("FileInfo - Music File"));
}

}  // namespace velto::ui
