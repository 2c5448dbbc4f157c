// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MethodPanel: the "Method:" list and a page for each method of the method catalogue below it,
// both in the catalogue's order. The list alone picks the page. The panel reports what the user
// changed and leaves it to the window to decide when a preview runs: choosing a method always
// previews, typing a pattern waits for the preview delay, every other option previews at once while
// Auto Refresh is on.
#include <QStringList>
#include <QWidget>
#include <array>
#include <string>

#include "engine/methodcatalogue.h"
#include "engine/renamesettings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace velto::ui {

class LineNumberEdit;
class TagPicker;
class TextBoxMenu;
class UpDownEdit;

class MethodPanel : public QWidget {
  Q_OBJECT

 public:
  explicit MethodPanel(QWidget* parent = nullptr);

  engine::RenameSettings Options() const;
  // Sets every control without reporting a change; the method list keeps its position.
  void LoadOptions(const engine::RenameSettings& options);

  engine::MethodId Method() const;
  void SetMethod(engine::MethodId method);

  QComboBox* MethodList() const { return m_methodList; }
  // Puts a pattern into the New Name field as typing would: the preview follows.
  void SetPattern(const std::string& pattern);
  LineNumberEdit* NameListEditor() const { return m_nameList; }
  // The tag picker of the New Name page; it inserts into the pattern box.
  TagPicker* Tags() const { return m_tags; }

  // The least height the panel may be given: the splitter under it keeps the panel at least this
  // high, and higher when the page's controls need more.
  void SetLeastHeight(int height);
  QSize minimumSizeHint() const override;

 signals:
  void MethodChosen(engine::MethodId method);
  // Any option other than the pattern changed.
  void OptionChanged();
  // The pattern's text changed, or Delete was released in its box.
  void PatternEdited();
  void PatternListRequested();
  void LoadListRequested();
  void SaveListRequested();
  void InsertTagRequested(QLineEdit* box);
  // The text of a box other than the pattern changed: the Insert Tag window, while open, serves
  // that box from now on.
  void TextBoxEdited(QLineEdit* box);
  void HelpRequested(const QString& topic);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int m_leastHeight = 0;
  QWidget* BuildPage(engine::MethodId method);
  QWidget* BuildNewNamePage();
  QWidget* BuildNewCasePage();
  QWidget* BuildRemovePage();
  QWidget* BuildListPage();
  QWidget* BuildReplacePage();
  QWidget* BuildAddPage();
  QWidget* BuildAttribPage();
  QLineEdit* TextBox(QWidget* parent);
  QCheckBox* CheckBox(const QString& caption, bool checked, QWidget* parent);
  void ReportEdits(QLineEdit* box);
  void ChooseMethod(int row);
  void CaseOptionChanged();
  void Changed();

  TextBoxMenu* m_menu;
  QComboBox* m_methodList;
  QStackedWidget* m_pages;
  bool m_loading = false;

  QLineEdit* m_pattern = nullptr;
  QToolButton* m_patternList = nullptr;
  TagPicker* m_tags = nullptr;

  QButtonGroup* m_caseGroup = nullptr;
  QLabel* m_separatorLabel = nullptr;
  QLineEdit* m_separator = nullptr;
  QComboBox* m_applyTo = nullptr;
  QCheckBox* m_allLetters = nullptr;
  QCheckBox* m_transliterate = nullptr;

  UpDownEdit* m_removeStart = nullptr;
  UpDownEdit* m_removeLength = nullptr;
  QCheckBox* m_removeIgnoreExt = nullptr;
  QCheckBox* m_removeBackwards = nullptr;

  QPushButton* m_loadList = nullptr;
  QPushButton* m_saveList = nullptr;
  LineNumberEdit* m_nameList = nullptr;

  QLineEdit* m_findText = nullptr;
  QLineEdit* m_replaceText = nullptr;
  QCheckBox* m_replaceIgnoreExt = nullptr;
  QCheckBox* m_replaceCaseSensitive = nullptr;
  QCheckBox* m_replaceRegex = nullptr;

  UpDownEdit* m_addPosition = nullptr;
  QLineEdit* m_addText = nullptr;
  QCheckBox* m_addIgnoreExt = nullptr;
  QCheckBox* m_addBackwards = nullptr;

  std::array<QComboBox*, 4> m_attrib{};
};

}  // namespace velto::ui
