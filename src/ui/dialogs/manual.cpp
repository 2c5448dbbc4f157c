// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/manual.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/support/placement.h"
#include "ui/support/qtext.h"
#include "ui/widgets/headingband.h"

namespace velto::ui {

namespace {

constexpr char kWindowName[] = "Manual";
constexpr int kNameRole = Qt::UserRole;
constexpr int kDocumentRole = Qt::UserRole + 1;
// Whether the branch opens, held here until the whole tree stands: only an item in the tree can
// be expanded.
constexpr int kOpenRole = Qt::UserRole + 2;

QString LocalPathOf(const QUrl& url) {
  return url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery).toLocalFile();
}

// The view of the guide's pages; a file that is no page of the guide (the version log) is shown
// as the plain text it is, so its angle brackets are not read as markup.
class GuideView : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  void ShowPlainFile(const QString& path) {
    m_plainFile = QDir::cleanPath(path);
    setSource(QUrl::fromLocalFile(m_plainFile));
  }

  QVariant loadResource(int type, const QUrl& name) override {
    if (type != QTextDocument::HtmlResource || m_plainFile.isEmpty() ||
        LocalPathOf(name) != m_plainFile)
      return QTextBrowser::loadResource(type, name);
    QFile file(m_plainFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QStringLiteral("<pre>%1</pre>")
        .arg(QString::fromUtf8(file.read(kMostPlainBytes)).toHtmlEscaped());
  }

 private:
  // A version log is a few pages; a huge file is shown in part rather than held whole.
  static constexpr qint64 kMostPlainBytes = 4 << 20;
  QString m_plainFile;
};

}  // namespace

TManual::TManual(const std::vector<settings::GuideTopic>& topics, const QString& docFolder,
                 int menuWidth, QWidget* parent)
    : QDialog(parent),
      m_heading(new HeadingBand(this)),
      m_splitter(new QSplitter(Qt::Horizontal, this)),
      m_tree(new QTreeWidget(m_splitter)),
      m_view(new GuideView(m_splitter)) {
  setWindowTitle(tr("User Guide"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  m_heading->SetTitle(tr("User Guide"));
  m_tree->setObjectName(QStringLiteral("guideContents"));
  m_tree->setAccessibleName(tr("Contents"));
  m_tree->setHeaderHidden(true);
  m_tree->setColumnCount(1);
  m_view->setObjectName(QStringLiteral("guideView"));
  m_view->setAccessibleName(tr("Page"));
  m_view->setOpenExternalLinks(true);
  m_splitter->setChildrenCollapsible(false);
  m_splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_heading);
  layout->addWidget(m_splitter, 1);
  m_splitter->setContentsMargins(4, 0, 4, 4);

  // Links arrive resolved and cleaned, so the topics' paths are kept in the same form.
  AddTopics(topics, nullptr, QDir::cleanPath(docFolder));
  // Each topic follows its own setting: an open branch inside a closed one stays open for when
  // the outer one is opened.
  for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it)
    (*it)->setExpanded((*it)->data(0, kOpenRole).toBool());

  resize(960, 640);
  m_splitter->setSizes({menuWidth, width() - menuWidth});
  LoadDialogPlace(*this, kWindowName, true);

  connect(m_view, &QTextBrowser::sourceChanged, this, &TManual::Navigated);
  connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item != nullptr && !m_selecting) Navigate(item->data(0, kDocumentRole).toString());
  });
  // A click on the topic already selected opens it too: after a link led off the contents, it
  // is the way back.
  connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (LocalPathOf(m_view->source()) != item->data(0, kDocumentRole).toString())
      Navigate(item->data(0, kDocumentRole).toString());
  });
}

void TManual::AddTopics(const std::vector<settings::GuideTopic>& topics, QTreeWidgetItem* parent,
                        const QString& docFolder) {
  const QIcon documentIcon = style()->standardIcon(QStyle::SP_FileIcon);
  const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirIcon);
  for (const settings::GuideTopic& topic : topics) {
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, FromStd(topic.Title));
    item->setData(0, kNameRole, FromStd(topic.Name));
    const QString document =
        topic.FileName.empty() ? QString() : docFolder + QLatin1Char('/') + FromStd(topic.FileName);
    item->setData(0, kDocumentRole, document);
    item->setIcon(0, document.isEmpty() ? groupIcon : documentIcon);
    item->setData(0, kOpenRole, !topic.Closed);
    AddTopics(topic.Children, item, docFolder);
  }
}

void TManual::OpenTopic(const QString& name) {
  QTreeWidgetItem* topic = nullptr;
  for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
    if ((*it)->data(0, kNameRole).toString().compare(name, Qt::CaseInsensitive) == 0) {
      topic = *it;
      break;
    }
  }
  if (topic == nullptr) topic = m_tree->topLevelItem(0);
  if (topic != nullptr) Navigate(topic->data(0, kDocumentRole).toString());
}

void TManual::Navigate(const QString& document) {
  if (document.isEmpty() || !QFileInfo(document).isFile()) return;
  const QUrl url = QUrl::fromLocalFile(document);
  // The view loads a page again only for another address; the same address is read anew, so
  // the guide always shows the document as it is on disk.
  if (LocalPathOf(m_view->source()) == document)
    m_view->reload();
  else
    m_view->setSource(url);
  // Going back leads through the links the user followed, not through the topics chosen.
  m_view->clearHistory();
}

void TManual::ShowPlainFile(const QString& path) {
  static_cast<GuideView*>(m_view)->ShowPlainFile(path);
}

void TManual::Navigated(const QUrl& url) {
  const QString target = LocalPathOf(url);
  for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
    if ((*it)->data(0, kDocumentRole).toString() != target) continue;
    m_selecting = true;
    m_tree->setCurrentItem(*it);
    m_selecting = false;
    m_heading->SetTitle(tr("User Guide : ") + (*it)->text(0));
    return;
  }
}

std::vector<std::pair<std::string, bool>> TManual::ClosedStates() const {
  std::vector<std::pair<std::string, bool>> states;
  for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it)
    states.emplace_back(ToStd((*it)->data(0, kNameRole).toString()), !(*it)->isExpanded());
  return states;
}

int TManual::MenuWidth() const {
  return m_splitter->sizes().value(0);
}

void TManual::done(int result) {
  SaveDialogPlace(*this, kWindowName, true);
  QDialog::done(result);
}

}  // namespace velto::ui
