#pragma once
// TRenThread: one requested rename pass. The pass itself runs on the user-interface thread, in
// one step, after the event that asked for it has been handled; until then the request can be
// retired by a newer one, and a retired request never runs its pass.
#include <QObject>
#include <functional>

namespace velto::ui {

class TRenThread : public QObject {
  Q_OBJECT

 public:
  using Pass = std::function<void(bool testOnly)>;

  TRenThread(bool testOnly, Pass pass, QObject* parent = nullptr);

  bool TestOnly() const { return m_testOnly; }
  // Queues the pass behind the events already waiting.
  void Start();
  // Keeps a pass that has not run yet from running.
  void Retire();
  bool Retired() const { return m_retired; }
  bool Finished() const { return m_finished; }

 private:
  void Run();

  bool m_testOnly;
  Pass m_pass;
  bool m_started = false;
  bool m_retired = false;
  bool m_finished = false;
};

// The attribute method's passes are requested, replaced and run the same way.
using TAttribThread = TRenThread;

}  // namespace velto::ui
