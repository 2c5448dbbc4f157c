// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/steppedrename.h"

#include "journal/renamerun.h"

namespace velto::journal {
namespace {

class SteppedRename final : public engine::RealPass {
 public:
  SteppedRename(engine::EntryList& list, const engine::PassInput& input, std::string journalPath,
                engine::RunStepCallback onStep, const std::atomic<bool>* stop)
      : m_run(list, input, std::move(journalPath), std::move(onStep), stop) {}
  bool Step(std::size_t count) override { return m_run.Step(count); }
  engine::RunReport Finish() override {
    m_run.SaveJournal();
    return m_run.TakeReport();
  }

 private:
  RenameRun m_run;
};

}  // namespace

std::unique_ptr<engine::RealPass> MakeRenameRun(engine::EntryList& list,
                                                const engine::PassInput& input,
                                                std::string journalPath,
                                                engine::RunStepCallback onStep,
                                                const std::atomic<bool>* stop) {
  return std::make_unique<SteppedRename>(list, input, std::move(journalPath), std::move(onStep),
                                         stop);
}

}  // namespace velto::journal
