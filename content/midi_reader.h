#pragma once
// Reads the bytes of a Standard MIDI File into a MidiFile, rejecting anything malformed with a
// message that says what is wrong and at which byte offset.

#include <cstdint>
#include <span>

#include "content/midi_file.h"
#include "platform/engine/result.h"

namespace Kivomar::ContentReader {

engine::Result<MidiFile> ReadMidiFile(std::span<const std::uint8_t> bytes);

}  // namespace Kivomar::ContentReader
