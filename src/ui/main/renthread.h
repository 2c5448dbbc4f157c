// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRenThread: one requested pass of the selected method, a preview or a real run. The pass
// begins on the user-interface thread once the event that asked for it has been handled, and a
// preview goes on in slices with the events in between. Until it has ended, the request can be
// retired by a newer one: a retired request that has not begun never runs, and one that has
// begun stops before its next step.
#include <functional>

#include "ui/main/steprunner.h"

namespace velto::ui {

class TRenThread : public StepRunner {
  Q_OBJECT

 public:
  // Begins the pass; a real run goes on under the run controller, so it returns nothing.
  using Pass = std::function<Step(bool testOnly)>;

  TRenThread(bool testOnly, const Pass& pass, QObject* parent = nullptr)
      : StepRunner([pass, testOnly] { return pass(testOnly); }, parent), m_testOnly(testOnly) {}

  bool TestOnly() const { return m_testOnly; }

 private:
  bool m_testOnly;
};

// The attribute method's passes are requested, replaced and run the same way.
using TAttribThread = TRenThread;

}  // namespace velto::ui
