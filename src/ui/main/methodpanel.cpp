// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/methodpanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/tagcatalogue.h"
#include "ui/support/coretexts.h"
#include "ui/support/qtext.h"
#include "ui/widgets/linenumberedit.h"
#include "ui/widgets/tagpicker.h"
#include "ui/widgets/textboxmenu.h"
#include "ui/widgets/updownedit.h"

namespace velto::ui {

namespace {

constexpr int kCaseCount = 7;
// The two "in every word" options, the only ones that use the word separators.
constexpr int kUpperEveryWord = 4;
constexpr int kLowerEveryWord = 5;

QVBoxLayout* PageLayout(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 6, 0, 0);
  layout->setSpacing(6);
  return layout;
}

// A control's caption, which also names the control to a screen reader (a buddy alone does
// not reach the box of an up-down edit, which sits inside a widget of its own).
QLabel* Caption(const QString& text, QWidget* control, QWidget* page) {
  auto* label = new QLabel(text, page);
  label->setBuddy(control);
  control->setAccessibleName(text);
  return label;
}

}  // namespace

void MethodPanel::SetLeastHeight(int height) {
  m_leastHeight = height;
  updateGeometry();
}

QSize MethodPanel::minimumSizeHint() const {
  const QSize content = QWidget::minimumSizeHint();
  return {content.width(), std::max(content.height(), m_leastHeight)};
}

MethodPanel::MethodPanel(QWidget* parent)
    : QWidget(parent),
      m_menu(new TextBoxMenu(this)),
      m_methodList(new QComboBox(this)),
      m_pages(new QStackedWidget(this)) {
  m_methodList->setObjectName(QStringLiteral("MethodList"));
  auto* label = new QLabel(tr("Method:"), this);
  label->setBuddy(m_methodList);

  for (const engine::MethodInfo& method : engine::Methods()) {
    m_methodList->addItem(MethodText(method.Caption));
    QWidget* page = BuildPage(method.Id);
    page->setProperty("helpTopic", FromStd(method.HelpTopic));
    m_pages->addWidget(page);
  }

  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addWidget(m_methodList, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top);
  layout->addWidget(m_pages, 1);

  connect(m_methodList, &QComboBox::currentIndexChanged, this, &MethodPanel::ChooseMethod);
  connect(m_menu, &TextBoxMenu::InsertTagRequested, this, &MethodPanel::InsertTagRequested);
  connect(m_tags, &TagPicker::HelpRequested, this, &MethodPanel::HelpRequested);
  m_methodList->setProperty("helpTopic", FromStd(engine::Methods().front().HelpTopic));
}

// Each method's page is its own; a method without one fails to compile here.
QWidget* MethodPanel::BuildPage(engine::MethodId method) {
  switch (method) {
    case engine::MethodId::NewName:
      return BuildNewNamePage();
    case engine::MethodId::NewCase:
      return BuildNewCasePage();
    case engine::MethodId::Remove:
      return BuildRemovePage();
    case engine::MethodId::List:
      return BuildListPage();
    case engine::MethodId::Replace:
      return BuildReplacePage();
    case engine::MethodId::Add:
      return BuildAddPage();
    case engine::MethodId::Attributes:
      return BuildAttribPage();
  }
  Q_UNREACHABLE();
}

QLineEdit* MethodPanel::TextBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  m_menu->Attach(box);
  return box;
}

void MethodPanel::ReportEdits(QLineEdit* box) {
  connect(box, &QLineEdit::textChanged, this, [this, box] {
    if (!m_loading) emit TextBoxEdited(box);
  });
}

QCheckBox* MethodPanel::CheckBox(const QString& caption, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setChecked(checked);
  connect(box, &QCheckBox::clicked, this, &MethodPanel::Changed);
  return box;
}

QWidget* MethodPanel::BuildNewNamePage() {
  auto* page = new QWidget;
  m_pattern = TextBox(page);
  m_pattern->setObjectName(QStringLiteral("PatternBox"));
  // The box has no caption on the page; a screen reader needs one.
  m_pattern->setAccessibleName(tr("Pattern"));
  m_pattern->setText(FromStd(engine::RenameSettings{}.Pattern));
  m_pattern->installEventFilter(this);
  m_patternList = new QToolButton(page);
  m_patternList->setObjectName(QStringLiteral("PatternListButton"));
  m_patternList->setText(QStringLiteral("..."));
  auto* row = new QHBoxLayout;
  row->addWidget(m_pattern, 1);
  row->addWidget(m_patternList);
  m_tags = new TagPicker(engine::TagCatalogue(), page);
  m_tags->setObjectName(QStringLiteral("NewNameTags"));
  m_tags->SetTarget(m_pattern);
  auto* layout = PageLayout(page);
  layout->addLayout(row);
  layout->addWidget(m_tags, 1);
  connect(m_pattern, &QLineEdit::textChanged, this, [this] {
    if (!m_loading) emit PatternEdited();
  });
  connect(m_patternList, &QToolButton::clicked, this, &MethodPanel::PatternListRequested);
  return page;
}

QWidget* MethodPanel::BuildNewCasePage() {
  auto* page = new QWidget;
  auto* layout = PageLayout(page);
  m_caseGroup = new QButtonGroup(page);
  const QStringList captions = {tr("Lower case"),
                                tr("Upper case"),
                                tr("Upper case first letter"),
                                tr("Lower case first letter"),
                                tr("Upper case first letter in every word"),
                                tr("Lower case first letter in every word"),
                                tr("Invert case")};
  // Beyond the designed page: off, only A to Z change case, and letters stay as they are.
  // They sit beside short options, so the tallest page keeps the window's designed least size:
  // "All letters" beside the last, the plain letters in two lines beside the first two.
  m_allLetters = CheckBox(tr("All letters"), false, page);
  m_allLetters->setObjectName(QStringLiteral("AllLetters"));
  m_allLetters->setToolTip(
      tr("Change every letter Unicode knows (\u00c4 to \u00e4, \u00df to SS), "
         "not only A to Z"));
  m_transliterate = CheckBox(tr("Write letters\nas plain ASCII"), false, page);
  m_transliterate->setObjectName(QStringLiteral("Transliterate"));
  m_transliterate->setToolTip(
      tr("Write letters as plain ASCII: letters become their plain Latin spelling before the "
         "case changes, Größe to Grosse, 東京 to dong jing"));
  auto* firstRows = new QGridLayout;
  firstRows->setContentsMargins(0, 0, 0, 0);
  firstRows->setVerticalSpacing(layout->spacing());
  firstRows->setColumnStretch(1, 1);
  layout->addLayout(firstRows);
  for (int mode = 0; mode < kCaseCount; ++mode) {
    auto* option = new QRadioButton(captions[mode], page);
    m_caseGroup->addButton(option, mode);
    if (mode <= engine::kCaseUpper) {
      firstRows->addWidget(option, mode, 0);
    } else if (mode + 1 < kCaseCount) {
      layout->addWidget(option);
    } else {
      auto* last = new QHBoxLayout;
      last->addWidget(option);
      last->addStretch();
      last->addWidget(m_allLetters);
      layout->addLayout(last);
    }
  }
  firstRows->addWidget(m_transliterate, 0, 2, 2, 1);
  m_caseGroup->button(0)->setChecked(true);

  m_separatorLabel = new QLabel(tr("Word Seperator:"), page);
  m_separator = TextBox(page);
  m_separator->setObjectName(QStringLiteral("WordSeparator"));
  m_separator->setText(FromStd(engine::RenameSettings{}.WordSeparators));
  m_separatorLabel->setBuddy(m_separator);
  m_applyTo = new QComboBox(page);
  m_applyTo->addItems({tr("Both"), tr("Filename"), tr("Extension")});
  auto* applyLabel = new QLabel(tr("Apply To:"), page);
  applyLabel->setBuddy(m_applyTo);

  auto* grid = new QGridLayout;
  grid->addWidget(m_separatorLabel, 0, 0);
  grid->addWidget(m_separator, 0, 1);
  grid->addWidget(applyLabel, 1, 0);
  grid->addWidget(m_applyTo, 1, 1);
  layout->addSpacing(4);
  layout->addLayout(grid);
  layout->addStretch();
  m_separatorLabel->setVisible(false);
  m_separator->setVisible(false);

  connect(m_caseGroup, &QButtonGroup::idClicked, this, &MethodPanel::CaseOptionChanged);
  connect(m_applyTo, &QComboBox::currentIndexChanged, this, &MethodPanel::CaseOptionChanged);
  connect(m_separator, &QLineEdit::textChanged, this, &MethodPanel::Changed);
  ReportEdits(m_separator);
  return page;
}

QWidget* MethodPanel::BuildRemovePage() {
  auto* page = new QWidget;
  m_removeStart = new UpDownEdit(1, 255, true, page);
  m_removeStart->setObjectName(QStringLiteral("RemoveStart"));
  m_removeStart->SetText(QStringLiteral("1"));
  m_removeLength = new UpDownEdit(1, 255, false, page);
  m_removeLength->setObjectName(QStringLiteral("RemoveLength"));
  m_removeLength->SetText(QStringLiteral("1"));
  m_removeIgnoreExt = CheckBox(tr("Ignore Extension"), true, page);
  m_removeBackwards = CheckBox(tr("Backwards"), false, page);
  auto* grid = new QGridLayout;
  grid->addWidget(Caption(tr("Start:"), m_removeStart->Edit(), page), 0, 0);
  grid->addWidget(m_removeStart, 0, 1);
  grid->addWidget(Caption(tr("Length:"), m_removeLength->Edit(), page), 1, 0);
  grid->addWidget(m_removeLength, 1, 1);
  grid->setColumnStretch(1, 1);
  auto* layout = PageLayout(page);
  layout->addLayout(grid);
  layout->addWidget(m_removeIgnoreExt);
  layout->addWidget(m_removeBackwards);
  layout->addStretch();
  connect(m_removeStart, &UpDownEdit::TextChanged, this, &MethodPanel::Changed);
  connect(m_removeLength, &UpDownEdit::TextChanged, this, &MethodPanel::Changed);
  ReportEdits(m_removeStart->Edit());
  ReportEdits(m_removeLength->Edit());
  return page;
}

QWidget* MethodPanel::BuildListPage() {
  auto* page = new QWidget;
  m_loadList = new QPushButton(tr("Load List"), page);
  m_saveList = new QPushButton(tr("Save List"), page);
  m_nameList = new LineNumberEdit(page);
  m_nameList->setAccessibleName(tr("New names, one a line"));
  m_nameList->installEventFilter(this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_loadList);
  buttons->addWidget(m_saveList);
  buttons->addStretch();
  auto* layout = PageLayout(page);
  layout->setContentsMargins(0, 6, 8, 8);
  layout->addLayout(buttons);
  layout->addWidget(m_nameList, 1);
  connect(m_loadList, &QPushButton::clicked, this, &MethodPanel::LoadListRequested);
  connect(m_saveList, &QPushButton::clicked, this, &MethodPanel::SaveListRequested);
  return page;
}

QWidget* MethodPanel::BuildReplacePage() {
  auto* page = new QWidget;
  m_findText = TextBox(page);
  m_findText->setObjectName(QStringLiteral("FindText"));
  m_replaceText = TextBox(page);
  m_replaceText->setObjectName(QStringLiteral("ReplaceText"));
  m_replaceIgnoreExt = CheckBox(tr("Ignore Extension"), false, page);
  m_replaceCaseSensitive = CheckBox(tr("Case Sensitive"), false, page);
  // Beyond the designed page: off, the find text is a "/"-separated list of texts.
  m_replaceRegex = CheckBox(tr("Regular expression"), false, page);
  m_replaceRegex->setObjectName(QStringLiteral("RegularExpression"));
  m_replaceRegex->setToolTip(
      tr("The text to be replaced is one regular expression; the replacement may hold $1 to $9 "
         "and ${name}"));
  auto* layout = PageLayout(page);
  layout->addWidget(Caption(tr("Text to be replaced:"), m_findText, page));
  layout->addWidget(m_findText);
  layout->addWidget(Caption(tr("Replace it with:"), m_replaceText, page));
  layout->addWidget(m_replaceText);
  layout->addWidget(m_replaceIgnoreExt);
  layout->addWidget(m_replaceCaseSensitive);
  layout->addWidget(m_replaceRegex);
  layout->addStretch();
  connect(m_findText, &QLineEdit::textChanged, this, &MethodPanel::Changed);
  connect(m_replaceText, &QLineEdit::textChanged, this, &MethodPanel::Changed);
  ReportEdits(m_findText);
  ReportEdits(m_replaceText);
  return page;
}

QWidget* MethodPanel::BuildAddPage() {
  auto* page = new QWidget;
  m_addPosition = new UpDownEdit(1, 255, true, page);
  m_addPosition->setObjectName(QStringLiteral("AddPosition"));
  m_addPosition->SetText(QStringLiteral("1"));
  m_addText = TextBox(page);
  m_addText->setObjectName(QStringLiteral("AddText"));
  m_addIgnoreExt = CheckBox(tr("Ignore Extension"), true, page);
  m_addBackwards = CheckBox(tr("Backwards"), false, page);
  auto* grid = new QGridLayout;
  grid->addWidget(Caption(tr("Position:"), m_addPosition->Edit(), page), 0, 0);
  grid->addWidget(m_addPosition, 0, 1);
  grid->addWidget(Caption(tr("Text:"), m_addText, page), 1, 0);
  grid->addWidget(m_addText, 1, 1);
  grid->setColumnStretch(1, 1);
  auto* layout = PageLayout(page);
  layout->addLayout(grid);
  layout->addWidget(m_addIgnoreExt);
  layout->addWidget(m_addBackwards);
  layout->addStretch();
  connect(m_addPosition, &UpDownEdit::TextChanged, this, &MethodPanel::Changed);
  connect(m_addText, &QLineEdit::textChanged, this, &MethodPanel::Changed);
  ReportEdits(m_addPosition->Edit());
  ReportEdits(m_addText);
  return page;
}

QWidget* MethodPanel::BuildAttribPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout;
  const QStringList captions = {tr("Archive:"), tr("Read Only:"), tr("Hidden:"), tr("System:")};
  for (int row = 0; row < 4; ++row) {
    auto* choice = new QComboBox(page);
    choice->addItems({tr("No Change"), tr("Set"), tr("UnSet")});
    auto* label = new QLabel(captions[row], page);
    label->setBuddy(choice);
    grid->addWidget(label, row, 0);
    grid->addWidget(choice, row, 1);
    connect(choice, &QComboBox::activated, this, &MethodPanel::Changed);
    m_attrib[static_cast<std::size_t>(row)] = choice;
  }
  grid->setColumnStretch(1, 1);
  auto* layout = PageLayout(page);
  layout->addLayout(grid);
  layout->addStretch();
  return page;
}

engine::MethodId MethodPanel::Method() const {
  return engine::Methods()[static_cast<std::size_t>(std::max(0, m_methodList->currentIndex()))].Id;
}

void MethodPanel::SetMethod(engine::MethodId method) {
  const int row = engine::MethodRow(method);
  if (m_methodList->currentIndex() == row)
    ChooseMethod(row);
  else
    m_methodList->setCurrentIndex(row);
}

void MethodPanel::ChooseMethod(int row) {
  if (row < 0) return;
  m_pages->setCurrentIndex(row);
  const engine::MethodInfo& method = engine::Methods()[static_cast<std::size_t>(row)];
  m_methodList->setProperty("helpTopic", FromStd(method.HelpTopic));
  emit MethodChosen(method.Id);
}

void MethodPanel::CaseOptionChanged() {
  const int mode = m_caseGroup->checkedId();
  const bool everyWord = mode == kUpperEveryWord || mode == kLowerEveryWord;
  m_separatorLabel->setVisible(everyWord);
  m_separator->setVisible(everyWord);
  Changed();
}

void MethodPanel::Changed() {
  if (!m_loading) emit OptionChanged();
}

bool MethodPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease && !m_loading) {
    // Delete in the pattern box waits for the delay even when nothing was deleted.
    if (watched == m_pattern && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
      emit PatternEdited();
    if (watched == m_nameList) emit OptionChanged();
  }
  return QWidget::eventFilter(watched, event);
}

engine::RenameSettings MethodPanel::Options() const {
  engine::RenameSettings options;
  options.Method = Method();
  options.Pattern = ToStd(m_pattern->text());
  options.CaseMode = std::max(0, m_caseGroup->checkedId());
  options.WordSeparators = ToStd(m_separator->text());
  options.ApplyTo = m_applyTo->currentIndex();
  options.CaseAllLetters = m_allLetters->isChecked();
  options.CaseTransliterate = m_transliterate->isChecked();
  options.RemoveStart = ToStd(m_removeStart->Text());
  options.RemoveLength = ToStd(m_removeLength->Text());
  options.RemoveIgnoreExtension = m_removeIgnoreExt->isChecked();
  options.RemoveBackwards = m_removeBackwards->isChecked();
  options.NameList = ToStd(m_nameList->toPlainText());
  options.FindText = ToStd(m_findText->text());
  options.ReplaceText = ToStd(m_replaceText->text());
  options.ReplaceCaseSensitive = m_replaceCaseSensitive->isChecked();
  options.ReplaceRegex = m_replaceRegex->isChecked();
  options.ReplaceIgnoreExtension = m_replaceIgnoreExt->isChecked();
  options.AddPosition = ToStd(m_addPosition->Text());
  options.AddText = ToStd(m_addText->text());
  options.AddIgnoreExtension = m_addIgnoreExt->isChecked();
  options.AddBackwards = m_addBackwards->isChecked();
  options.ArchiveChoice = m_attrib[0]->currentIndex();
  options.ReadOnlyChoice = m_attrib[1]->currentIndex();
  options.HiddenChoice = m_attrib[2]->currentIndex();
  options.SystemChoice = m_attrib[3]->currentIndex();
  return options;
}

void MethodPanel::SetPattern(const std::string& pattern) {
  m_pattern->setText(FromStd(pattern));
}

void MethodPanel::LoadOptions(const engine::RenameSettings& options) {
  m_loading = true;
  m_pattern->setText(FromStd(options.Pattern));
  // A stored mode outside the seven options leaves the buttons as they are.
  if (QAbstractButton* mode = m_caseGroup->button(options.CaseMode)) mode->setChecked(true);
  m_separator->setText(FromStd(options.WordSeparators));
  m_applyTo->setCurrentIndex(options.ApplyTo);
  m_allLetters->setChecked(options.CaseAllLetters);
  m_transliterate->setChecked(options.CaseTransliterate);
  m_removeStart->SetText(FromStd(options.RemoveStart));
  m_removeLength->SetText(FromStd(options.RemoveLength));
  m_removeIgnoreExt->setChecked(options.RemoveIgnoreExtension);
  m_removeBackwards->setChecked(options.RemoveBackwards);
  m_nameList->setPlainText(FromStd(options.NameList));
  m_findText->setText(FromStd(options.FindText));
  m_replaceText->setText(FromStd(options.ReplaceText));
  m_replaceCaseSensitive->setChecked(options.ReplaceCaseSensitive);
  m_replaceRegex->setChecked(options.ReplaceRegex);
  m_replaceIgnoreExt->setChecked(options.ReplaceIgnoreExtension);
  m_addPosition->SetText(FromStd(options.AddPosition));
  m_addText->setText(FromStd(options.AddText));
  m_addIgnoreExt->setChecked(options.AddIgnoreExtension);
  m_addBackwards->setChecked(options.AddBackwards);
  const std::array<int, 4> choices = {options.ArchiveChoice, options.ReadOnlyChoice,
                                      options.HiddenChoice, options.SystemChoice};
  for (std::size_t i = 0; i < choices.size(); ++i) m_attrib[i]->setCurrentIndex(choices[i]);
  CaseOptionChanged();
  m_loading = false;
}

}  // namespace velto::ui
