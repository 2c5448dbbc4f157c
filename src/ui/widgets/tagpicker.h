// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TagPicker: the tags of the name patterns by category, as link-style labels; a click inserts
// the label's tag into the target box in front of its selection, as if typed there. A
// drop-down list chooses the category; the owner keeps the chosen position. Every part offers
// "&Help", which asks for the guide's topic of the category shown.
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "engine/tagcatalogue.h"

class QComboBox;
class QStackedWidget;

namespace velto::ui {

class TagPicker : public QWidget {
  Q_OBJECT

 public:
  explicit TagPicker(const std::vector<engine::TagCategory>& catalogue, QWidget* parent = nullptr);

  // The box a click inserts into; none makes clicks do nothing.
  void SetTarget(QLineEdit* target) { m_target = target; }
  QLineEdit* Target() const { return m_target; }

  int Category() const;
  // Shows the category at the position; a position out of range shows the first.
  void SetCategory(int position);
  QString HelpTopic() const;

  // Inserts a tag into the target as a click on its label does.
  void Insert(const QString& tag);

 signals:
  void CategoryChanged(int position);
  void HelpRequested(const QString& topic);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildPage(const engine::TagCategory& category);

  std::vector<engine::TagCategory> m_catalogue;
  QComboBox* m_categories = nullptr;
  QStackedWidget* m_pages = nullptr;
  QPointer<QLineEdit> m_target;
};

}  // namespace velto::ui
