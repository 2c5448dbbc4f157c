#pragma once
// TRenThread: one requested rename pass. The pass runs on the user-interface thread, after the
// event that asked for it has been handled, in slices of a few milliseconds with the events in
// between, so the window answers while a long pass goes. Until it has finished, the request can
// be retired by a newer one: a retired request that has not started never runs, and one that
// has started stops before its next slice.
#include <QObject>
#include <functional>

namespace velto::ui {

class TRenThread : public QObject {
  Q_OBJECT

 public:
  // Does a little of the pass; false once the pass has ended.
  using Slice = std::function<bool()>;
  // Starts the pass and returns what does the rest of it, or nothing when it has already ended
  // (a real run goes on under the run controller).
  using Pass = std::function<Slice(bool testOnly)>;

  TRenThread(bool testOnly, Pass pass, QObject* parent = nullptr);

  bool TestOnly() const { return m_testOnly; }
  // Queues the pass behind the events already waiting.
  void Start();
  // Keeps a pass that has not ended from going on.
  void Retire();
  bool Retired() const { return m_retired; }
  // Started and not yet ended, nor retired.
  bool Running() const { return static_cast<bool>(m_rest) && !m_retired; }
  bool Finished() const { return m_finished; }

 private:
  void Run();
  void RunSlice();

  bool m_testOnly;
  Pass m_pass;
  Slice m_rest;
  bool m_started = false;
  bool m_inSlice = false;
  bool m_retired = false;
  bool m_finished = false;
};

// The attribute method's passes are requested, replaced and run the same way.
using TAttribThread = TRenThread;

}  // namespace velto::ui
