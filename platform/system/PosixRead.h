// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// std::ifstream does not tell the errno that picks the player's message.
// Shared by the POSIX twins of the system code.
namespace sys::posix {

// Reads a whole file into `content`; false with errno saying why when it cannot be opened or
// read.
bool readAll(const std::string &fileName, std::string &content);

} // namespace sys::posix
