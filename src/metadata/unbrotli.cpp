// SPDX-License-Identifier: GPL-3.0-or-later
#include "metadata/unbrotli.h"

#include <brotli/decode.h>

#include <array>
#include <memory>

namespace velto::metadata {

std::optional<std::vector<std::uint8_t>> Unbrotli(std::span<const std::uint8_t> packed,
                                                  std::size_t maxBytes) {
  const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  if (!state) return std::nullopt;
  std::vector<std::uint8_t> unpacked;
  std::size_t inLeft = packed.size();
  const std::uint8_t* in = packed.data();
  std::array<std::uint8_t, 16384> chunk;
  for (;;) {
    std::size_t outLeft = chunk.size();
    std::uint8_t* out = chunk.data();
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(state.get(), &inLeft, &in, &outLeft, &out, nullptr);
    const std::size_t made = chunk.size() - outLeft;
    if (made > maxBytes - unpacked.size()) return std::nullopt;
    unpacked.insert(unpacked.end(), chunk.begin(),
                    chunk.begin() + static_cast<std::ptrdiff_t>(made));
    if (result == BROTLI_DECODER_RESULT_SUCCESS) return unpacked;
    // Anything but a full output buffer is damage, or a stream that ends before its end.
    if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return std::nullopt;
  }
}

}  // namespace velto::metadata
