// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every window of the program, its controls (found by name, support/WindowControls.h) and the
// game they show, for tests that press the controls and read what the windows show.
#include "about/AboutWindow.h"
#include "about/OrderForm.h"
#include "about/PrintingNotice.h"
#include "app/OptionsWindow.h"
#include "app/StartScreen.h"
#include "app/Program.h"
#include "game/GameModel.h"
#include "game/GameWindow.h"
#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/FittedLabel.h"
#include "platform/widgets/GlyphButton.h"
#include "platform/widgets/PictureView.h"
#include "session/NameWindow.h"
#include "session/SaveQuestion.h"
#include "session/SaveSessionWindow.h"
#include "support/TestSupport.h"
#include "support/WindowControls.h"
