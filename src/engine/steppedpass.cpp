// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/steppedpass.h"

#include "engine/attribpass.h"
#include "engine/renamepass.h"

namespace velto::engine {
namespace {

template <class Pass>
class Preview final : public PreviewPass {
 public:
  Preview(EntryList& list, const PassInput& input) : m_pass(list, input) {}
  bool Step(std::size_t count) override { return m_pass.Step(count); }
  std::size_t Done() const override { return m_pass.Done(); }
  std::size_t Total() const override { return m_pass.Total(); }
  PassCounts Counts() const override { return m_pass.Counts(); }

 private:
  Pass m_pass;
};

class AttributeRun final : public RealPass {
 public:
  AttributeRun(EntryList& list, const PassInput& input, RunStepCallback onStep)
      : m_run(list, input, std::move(onStep)) {}
  bool Step(std::size_t count) override { return m_run.Step(count); }
  RunReport Finish() override { return m_run.TakeReport(); }

 private:
  RealAttribRun m_run;
};

}  // namespace

std::unique_ptr<PreviewPass> MakePreview(EntryList& list, const PassInput& input, bool attributes) {
  if (attributes) return std::make_unique<Preview<AttribPass>>(list, input);
  return std::make_unique<Preview<RenamePass>>(list, input);
}

std::unique_ptr<RealPass> MakeAttributeRun(EntryList& list, const PassInput& input,
                                           RunStepCallback onStep) {
  return std::make_unique<AttributeRun>(list, input, std::move(onStep));
}

}  // namespace velto::engine
