// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/about.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "settings/userstore.h"
#include "ui/dialogs/userguide.h"
#include "ui/support/apptitle.h"
#include "ui/support/placement.h"
#include "ui/widgets/headingband.h"

namespace velto::ui {

namespace {

constexpr char kWindowName[] = "About";

// A link drawn underlined, blue, and red while the pointer is over it; a click opens it.
class LinkLabel : public QLabel {
 public:
  LinkLabel(const QString& text, const QString& url, QWidget* parent)
      : QLabel(text, parent), m_url(url) {
    setObjectName(url.startsWith(QStringLiteral("mailto:")) ? QStringLiteral("mailLink")
                                                            : QStringLiteral("webLink"));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setToolTip(url);
    SetColour(Qt::blue);
  }
  QString Url() const { return m_url; }

 protected:
  void enterEvent(QEnterEvent*) override { SetColour(Qt::red); }
  void leaveEvent(QEvent*) override { SetColour(Qt::blue); }
  void mouseReleaseEvent(QMouseEvent*) override { QDesktopServices::openUrl(QUrl(m_url)); }

 private:
  void SetColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
  }
  QString m_url;
};

}  // namespace

TAbout::TAbout(QWidget* parent) : QDialog(parent), m_fade(new QTimer(this)) {
  setWindowTitle(tr("About"));
  auto* heading = new HeadingBand(this);
  heading->SetTitle(tr("About"));
  auto* title = new QLabel(AppTitle(), this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  title->setFont(bold);
  auto* maker = new QLabel(tr("The Velto project, 2026"), this);
  auto* web = new LinkLabel(QStringLiteral("https://velto.example.org"),
                            QStringLiteral("https://velto.example.org"), this);
  auto* mail = new LinkLabel(QStringLiteral("velto@velto.example.org"),
                             QStringLiteral("mailto:velto@velto.example.org"), this);
  auto* welcome =
      new QLabel(tr("Comments, bugs, ways of improvements etc. are very welcome."), this);
  welcome->setWordWrap(true);
  auto* versions = new QPushButton(tr("Versions"), this);
  auto* close = new QPushButton(tr("Close"), this);
  close->setDefault(true);
  connect(versions, &QPushButton::clicked, this, [this] { ShowVersionLog(this); });
  // Close is also the cancel button: Escape and the close box end the box the same way.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* text = new QVBoxLayout;
  text->setContentsMargins(16, 10, 16, 6);
  text->setSpacing(4);
  text->addWidget(title);
  text->addWidget(maker);
  text->addSpacing(6);
  text->addWidget(web);
  text->addWidget(mail);
  text->addSpacing(6);
  text->addWidget(welcome);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(8, 4, 8, 8);
  buttons->addWidget(versions);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(heading);
  layout->addLayout(text);
  layout->addStretch();
  layout->addLayout(buttons);
  setFixedSize(340, 230);
  Place();

  m_fade->setObjectName(QStringLiteral("fadeTimer"));
  m_fade->setInterval(kTickMs);
  connect(m_fade, &QTimer::timeout, this, &TAbout::FadeStep);
  setWindowOpacity(kStartOpacity / 255.0);
  m_fade->start();
}

void TAbout::Place() {
  settings::IniStore store = settings::OpenUserStore();
  const settings::LegacyPlacement legacy =
      settings::TakeLegacyAboutPlacement(store, ScreenOf(*this));
  if (!legacy.Found) {
    LoadDialogPlace(*this, kWindowName);
  } else if (!legacy.Centre) {
    move(legacy.Left, legacy.Top);
  } else if (parentWidget() != nullptr) {
    const QRect owner = parentWidget()->window()->frameGeometry();
    move(owner.center() - rect().center());
  }
}

void TAbout::FadeStep() {
  m_opacity += kOpacityStep;
  if (m_opacity > 254) {
    m_fade->stop();
    setWindowOpacity(1.0);
  } else {
    setWindowOpacity(m_opacity / 255.0);
  }
}

void TAbout::done(int result) {
  m_fade->stop();
  SaveDialogPlace(*this, kWindowName);
  QDialog::done(result);
}

}  // namespace velto::ui
