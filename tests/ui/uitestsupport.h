// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the window tests: a private home and data folder, and answers to message boxes.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>

#include "ui/support/settingsstores.h"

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
  // A settings store still going elsewhere lands before its folder is removed.
  ~PrivateHome() { ui::SettledSettings(); }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;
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

// Answers the input boxes and message boxes that open, one step of the script each, in order:
// an input box gets its text replaced by typing and OK (or Cancel), a message box the button.
// Every box answered is noted with its caption, its text and, for an input box, the text it was
// filled in with. A script that has answered all its steps leaves later boxes to the next one.
class ModalScript : public QObject {
 public:
  struct Seen {
    QString Title;
    QString Text;
    QString Filled;
  };

  ModalScript() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { AnswerNext(); });
  }
  ModalScript& Type(const QString& text) {
    m_steps.push_back({true, text, QMessageBox::Ok});
    m_timer.start();
    return *this;
  }
  ModalScript& CancelInput() {
    m_steps.push_back({true, QString(), QMessageBox::Cancel});
    m_timer.start();
    return *this;
  }
  ModalScript& Press(QMessageBox::StandardButton button) {
    m_steps.push_back({false, QString(), button});
    m_timer.start();
    return *this;
  }
  // True when every step was answered by a box of its kind.
  bool Done() const { return m_steps.empty() && !m_wrongBox; }

  QList<Seen> Boxes;

 private:
  struct Step {
    bool Input;
    QString Text;
    QMessageBox::StandardButton Button;
  };

  void AnswerNext() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    auto* input = qobject_cast<QInputDialog*>(modal);
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (input == nullptr && box == nullptr) return;
    if (m_steps.front().Input != (input != nullptr)) {
      m_wrongBox = true;
      modal->close();
      return;
    }
    const Step step = m_steps.front();
    m_steps.pop_front();
    if (m_steps.empty()) m_timer.stop();
    if (input != nullptr) {
      Boxes.append({input->windowTitle(), input->labelText(), input->textValue()});
      if (step.Button == QMessageBox::Cancel) {
        input->reject();
        return;
      }
      auto* field = input->findChild<QLineEdit*>();
      field->selectAll();
      QTest::keyClick(field, Qt::Key_Backspace);
      QTest::keyClicks(field, step.Text);
      input->accept();
      return;
    }
    Boxes.append({box->windowTitle(), box->text(), QString()});
    if (QAbstractButton* answer = box->button(step.Button))
      answer->click();
    else
      box->reject();
  }

  std::deque<Step> m_steps;
  bool m_wrongBox = false;
  QTimer m_timer;
};

// Once a modal window of type T is open (a dialog the test's next step opens with exec) and laid
// out on the screen, runs act on it once.
template <typename T, typename Act>
void WhenModal(QObject* context, Act act) {
  auto* poll = new QTimer(context);
  QObject::connect(poll, &QTimer::timeout, context, [poll, act] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (window == nullptr) return;
    // The timer stays with the context: act runs inside it, and waits in act delete what was
    // deleted later.
    poll->stop();
    // Clicks find the controls only once the window has its geometry.
    if (!QTest::qWaitForWindowExposed(window)) return;
    act(*window);
  });
  poll->start(10);
}

// The object names of the widgets the Tab key visits, starting at first, once round.
inline QStringList TabWalk(QWidget* first) {
  QStringList names;
  first->setFocus(Qt::TabFocusReason);
  QWidget* focused = first;
  do {
    names.append(focused->objectName());
    QTest::keyClick(focused, Qt::Key_Tab);
    focused = QApplication::focusWidget();
  } while (focused != nullptr && focused != first && names.size() < 50);
  return names;
}

// The mnemonic letters of the labels and buttons inside window, lower-cased, in no set order.
inline QStringList Mnemonics(QWidget& window) {
  QStringList letters;
  auto take = [&](const QString& text) {
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char('&'), i + 2)) {
      if (text.at(i + 1) != QLatin1Char('&')) letters.append(text.at(i + 1).toLower());
    }
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) take(label->text());
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    take(button->text());
  return letters;
}

}  // namespace velto::test
