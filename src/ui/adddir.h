#pragma once
// TAddDir: the Add Directory dialog. As itself it picks a folder, a mask text and whether
// subfolders count; in its picker form (the Folders tab) it only picks a folder. Its choices
// are kept in the settings file from one use to the next, whichever form was used.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::ui {

class FolderTree;

class TAddDir : public QDialog {
  Q_OBJECT

 public:
  TAddDir(bool pickerForm, QWidget* parent = nullptr);

  QString ChosenPath() const;
  QString MaskText() const;
  bool IncludeSubdirectories() const;
  QPushButton* OkButton() const { return m_ok; }
  FolderTree* Tree() const { return m_tree; }
  QCheckBox* SubdirectoriesBox() const { return m_subdirs; }
  QLineEdit* MaskBox() const { return m_mask; }

 protected:
  void done(int result) override;

 private:
  QCheckBox* m_subdirs;
  FolderTree* m_tree;
  QLabel* m_maskLabel;
  QLineEdit* m_mask;
  QPushButton* m_ok;
};

}  // namespace velto::ui
