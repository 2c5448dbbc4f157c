#pragma once
// Helpers for the window tests: a private home and data folder, and answers to message boxes.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace velto::test {

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and VELTO_DATA_DIR into a fresh temporary folder.
class PrivateHome {
 public:
  PrivateHome() {
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("VELTO_DATA_DIR", DataDir().toUtf8());
    QDir().mkpath(DataDir());
  }
  QString Path() const { return m_dir.path(); }
  QString DataDir() const { return m_dir.filePath(QStringLiteral("data")); }

 private:
  QTemporaryDir m_dir;
};

// Watches for message boxes and answers each with the button, noting its caption, its text and
// how the text is shown.
class MessageBoxAnswerer : public QObject {
 public:
  explicit MessageBoxAnswerer(QMessageBox::StandardButton button) : m_button(button) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      Titles.append(box->windowTitle());
      Texts.append(box->text());
      Formats.append(box->textFormat());
      if (QAbstractButton* answer = box->button(m_button))
        answer->click();
      else
        box->reject();
    });
    m_timer.start();
  }
  QStringList Titles;
  QStringList Texts;
  QList<Qt::TextFormat> Formats;

 private:
  QMessageBox::StandardButton m_button;
  QTimer m_timer;
};

}  // namespace velto::test
